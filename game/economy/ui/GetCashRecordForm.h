#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/economy/GetCashManager.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine

namespace QZ::Main {

// One row of the withdraw record screen.
struct GetCashRecordFormItem {
  int Index = 0;
  Engine::Ref<Engine::Transform> transform;
  Engine::Ref<Engine::Text> statusText;
  Engine::Ref<Engine::Text> amountText;
  Engine::Ref<Engine::Text> dateText;
};

// The withdraw records of both accounts, one row per record.
class GetCashRecordForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(GetCashRecordForm)
  GetCashRecordForm() = default;

  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;
  void RefreshUI();
  void AddRecordItem(const GetCashRecordModel& line);
  void OnCloseClick();
  size_t RowCount() const { return GetCashRecordFormViewItems.size(); }

 protected:
  GetCashRecordForm(const GetCashRecordForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  static constexpr float RowGap = 16;

  Engine::Ref<Engine::Transform> ItemTemp;
  Engine::Ref<Engine::Transform> ContentParent;
  // Rows by record id: both accounts number their records from 0, so two
  // lines may share an Index and each still gets its own row.
  std::vector<std::pair<std::string, GetCashRecordFormItem>> GetCashRecordFormViewItems;
};

}  // namespace QZ::Main
