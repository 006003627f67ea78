#pragma once

namespace QZ {

// Where a server request stands: only RS_MYDATA requests are sent, and
// RS_NONE requests never time out.
enum class ERequestStatus : int { RS_NONE = 0, RS_MYDATA = 1, RS_URL = 2, RS_END = 3 };

// Which transport carries a request.
enum class ERequestConnectType : int { RCT_NONE = 0, RCT_Http = 1, RCT_SocketIO = 2, RCT_WSocket = 3 };

}  // namespace QZ
