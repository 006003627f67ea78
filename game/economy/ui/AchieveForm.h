#pragma once

#include <string>

#include "game/economy/ui/TaskListForm.h"

namespace QZ::Main {

// The achievement list (form 10028).
class AchieveForm : public TaskListForm {
 public:
  ENGINE_CLONEABLE(AchieveForm)
  AchieveForm() = default;

  void OnItemReceiveClick(int index) override;

  // The description format of a row with its target filled in; in a
  // right-to-left language the placeholder may come with Arabic-Indic digits.
  static std::string Describe(const std::string& localizedFormat, int target, bool rightToLeft);

 protected:
  AchieveForm(const AchieveForm& other) : TaskListForm(other) {}

  void SortEntries() override;
  int EntryCount() const override;
  bool Entry(int index, TaskListEntry& entry) const override;
  const char* TitleKey() const override { return "TaskForm.Achieve"; }
};

}  // namespace QZ::Main
