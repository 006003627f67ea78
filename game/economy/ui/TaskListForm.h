#pragma once

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/economy/AssetType.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class ScrollRect;
class Text;
class Transform;
}  // namespace Engine

namespace QZ {
class ScrollList;
}

namespace QZ::Main {

// What one entry of a task or achievement list shows.
struct TaskListEntry {
  std::string iconSprite;  // empty: the cell keeps its icon
  float iconScale = 1.0f;
  std::string description;
  float reward = 0.0f;
  int count = 0;
  int target = 0;
  bool claimed = false;
};

// The list screen of daily tasks and of achievements: one cell per entry
// with its icon, description, reward, progress and one of three buttons
// (claim, claimed, go and play). A claimable entry's button opens the reward
// choice dialog; an unfinished one's closes the list.
class TaskListForm : public MyVQXUGuiForm {
 public:
  static constexpr float ScrollEnableDelay = 0.1f;

  // The icon of an entry type.
  struct Icon {
    int type;
    const char* sprite;
    float scale;
  };

  void RefreshUI();
  virtual void OnItemReceiveClick(int index) = 0;
  void OnItemGoCompleteClick(int index);

  QZ::ScrollList* List() const { return scrollList.get(); }

 protected:
  TaskListForm() = default;
  TaskListForm(const TaskListForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;
  void RefreshTextUI() override { RefreshUI(); }

  virtual void SortEntries() = 0;
  virtual int EntryCount() const = 0;
  // False when the entry has no row (nothing is rendered for it).
  virtual bool Entry(int index, TaskListEntry& entry) const = 0;
  virtual const char* TitleKey() const = 0;

  template <size_t N>
  static void SetIcon(const Icon (&icons)[N], int type, TaskListEntry& entry) {
    for (const Icon& icon : icons) {
      if (icon.type != type) continue;
      entry.iconSprite = icon.sprite;
      entry.iconScale = icon.scale;
    }
  }
  // Asks for both claim records on the local account (the mission-limit
  // test), refreshes the badges and, when neither mission is at its limit,
  // opens the reward choice dialog at once.
  static bool OpenRewardChoice(AssetSelectFormData data, AssetReceiveType limitTestType, QZ::Main::UIFormId limitTestForm);

  void OnItemRender(int index, Engine::Transform* cell);
  // Re-renders the visible cells.
  void RefreshCells();

 private:
  Engine::Ref<Engine::Text> Title_Text;
  Engine::Ref<Engine::Transform> ListContent;
  Engine::Ref<QZ::ScrollList> scrollList;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::Button> Btn_Close;
  Engine::Ref<Engine::Text> Text_Close;
  Engine::Timer scrollTimer_;
};

}  // namespace QZ::Main
