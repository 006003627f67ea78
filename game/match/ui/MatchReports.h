#pragma once

#include <string>

namespace QZ::Main {

// Hands the match engine's reports to the analytics facade, the reward
// platform's play reports and the match statistics. A report is an event
// name, or "Operation:argument[:argument]" for the calls that take
// arguments: "ReportStartPlay:<name>", "ReportEndPlay:<name>:<result>",
// "OnBegin:<mission>", "OnCompleted:<mission>", "OnFailed:<mission>:<cause>",
// "Roles:n:<players>"; "ReportGameMatch" and the statistics counters
// "AddGameBeingCount", "AddGameFinishCount", "AddGameEndCount".
void SendMatchReport(const std::string& report);

}  // namespace QZ::Main
