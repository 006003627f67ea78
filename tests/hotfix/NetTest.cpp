/*
 * Sends HFNetData requests through HFCommandService to a loopback server and checks the wire
 * format, the answers and the log. Serve sets the reply for a path, AddCommand hands the request
 * over, and TickUntil runs frames until a callback or a log line shows that the answer is in.
 * Replies to the layer's own commands are compressed JSON, and Envelope undoes the matching
 * packing of request bodies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "hotfix/net/HFCommandDelegate.h"
#include "hotfix/net/HFCommandService.h"
#include "hotfix/net/HFNetData.h"
#include "hotfix/net/HFNetService.h"
#include "hotfix/net/HFValue.h"
#include "runtime/ServerTest.h"
#include "runtime/util/WebUtility.h"

namespace {

using QZ::CallBackStatus;
using QZ::Hotfix::HFCommandDelegate;
using QZ::Hotfix::HFCommandService;
using QZ::Hotfix::HFNetData;
using QZ::Hotfix::HFNetService;

// The layer's transport against the loopback game server.
class HotfixNetTest : public Testing::ServerTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because config is written to right after it. Both log
    // switches are on before the service is first touched, as the tests count its log lines.
    ServerTest::SetUp();
    config->mCustomDic.Set("ShowNetLog", QZ::QZGroup(QZ::QZGroup::DataType::Bool, "ShowNetLog", true, ""));
    config->mCustomDic.Set("ShowAllLog", QZ::QZGroup(QZ::QZGroup::DataType::Bool, "ShowAllLog", true, ""));
    HFCommandService::Instance();  // starts the reply drain on this run's clock
  }
  void TearDown() override {
    // The first test registers a delegate that lives on its own stack, so the static pointer must
    // not stay set for the next test.
    HFCommandDelegate::SetDelegate(nullptr);
    ServerTest::TearDown();
  }

  // Sends one request and ticks until it is answered.
  std::optional<CallBackStatus> Send(std::shared_ptr<HFNetData> request) {
    std::optional<CallBackStatus> answer;
    // Replaces any callback the caller had set. It writes to a local by reference, so it may run
    // only while Send is still ticking. If ticking ends without an answer, the empty optional
    // equals neither status.
    request->CallBackFc = [&answer](CallBackStatus status, const std::any&) { answer = status; };
    HFCommandService::Instance().AddCommand(request);
    TickUntil([&] { return answer.has_value(); });
    return answer;
  }
  static std::string Envelope(const Testing::ServerCall& call) {
    // The form body is escaped: "requestMsg%3d" and the escaped Base64 text.
    const std::string prefix = "requestMsg%3d";
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test. A body without the prefix, like one that does not decompress, gives an empty
    // string and fails the caller's checks.
    if (call.body.rfind(prefix, 0) != 0) return "";
    const auto text =
        QZ::StringUtils::DecompressString(QZ::WebUtility::UnescapeString(call.body.substr(prefix.size())));
    return text.value_or("");
  }
};

TEST_F(HotfixNetTest, PostsTheEnvelopeWithTheLayersHeaderAndLogsNoDeviceId) {
  Serve("/time.action", [](const Testing::ServerCall&) {
    return std::make_pair(200, Compressed(R"({"responseMsg":{"mCommand":"time","mData":{"mValue":"now"}}})"));
  });
  auto request = std::make_shared<HFNetData>("time");
  request->SetRequestData(QZ::Hotfix::HFIntValue(3));
  HFCommandDelegate hook;
  HFCommandDelegate::SetDelegate(&hook);
  EXPECT_EQ(Send(request), CallBackStatus::CALL_SUCCESS);
  // The pointer form of any_cast gives null for another type instead of throwing, so a wrongly
  // typed reply fails at the assertion below.
  const auto* value = std::any_cast<QZ::Hotfix::HFStringValue>(&request->ResponseData);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->Value(), "now");

  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "POST");
  EXPECT_EQ(calls[0].encodingHeader, "libPendorZip");
  const std::string envelope = Envelope(calls[0]);
  // The timestamp changes from run to run, so the check stops at its opening quote and the next
  // one picks up at mData.
  EXPECT_EQ(envelope.rfind(R"({"mCommand":"time","mTimestamp":")", 0), 0u) << envelope;
  const std::string deviceId = config->DeviceUniqueIdentifier();
  // An empty id would be found in any text, and the check that it stays out of the log could not
  // hold.
  ASSERT_FALSE(deviceId.empty());
  EXPECT_NE(envelope.find(R"("mData":{"mError":0,"mValue":3},"mDeviceId":")" + deviceId + "\""), std::string::npos)
      << envelope;
  // The envelope and the reply reach the log, the device id never.
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "time.action?requestMsg="), 1);
  // The colon is the full-width character, and an ASCII one would not match.
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "responseJson："), 1);
  EXPECT_FALSE(logs->Contains(deviceId));
}

// Failures made locally and errors sent by the server both arrive as CALL_FALIED, so only
// ErrorCode tells them apart: LocalFailure for the first kind, the server's own number for the
// second.
TEST_F(HotfixNetTest, FailuresAndDuplicatesAreAnsweredWithLocalFailure) {
  // No answer for the path: the transport fails and the request gets -404.
  auto lost = std::make_shared<HFNetData>("lost");
  EXPECT_EQ(Send(lost), CallBackStatus::CALL_FALIED);
  EXPECT_EQ(lost->ErrorCode(), HFCommandService::LocalFailure);

  // A second request under a pending key is refused, and told so.
  Serve("/slow.action", [](const Testing::ServerCall&) {
    return std::make_pair(200, Compressed(R"({"responseMsg":{"mCommand":"slow","mData":{"mError":7}}})"));
  });
  auto first = std::make_shared<HFNetData>("slow");
  auto second = std::make_shared<HFNetData>("slow");
  first->Index = second->Index = 0;  // one key for both: the command alone
  std::optional<CallBackStatus> secondAnswer;
  second->CallBackFc = [&](CallBackStatus status, const std::any&) { secondAnswer = status; };
  std::optional<CallBackStatus> firstAnswer;
  first->CallBackFc = [&](CallBackStatus status, const std::any&) { firstAnswer = status; };
  // Send would wait for the first answer and free the key. Both requests have to be added before
  // any tick for the second to meet a pending one.
  HFCommandService::Instance().AddCommand(first);
  HFCommandService::Instance().AddCommand(second);
  TickUntil([&] { return firstAnswer && secondAnswer; });
  EXPECT_EQ(secondAnswer, CallBackStatus::CALL_FALIED);
  EXPECT_EQ(second->ErrorCode(), HFCommandService::LocalFailure);
  // The server's own error code reaches the first request.
  EXPECT_EQ(firstAnswer, CallBackStatus::CALL_FALIED);
  EXPECT_EQ(first->ErrorCode(), 7);
}

TEST_F(HotfixNetTest, OutsideAddressRepliesAreTakenAsPlainText) {
  Serve("/outside", [](const Testing::ServerCall&) { return std::make_pair(200, std::string(R"({"ok":true})")); });
  auto request = std::make_shared<HFNetData>("outside");
  request->ThirdPartyUrl = true;
  request->UrlStr = server.Url("/outside");
  HFCommandService::Instance().AddCommand(request);
  // No callback is set on this request, so the logged reply itself is the sign that it has
  // arrived.
  TickUntil([&] { return logs->Contains("responseJson："); });
  EXPECT_EQ(logs->Count(Engine::LogType::Log, R"(responseJson：{"ok":true})"), 1);
  EXPECT_FALSE(logs->Contains("not compressed"));
  EXPECT_EQ(Calls().at(0).method, "GET");
}

}  // namespace
