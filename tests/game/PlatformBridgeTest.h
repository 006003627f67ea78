/*
 * Gives the bridge tests a host that records calls instead of carrying them out, and a fixture
 * that places the platform component in front of it. A test makes a call, inspects what the host
 * kept, then answers through HostAnswers, which feeds the reply to the component as the real host
 * would.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "LocalPlatformTest.h"
#include "engine/platform/Application.h"
#include "framework/base/FrameworkEntry.h"
#include "game/platform/PlatformComponent.h"
#include "runtime/platform/PlatformInterface.h"

namespace Testing {

// A host side that keeps every call it receives.
class FakeHost : public QZ::PlatformInterface {
 public:
  struct Call {
    std::string key;
    QZ::Record::Json json;
  };
  void CustomMethod(const std::string& key, const std::string& param) override {
    calls.push_back({key, QZ::Record::Json::parse(param)});
  }
  std::string CustomMethodByString(const std::string& key, const std::string& param) override {
    calls.push_back({key, QZ::Record::Json::parse(param)});
    // Calls that return a value get the same success at once, whatever they ask.
    return R"({"ret":true,"valueBool":true})";
  }
  void ShowAd(QZ::AdsType, const std::string& placeId, int, int) override { adverts.push_back(placeId); }
  void OnEventCount(const std::string& name, const std::string&) override { events.push_back(name); }

  // "key executeName" of every call, in order.
  std::vector<std::string> Trace() const {
    std::vector<std::string> trace;
    for (const Call& c : calls) trace.push_back(c.key + " " + c.json.value("executeName", std::string()));
    return trace;
  }
  // Searches from the newest call back, and gives null when the name was never used. The pointer
  // refers into `calls`, so it holds only until the next call is recorded or the list is cleared.
  const Call* Last(const std::string& executeName) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->json.value("executeName", std::string()) == executeName) return &*it;
    return nullptr;
  }

  std::vector<Call> calls;
  std::vector<std::string> adverts;
  std::vector<std::string> events;
};

// The platform component over a fake host, with the local reward platform
// of LocalPlatformTest behind it.
class PlatformBridgeTest : public LocalPlatformTest {
 protected:
  void SetUp() override {
    LocalPlatformTest::SetUp();
    platform = Framework::FrameworkEntry::AddComponent<QZ::Main::PlatformComponent>();
    QZ::GameEntryBase::SetPlatform(platform);
    auto fake = std::make_unique<FakeHost>();
    // Taken before the move, since the component owns the host from then on; the pointer is valid
    // for as long as the component keeps it.
    host = fake.get();
    platform->SetPlatform(std::move(fake));
  }

  static void PhoneBuild() { Engine::Application::SetEditor(false); }

  // The host answers its last call of that name with `fields` added.
  void HostAnswers(const std::string& executeName, QZ::Record::Json fields) {
    const FakeHost::Call* call = host->Last(executeName);
    // A failed assertion leaves this helper, not the test that called it.
    ASSERT_NE(call, nullptr) << executeName << " never reached the host";
    // Replaces any name given in `fields`.
    fields["callBackName"] = call->json["callBackName"];
    platform->DoCustomCallBack(fields.dump());
  }

  QZ::Main::PlatformComponent* platform = nullptr;
  FakeHost* host = nullptr;
};

}  // namespace Testing
