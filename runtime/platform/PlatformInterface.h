#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "runtime/core/CallBackStatus.h"
#include "runtime/platform/AdsType.h"
#include "runtime/platform/QZPayType.h"

namespace QZ {

// What the platform component asks of the host platform. The bodies of this
// class are the simulated host of a build without a native side (the
// desktop): queries give fixed answers, and login, advert and payment
// requests are answered with success messages handed straight back to the
// receivers of the platform component registered in the game entry.
class PlatformInterface {
 public:
  PlatformInterface() = default;
  virtual ~PlatformInterface() = default;
  PlatformInterface(const PlatformInterface&) = delete;
  PlatformInterface& operator=(const PlatformInterface&) = delete;

  virtual void InitSdk(int /*type*/) {}
  virtual void HideLogo() {}
  virtual void Vibrate(int /*time*/) {}
  virtual void CheckVersion() {}
  virtual bool IsIphoneX() { return false; }
  // The configuration's channel name ("" before it is registered).
  virtual std::string GetChannel();
  virtual void Login(int type);
  virtual bool IsVisitor() { return false; }
  virtual bool CheckAd(AdsType /*type*/, const std::string& /*placeId*/) { return true; }
  virtual void ShowAd(AdsType type, const std::string& placeId, int px, int py);
  virtual void CloseAd(int /*type*/) {}
  virtual void ToPay(int payId, QZPayType payType);
  virtual void ToShare(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*url*/) {}
  virtual void OnEventCount(const std::string& /*eventName*/, const std::string& /*paramJson*/) {}
  virtual void Rate(int /*star*/) {}
  virtual void CopyToClipboard(const std::string& /*text*/) {}
  virtual void DownloadApp(const std::string& /*url*/) {}
  virtual void OnCheckHotfix() {}
  virtual int GetVersionCode() { return 0; }
  virtual void ExitGame() {}
  virtual void OnLoginOut() {}
  virtual std::string GetIDFVAndUA() { return ""; }
  virtual void CustomMethod(const std::string& /*eventName*/, const std::string& /*param*/) {}
  virtual std::string CustomMethodByString(const std::string& /*eventName*/, const std::string& /*param*/) {
    return "";
  }
  virtual std::string GetAlbumPath() { return ""; }
  virtual void CheckSubscribse(const std::string& text);
  virtual void BuylyCatchException(const std::string& /*content*/) {}

 protected:
  // Declared for implementations; nothing uses them.
  std::unordered_map<std::string, std::function<void(const void*, CallBackStatus)>> mCallBacks;
  std::string mChannelName;
  std::string mDeviceId;
  // Version-code cache of a native implementation (0 = not asked yet).
  int mVersionCode = 0;
};

// Host variants that change nothing of the simulated host.
class IOSComponet : public PlatformInterface {};
class WebComponet : public PlatformInterface {};

}  // namespace QZ
