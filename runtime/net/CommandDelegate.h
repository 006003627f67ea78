#pragma once

#include <memory>
#include <string>

namespace QZ {

class NetData;

// The replaceable hook of the command service: it decodes each matched
// reply's payload for its request. The game installs its own handler.
class CommandDelegate {
 public:
  virtual ~CommandDelegate() = default;

  // The installed hook, or null.
  static CommandDelegate* Delegate();
  static void SetDelegate(CommandDelegate* hook);

  virtual void UpdateDataToServer(int /*mode*/, bool /*toServer*/) {}
  // Decodes `data` (the reply's "mData" JSON text) into nd's reply data.
  // False when the payload cannot be read: the request then fails.
  virtual bool ExecuteCommand(NetData& nd, const std::string& data);
  virtual NetData* CreateNetData(const std::string& /*eventName*/, const std::string& /*data*/) { return nullptr; }
  virtual void AddCommand(std::shared_ptr<NetData> nd);
  // Called after a request has failed.
  virtual void ErrorCommand(NetData& /*netData*/) {}

 protected:
  CommandDelegate() = default;
};

// The plug of a socket transport; nothing installs one, so socket requests
// go nowhere.
class QZSocketInterface {
 public:
  virtual ~QZSocketInterface() = default;
  static QZSocketInterface* Delegate();
  static void SetDelegate(QZSocketInterface* transport);
  virtual void SendMsg(NetData& /*netData*/) {}
};

}  // namespace QZ
