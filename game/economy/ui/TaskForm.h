#pragma once

#include "game/economy/ui/TaskListForm.h"

namespace QZ::Main {

// The daily task list (form 10027).
class TaskForm : public TaskListForm {
 public:
  ENGINE_CLONEABLE(TaskForm)
  TaskForm() = default;

  void OnItemReceiveClick(int index) override;

 protected:
  TaskForm(const TaskForm& other) : TaskListForm(other) {}

  void SortEntries() override;
  int EntryCount() const override;
  bool Entry(int index, TaskListEntry& entry) const override;
  const char* TitleKey() const override { return "TaskForm.Task"; }
};

}  // namespace QZ::Main
