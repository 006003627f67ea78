/*
 * Checks how requests to the game server are written, sent, matched with their replies and given
 * up on. A request starts as a NetData, is handed to CommandService by AddCommand, and ends when
 * its callback hears success or failure. The callbacks write into an Outcome that the test owns
 * and reads after ticking. Some tests let the loopback server answer over HTTP; others set a state
 * in which nothing is sent, then feed reply text straight into the service or let the time run
 * out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/utility/Base64.h"
#include "framework/utility/Gzip.h"
#include "runtime/ServerTest.h"
#include "runtime/core/QZValue.h"
#include "runtime/net/CommandService.h"
#include "runtime/net/NetData.h"
#include "runtime/net/NetService.h"

namespace {

using QZ::CallBackStatus;
using QZ::CommandService;
using QZ::NetData;

// What a request's callback heard.
struct Outcome {
  // Empty as long as the callback has not run, which is how the tests tell "no answer" from a
  // failure.
  std::optional<CallBackStatus> status;
  int errorCode = 0;
  int calls = 0;
};

// The callback keeps a reference to the outcome, so the outcome must outlive the request for as
// long as it can still be answered.
std::shared_ptr<NetData> Request(const std::string& command, Outcome& outcome) {
  return std::make_shared<NetData>(command, [&outcome](CallBackStatus status, NetData& nd) {
    outcome.status = status;
    outcome.errorCode = nd.ErrorCode();
    ++outcome.calls;
  });
}

// Registered as pending but never sent (it is not in the "my data" state).
std::shared_ptr<NetData> Unsent(const std::string& command, Outcome& outcome) {
  // The state is changed before the caller reaches AddCommand, so the reply can be supplied by
  // hand through AddExecuteCommand.
  auto request = Request(command, outcome);
  request->RequestStatus = QZ::ERequestStatus::RS_URL;
  return request;
}

// Undoes percent escapes only: "%2b" is read as hexadecimal 43 and becomes '+', and the index then
// skips both digits. A bare '+' stays a plus and does not become a blank.
std::string FormUnescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() + 1) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

class ServerProtocolTest : public Testing::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // The envelope carries the version and the game id, so both are fixed here to let the tests
    // compare whole texts. The base set-up has to run first because it creates config.
    Engine::Application::SetVersion("1.0.3");
    config->GameId = 7;
  }

  // The field order is part of the expectation, since the result is compared as text. The running
  // number goes into mTimestamp as a quoted string, while mGameId is a bare number and data is
  // inserted as ready JSON.
  std::string Envelope(const std::string& command, int index, const std::string& data, int gameId) const {
    return R"({"mCommand":")" + command + R"(","mTimestamp":")" + std::to_string(index) +
           R"(","mChannelId":"default","mData":)" + data + R"(,"mDeviceId":")" + config->DeviceUniqueIdentifier() +
           R"(","mPlayerId":"","mAreaId":"0","mVersion":"1.0.3","mGameId":)" + std::to_string(gameId) + "}";
  }

  static std::string Reply(const std::string& responseMsg) { return R"({"responseMsg":)" + responseMsg + "}"; }
};

// The two requests share one counter, giving 1 and 2. The first takes the configured game id 7,
// and the second overrides it with its own 5.
TEST_F(ServerProtocolTest, EnvelopeIsExactAndRunningNumbersCountFromOne) {
  NetData plain("hotter");
  NetData withData("time");
  withData.SetRequestData(QZ::QZIntValue(3));
  withData.GameId = 5;
  EXPECT_EQ(plain.Serialize(), Envelope("hotter", 1, "{}", 7));
  EXPECT_EQ(withData.Serialize(), Envelope("time", 2, R"({"mError":0,"mValue":3})", 5));

  // The third argument marks the request as queued; such a request serializes to nothing, but its
  // Time is still refreshed. Setting Time to 0 first makes that refresh visible.
  NetData queued("q", {}, true);
  queued.Time = 0;
  EXPECT_EQ(queued.Serialize(), "");
  EXPECT_GT(queued.Time, 0);

  NetData outside("get");
  // A request to an outside address carries its data alone, without the envelope around it.
  outside.ThirdPartyUrl = true;
  outside.SetRequestData(QZ::QZIntValue(1));
  EXPECT_EQ(outside.Serialize(), R"({"mError":0,"mValue":1})");

  // Values are JSON texts: a quote in a value cannot break the envelope.
  NetData odd("a\"b");
  EXPECT_NE(odd.Serialize().find(R"("mCommand":"a\"b")"), std::string::npos);
}

TEST_F(ServerProtocolTest, RequestGoesAsOneCompressedFormPostWithTheSingleHeader) {
  // The path is the command with ".action" appended. This reply is the bare envelope without the
  // responseMsg wrapper, which the transport has to accept too.
  Serve("/hotter.action", [](const Testing::ServerCall&) {
    return std::pair{200, Compressed(R"({"mCommand":"hotter","mTimestamp":"1","mData":{"v":1}})")};
  });
  Outcome outcome;
  auto request = Request("hotter", outcome);
  CommandService::Instance().AddCommand(request);
  TickUntil([&] { return outcome.calls > 0; });

  // A hard assertion, because the next line reads the first element.
  ASSERT_EQ(Calls().size(), 1u);
  const Testing::ServerCall call = Calls()[0];
  EXPECT_EQ(call.method, "POST");
  EXPECT_EQ(call.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(call.headerCount, 1);
  EXPECT_EQ(call.encodingHeader, "vapAclkkmCgq");
  // Even the equals sign after the field name arrives escaped. The next check covers the Base64
  // text, whose '+', '/' and '=' must not appear raw in a form body.
  ASSERT_EQ(call.body.rfind("requestMsg%3d", 0), 0u);
  EXPECT_EQ(call.body.find_first_of("+/="), std::string::npos);

  // 13 is the length of "requestMsg%3d", so what remains is the escaped Base64 text.
  const std::string base64 = FormUnescape(call.body.substr(13));
  const auto gzip = Framework::Base64::Decode(base64);
  ASSERT_TRUE(gzip);
  // The first ten bytes are the fixed part of a gzip header. They are compared exactly, so a
  // compressor that fills them differently fails here even if its output still decompresses.
  const std::vector<uint8_t> header(gzip->begin(), gzip->begin() + 10);
  EXPECT_EQ(header, (std::vector<uint8_t>{0x1F, 0x8B, 0x08, 0x00, 0x19, 0x86, 0x02, 0x20, 0x00, 0xFF}));
  EXPECT_EQ(Framework::Gzip::DecompressText(*gzip), Envelope("hotter", 1, "{}", 7));

  EXPECT_EQ(outcome.status, CallBackStatus::CALL_SUCCESS);
  EXPECT_EQ(outcome.calls, 1);
}

TEST_F(ServerProtocolTest, TransportWrapsBareRepliesAndTurnsFailuresIntoMinus404) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    std::optional<CallBackStatus> expected;
  };
  const std::vector<Case> cases{
      {"bare", 200, Compressed(R"({"mCommand":"c1","mTimestamp":"1","mData":{}})"), CallBackStatus::CALL_SUCCESS},
      {"wrapped", 200, Compressed(Reply(R"({"mCommand":"c2","mTimestamp":"2","mData":{}})")),
       CallBackStatus::CALL_SUCCESS},
      {"server error", 500, "", CallBackStatus::CALL_FALIED},
      {"not compressed", 200, "plain text", std::nullopt},
      {"empty", 200, "", std::nullopt},
  };
  // Sized once before the loop, because each request keeps a reference to its element and a
  // growing vector would move them.
  std::vector<Outcome> outcomes(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The handler runs on the server's thread, so it captures its own copy of the case.
    const Case c = cases[i];
    // Names run from c1 to c5 in step with the running numbers, which is why the reply bodies
    // above can contain the stamps "1" and "2" as fixed text.
    const std::string name = std::string("c").append(std::to_string(i + 1));
    Serve("/" + name + ".action", [c](const Testing::ServerCall&) { return std::pair{c.status, c.body}; });
    CommandService::Instance().AddCommand(Request(name, outcomes[i]));
  }
  TickUntil([&] { return Calls().size() == cases.size(); }, 20);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(outcomes[i].status, cases[i].expected) << cases[i].name;
    if (cases[i].expected == CallBackStatus::CALL_FALIED) {
      EXPECT_EQ(outcomes[i].errorCode, -404) << cases[i].name;
    }
  }
  // Unanswered requests stay pending until their time-out.
  EXPECT_TRUE(CommandService::Instance().IsPending("c4_4"));
}

TEST_F(ServerProtocolTest, OutsideAddressIsAPlainGetAnsweredWithAnEmptyValue) {
  // This body is neither compressed nor JSON, yet the request succeeds; for a game command, such a
  // body brings no answer.
  Serve("/outside", [](const Testing::ServerCall&) { return std::pair{200, std::string("anything")}; });
  Outcome outcome;
  auto request = Request("outside", outcome);
  request->ThirdPartyUrl = true;
  // The full address is given here, so neither the configured server address nor ".action" plays a
  // part.
  request->UrlStr = server.Url("/outside");
  QZ::CommandService::Instance().AddCommand(request);
  TickUntil([&] { return outcome.calls > 0; });
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].method, "GET");
  EXPECT_EQ(Calls()[0].headerCount, 0);
  EXPECT_EQ(outcome.status, CallBackStatus::CALL_SUCCESS);
}

TEST_F(ServerProtocolTest, RepliesMatchByCommandAndRunningNumber) {
  struct Case {
    const char* name;
    std::string command;  // of the pending request
    std::string reply;    // "{n}" stands for its running number, "{p}" for the one before
    std::optional<CallBackStatus> expected;
    // Stays 0 in the cases without an answer, since that is the Outcome's starting value.
    int errorCode;
  };
  // A "time" request is pending under its command alone, so a reply to it matches only without a
  // stamp. Other commands need both the command and the stamp. An mError other than 0 still
  // answers the request, but as a failure; text that is no number gives -404.
  const std::vector<Case> cases{
      {"stamp as text", "hotter", R"({"mCommand":"hotter","mTimestamp":"{n}","mData":{}})",
       CallBackStatus::CALL_SUCCESS, 0},
      {"stamp as number", "hotter", R"({"mCommand":"hotter","mTimestamp":{n},"mData":{}})",
       CallBackStatus::CALL_SUCCESS, 0},
      {"other stamp", "hotter", R"({"mCommand":"hotter","mTimestamp":"{p}","mData":{}})", std::nullopt, 0},
      {"error 0", "hotter", R"({"mCommand":"hotter","mTimestamp":"{n}","mData":{"mError":0}})",
       CallBackStatus::CALL_SUCCESS, 0},
      {"error 7", "hotter", R"({"mCommand":"hotter","mTimestamp":"{n}","mData":{"mError":7}})",
       CallBackStatus::CALL_FALIED, 7},
      {"error as text", "hotter", R"({"mCommand":"hotter","mTimestamp":"{n}","mData":{"mError":"7"}})",
       CallBackStatus::CALL_FALIED, 7},
      {"unreadable error", "hotter", R"({"mCommand":"hotter","mTimestamp":"{n}","mData":{"mError":"x"}})",
       CallBackStatus::CALL_FALIED, -404},
      {"no command", "hotter", R"({"mTimestamp":"{n}","mData":{}})", std::nullopt, 0},
      {"array", "hotter", R"([{"mCommand":"hotter","mTimestamp":"{n}"}])", std::nullopt, 0},
      {"time without stamp", "time", R"({"mCommand":"time","mData":{"mValue":"1"}})", CallBackStatus::CALL_SUCCESS,
       0},
      {"time with stamp", "time", R"({"mCommand":"time","mTimestamp":"{n}","mData":{}})", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    Outcome outcome;
    auto request = Unsent(c.command, outcome);
    CommandService::Instance().AddCommand(request);
    std::string reply = Reply(c.reply);
    // With a running number of 4, "{n}" becomes 4 and "{p}" becomes 3. The inner loop ends because
    // the digits put in never contain a mark.
    for (const auto& [mark, value] : {std::pair{std::string("{n}"), request->Index},
                                      std::pair{std::string("{p}"), request->Index - 1}}) {
      for (auto at = reply.find(mark); at != std::string::npos; at = reply.find(mark)) {
        reply.replace(at, mark.size(), std::to_string(value));
      }
    }
    CommandService::Instance().AddExecuteCommand(reply);
    CommandService::Instance().ExecuteCommand();
    EXPECT_EQ(outcome.status, c.expected) << c.name;
    EXPECT_EQ(outcome.errorCode, c.errorCode) << c.name;
    // A failure reply ends the request just as a success does; only an unmatched reply leaves it
    // pending.
    EXPECT_EQ(CommandService::Instance().IsPending(CommandService::GetKey(*request)), !c.expected) << c.name;
    // The unmatched cases are still pending here, and their callbacks refer to the Outcome that
    // ends with this round.
    CommandService::Instance().RemoveCommand(*request);
  }
  // Nothing is compared here: the test passes as long as unreadable text does not throw.
  CommandService::Instance().AddExecuteCommand("not json");
  CommandService::Instance().ExecuteCommand();
}

TEST_F(ServerProtocolTest, UnansweredRequestsTimeOutOnePerTick) {
  // The web component's time-out also limits how long a request may stay pending, so 1.5 seconds
  // are enough for all three to fail.
  web->SetTimeout(1.0f);
  std::vector<int> failedAtFrame;
  for (int i = 0; i < 3; ++i) {
    auto request = std::make_shared<NetData>("slow", [&](CallBackStatus status, NetData& nd) {
      EXPECT_EQ(status, CallBackStatus::CALL_FALIED);
      EXPECT_EQ(nd.ErrorCode(), -404);
      failedAtFrame.push_back(Engine::Time::frameCount());
    });
    request->RequestStatus = QZ::ERequestStatus::RS_URL;
    CommandService::Instance().AddCommand(request);
  }
  auto idle = std::make_shared<NetData>("idle", [&](CallBackStatus, NetData&) { FAIL() << "never times out"; });
  // In this state a request has no running time-out, so it must outlast the others.
  idle->RequestStatus = QZ::ERequestStatus::RS_NONE;
  CommandService::Instance().AddCommand(idle);
  RunFor(1.5);
  ASSERT_EQ(failedAtFrame.size(), 3u);
  // The three expire together but are reported one frame apart: if the first fails at frame 61,
  // the others follow at 62 and 63.
  EXPECT_EQ(failedAtFrame[1], failedAtFrame[0] + 1);
  EXPECT_EQ(failedAtFrame[2], failedAtFrame[1] + 1);
  EXPECT_TRUE(CommandService::Instance().IsPending("idle_" + std::to_string(idle->Index)));
}

TEST_F(ServerProtocolTest, DuplicateGuardRefusesWithAFailureAndOldRequestsReplace) {
  Outcome first, second, third;
  // All "time" requests share one key, so the second meets the first as a duplicate.
  auto a = Unsent("time", first);
  auto b = Unsent("time", second);
  CommandService::Instance().AddCommand(a);
  CommandService::Instance().AddCommand(b);
  CommandService::Instance().AddCommand(a);  // itself again, within the window: stays pending quietly
  EXPECT_EQ(second.calls, 0);  // answered in the next tick, not inside the sender's call
  Step(2);
  EXPECT_EQ(second.status, CallBackStatus::CALL_FALIED);
  EXPECT_EQ(second.errorCode, -404);
  EXPECT_EQ(first.calls, 0);
  EXPECT_TRUE(CommandService::Instance().IsPending("time"));

  // Built before the wait, because age counts from construction: 5.1 seconds make it 5100 ms old
  // when it is added.
  auto c = Unsent("time", third);
  RunFor(5.1);
  CommandService::Instance().AddCommand(c);  // built more than 5000 ms before: replaces the pending one
  Step(2);
  // The replaced request hears a failure and is not dropped silently.
  EXPECT_EQ(first.status, CallBackStatus::CALL_FALIED);
  EXPECT_EQ(third.calls, 0);
  // Without a stamp the reply goes to whichever "time" request is pending, which is now the third.
  CommandService::Instance().AddExecuteCommand(Reply(R"({"mCommand":"time","mData":{}})"));
  Step(2);
  EXPECT_EQ(third.status, CallBackStatus::CALL_SUCCESS);
  EXPECT_EQ(second.calls, 1);

  Outcome queuedOutcome;
  // A queued request is not entered among the pending ones by AddCommand.
  auto queued = std::make_shared<NetData>("queued", [&](CallBackStatus, NetData&) { ++queuedOutcome.calls; }, true);
  CommandService::Instance().AddCommand(queued);
  EXPECT_FALSE(CommandService::Instance().IsPending(CommandService::GetKey(*queued)));
}

}  // namespace
