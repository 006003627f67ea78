#pragma once

#include <memory>
#include <string>

namespace QZ::Hotfix {

class HFNetData;

// The reply-decoding hook of the layer's dispatcher. Nothing registers one,
// so replies reach their callers undecoded unless a host sets it.
class HFCommandDelegate {
 public:
  virtual ~HFCommandDelegate() = default;

  static HFCommandDelegate* Delegate() { return s_Delegate; }
  static void SetDelegate(HFCommandDelegate* hook) { s_Delegate = hook; }

  virtual void UpdateDataToServer(int /*mode*/, bool /*toServer*/) {}
  // Reads `data` (the reply's "mData" JSON) into nd.ResponseData by command:
  // "time", "findNotice", "findMail", "checkMail"; others stay undecoded.
  virtual void ExecuteCommand(HFNetData& nd, const std::string& data);
  virtual HFNetData* CreateNetData(const std::string& /*eventName*/, const std::string& /*data*/) { return nullptr; }
  virtual void AddCommand(std::shared_ptr<HFNetData> nd);
  virtual void ErrorCommand(HFNetData& /*netData*/) {}

 private:
  static inline HFCommandDelegate* s_Delegate = nullptr;
};

class HFCommandHandler final : public HFCommandDelegate {
 public:
  static HFCommandHandler& Instance() {
    static HFCommandHandler instance;
    return instance;
  }

  void AddHttpCommand(std::shared_ptr<HFNetData> nd);
  // A socket-type request without callback, not queued, asynchronous.
  void AddHttpCommand(const std::string& command, const std::string& data);
  // Only mark the request as socket type.
  void AddCommand(const std::string& command, const std::string& data, bool againSend);
  void AddCommand(std::shared_ptr<HFNetData> nd) override;
  void InitData() {}
  void OnResponseMsg(const std::string& /*message*/) {}
  // "mError" of a JSON text; 0 for an empty text or one without it.
  int CheckErrorCode(const std::string& data);
};

// The plug of a socket transport; empty.
class HFSocketInterface {
 public:
  virtual ~HFSocketInterface() = default;
  static HFSocketInterface* Delegate() { return mDelegate; }
  static void SetDelegate(HFSocketInterface* transport) { mDelegate = transport; }
  virtual void SendMsg(HFNetData& /*netData*/) {}

 private:
  static inline HFSocketInterface* mDelegate = nullptr;
};

}  // namespace QZ::Hotfix
