/*
 * Sends the match engine's text reports on to the analytics, platform and statistics services. A
 * report is an operation name, optionally followed by arguments after colons; SendMatchReport
 * splits it and calls the matching service, and a name it does not know becomes a plain analytics
 * event.
 */
#include "game/match/ui/MatchReports.h"

#include <any>
#include <vector>

#include "game/platform/QZSDKLogicManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/platform/StatManager.h"

namespace QZ::Main {

namespace {

// The parts of "a:b:c" after the operation; the last part keeps any further colons.
std::vector<std::string> Arguments(const std::string& report, size_t count) {
  std::vector<std::string> parts;
  size_t at = report.find(':');
  // Leaves room for the last part, which is added after the loop. With count 2, "OnFailed:a:b:c"
  // gives "a" and "b:c"; a report without a colon gives an empty list.
  while (at != std::string::npos && parts.size() + 1 < count) {
    const size_t next = report.find(':', at + 1);
    if (next == std::string::npos) break;
    parts.push_back(report.substr(at + 1, next - at - 1));
    at = next;
  }
  if (at != std::string::npos) parts.push_back(report.substr(at + 1));
  return parts;
}

}  // namespace

void SendMatchReport(const std::string& report) {
  QZTalkingDataManager& analytics = QZTalkingDataManager::Instance();
  QZSDKLogicManager& platform = QZSDKLogicManager::Instance();
  const std::string operation = report.substr(0, report.find(':'));
  const std::vector<std::string> args = Arguments(report, 2);
  // A missing argument is passed on as an empty string, so a short report never reads past the
  // list.
  const auto arg = [&args](size_t i) { return i < args.size() ? args[i] : std::string(); };
  if (operation == "ReportStartPlay") {
    platform.ReportStartPlay(arg(0), true);
  } else if (operation == "ReportEndPlay") {
    platform.ReportEndPlay(arg(0), arg(1), true);
  } else if (operation == "ReportGameMatch") {
    platform.ReportGameMatch(true);
  } else if (operation == "OnBegin") {
    analytics.OnBegin(arg(0));
  } else if (operation == "OnCompleted") {
    analytics.OnCompleted(arg(0));
  } else if (operation == "OnFailed") {
    analytics.OnFailed(arg(0), arg(1));
  } else if (operation == "Roles") {
    // Takes everything after the first colon, not a split part.
    analytics.OnEvent("Roles", true, {{"playerNum", std::any(report.substr(report.find(':') + 1))}});
  } else if (operation == "AddGameBeingCount") {
    StatManager::Instance().AddGameBeingCount();
  } else if (operation == "AddGameFinishCount") {
    StatManager::Instance().AddGameFinishCount();
  } else if (operation == "AddGameEndCount") {
    StatManager::Instance().AddGameEndCount();
  } else {
    // The whole report is the event name here, colons included.
    analytics.OnEvent(report, true);
  }
}

}  // namespace QZ::Main
