/*
 * Feeds hand-written replies through CommandService and checks what CommandHandler leaves in the
 * waiting request: a BuildInfo for "hotter", the raw text for another command. Answer does the
 * whole round trip without a network, while the last test uses the fixture's server to see which
 * path is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/startup/CommandHandler.h"
#include "runtime/ServerTest.h"
#include "runtime/config/BuildInfo.h"
#include "runtime/net/CommandService.h"
#include "runtime/net/NetData.h"

namespace {

using QZ::CallBackStatus;
using QZ::CommandService;
using QZ::NetData;
using QZ::Main::CommandHandler;

class CommandHandlerTest : public Testing::ServerTest {
 protected:
  // Answers a pending, unsent request with `data` as the reply's "mData".
  std::optional<CallBackStatus> Answer(NetData& request, const std::string& data) {
    // Stays empty if the callback does not run, so a lost reply also fails the comparison with
    // CALL_SUCCESS.
    std::optional<CallBackStatus> status;
    request.CallBackFc = [&](CallBackStatus s, NetData&) { status = s; };
    request.RequestStatus = QZ::ERequestStatus::RS_URL;
    // The request lives on the caller's stack, so the shared pointer gets a deleter that does
    // nothing; the default one would delete a local variable.
    auto shared = std::shared_ptr<NetData>(&request, [](NetData*) {});
    CommandHandler::Instance().AddCommand(shared);
    // The reply names its request by command and by index, sent as mTimestamp. The data goes in
    // unquoted, so it must be valid JSON itself.
    CommandService::Instance().AddExecuteCommand(R"({"responseMsg":{"mCommand":")" + request.Command +
                                                 R"(","mTimestamp":")" + std::to_string(request.Index) +
                                                 R"(","mData":)" + data + "}}");
    CommandService::Instance().ExecuteCommand();
    return status;
  }
};

TEST_F(CommandHandlerTest, HotterReplyBecomesBuildInfoReadByFieldName) {
  NetData hotter("hotter");
  EXPECT_EQ(Answer(hotter, R"({"mInternalGameVersion":12,"mStronger":1,"Shenhe":1,"mCheckVersionUrl":"http://a/"})"),
            CallBackStatus::CALL_SUCCESS);
  const QZ::BuildInfo* info = hotter.Response<QZ::BuildInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->InternalGameVersion(), 12);
  EXPECT_EQ(info->Stronger(), 1);
  EXPECT_EQ(info->Shenhe(), 0);  // property names are not read here
  EXPECT_EQ(info->CheckVersionUrl(), "http://a/");
}

TEST_F(CommandHandlerTest, OtherRepliesStayRawAndUnreadableOnesFail) {
  NetData other("findX");
  EXPECT_EQ(Answer(other, R"({"a":1})"), CallBackStatus::CALL_SUCCESS);
  ASSERT_NE(other.Response<std::string>(), nullptr);
  EXPECT_EQ(*other.Response<std::string>(), R"({"a":1})");

  // The hook also refuses a payload that is not JSON instead of storing it.
  NetData broken("hotter");
  // Called directly, because Answer would put the broken text inside the envelope and spoil the
  // whole reply before the hook saw it.
  EXPECT_FALSE(CommandHandler::Instance().ExecuteCommand(broken, "{not json"));
  EXPECT_FALSE(broken.ResponseData.has_value());
}

TEST_F(CommandHandlerTest, PropertiesGoToTheBuildInformationAddress) {
  Serve("/properties.action", [](const Testing::ServerCall&) { return std::pair{200, std::string()}; });
  config->netConfigs.Set("CommonUrl", server.Url("/"));
  CommandHandler::TestProperties();
  // The request goes out asynchronously, so the test ticks until the server has seen it.
  TickUntil([&] { return !Calls().empty(); });
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].path, "/properties.action");
}

}  // namespace
