#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "runtime/platform/AdsType.h"
#include "runtime/platform/PlatformInterface.h"
#include "runtime/platform/QZPayType.h"

namespace QZ {

class QZModelBase;

// The component through which the game talks to the host platform,
// registered in the game entry as Platform. Outward calls go to one
// PlatformInterface (the simulated host unless another host is plugged in);
// the host's messages come back through the receivers below, which turn
// them into records and run the one-shot callback a caller left under a key
// ("AD_" + place id, "ToPay", "Login", or a custom callback name).
class PlatformComponentBase : public Framework::FrameworkComponent {
 public:
  using ParamMap = std::map<std::string, std::string>;
  using ModelCallBack = std::function<void(const QZModelBase*)>;
  using TextCallBack = std::function<void(const std::string&)>;

  // At most this many parameter maps are kept for reuse.
  static constexpr int kMaxPooledParamMaps = 20;

  PlatformComponentBase();
  ~PlatformComponentBase() override;

  // Plugs in the host implementation instead of the one made on first use.
  void SetPlatform(std::unique_ptr<PlatformInterface> platform);
  // The name of the native service class the host implementation talks to.
  static const std::string& ClassName();
  // The SDK start has been asked for in this process.
  static bool IsSdkInit();

  // ---- outward calls ----
  void InitSdk(int type);
  void HideLogo();
  void CheckVersion();
  bool IsIphoneX();
  bool IsVisitor();
  std::string GetChannel();
  int GetVersionCode();
  void ExitGame();
  void OnLoginOut();
  std::string GetIDFVAndUA();
  virtual void Vibrate(int time);
  virtual void EnterForeground() {}
  virtual bool CheckAd(AdsType type, const std::string& placeId);
  virtual void ShowAd(AdsType type, const std::string& placeId, ModelCallBack callBack, int px = 0, int py = 0);
  virtual void CloseAd(int type);
  void Login(ModelCallBack callBack, int type);
  virtual void ToPay(int id, ModelCallBack callBack);
  virtual void ToPay(int id, QZPayType payType, ModelCallBack callBack);
  void ToShare(const std::string& title, const std::string& content, const std::string& url);
  void Rate(int star);
  void CopyToClipboard(const std::string& text);
  void DownloadApp(const std::string& url);
  void CustomMethod(const std::string& eventName, const std::string& param);
  // Sends the map as a JSON object, then returns it to the pool.
  void CustomMethod(const std::string& eventName, ParamMap param);
  std::string CustomMethodByString(const std::string& eventName, const std::string& param);
  void AddCustomCallBack(const std::string& name, TextCallBack callBack);
  void CustomMethodByCallBack(const std::string& eventName, const std::string& param, const std::string& callBackName,
                              TextCallBack callBack);
  // The host's event counter: the map as a JSON object, or "" when it is empty.
  void SendEvent(const std::string& eventName, const ParamMap& param);
  void SendEvent(const std::string& eventName);
  virtual void SubmitScore(int type, int64_t score, const std::string& boardId);
  virtual void LeaderboardsData(int type);
  virtual void GetMyScore(const std::string& /*boardId*/, std::function<void(int64_t)> /*callBack*/) {}
  void GotoReview(int star);
  bool JoinQQGroup(const std::string& key);
  void CatchException(const std::string& content);
  void LogNormal(const std::string& param);
  void LogPerfStart(const std::string& param);
  void LogPerfStop(const std::string& param);
  // Authenticates the local user on iOS devices; other hosts do nothing.
  virtual void LocalUserAuthenticate(std::function<void()> callBack);
  bool IsIpad() const;
  void BuylyCatchException(const std::string& /*content*/) {}

  // A map from the pool (or a new one); hand it back with RecycleDic or the
  // map form of CustomMethod.
  ParamMap ParamDic();
  void RecycleDic(ParamMap map);

  // ---- message receivers (called by the host with one text) ----
  virtual void LoginData(const std::string& text);
  virtual void AdStatusListen(const std::string& text);
  virtual void OnVideoAdReward(const std::string& text);
  virtual void PaymentReturnData(const std::string& text);
  virtual void PaymentDataList(const std::string& text);
  virtual void RefreshSubscribeData(const std::string& /*text*/) {}
  void DoCustomCallBack(const std::string& text);
  void PlatformCallBack(const std::string& text) { DoCustomCallBack(text); }

  bool IsShowingAd() const { return mIsShowingAd; }

 protected:
  // The host implementation, made on first use.
  PlatformInterface& Platform();
  // Runs just before the implementation is made, so that a subclass may
  // change the service class name.
  virtual void ChangingClassName() {}
  static void SetClassName(std::string name);

  std::unordered_map<std::string, ModelCallBack> mCallBacks;
  std::unordered_map<std::string, TextCallBack> mCustomCallBacks;
  std::vector<ParamMap> mParamList;
  bool mIsShowingAd = false;

 private:
  std::unique_ptr<PlatformInterface> mPlatform;
};

}  // namespace QZ
