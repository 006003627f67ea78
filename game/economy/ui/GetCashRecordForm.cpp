/*
 * Lists the withdraw records, adding a row the first time a record id is seen and rewriting that
 * row's texts afterwards. RefreshUI sorts the manager's records and hands them one by one to
 * AddRecordItem, which places new rows below those already there. Rows stay in place between
 * refreshes, so repeated calls do not duplicate them.
 */
#include "game/economy/ui/GetCashRecordForm.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/ui/FormBind.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

void GetCashRecordForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  ItemTemp = Get<Engine::Transform>(root, "Content/Temp");
  // The template is part of the form itself, so it is hidden and only its copies are shown.
  if (ItemTemp) ItemTemp->gameObject()->SetActive(false);
  ContentParent = Get<Engine::Transform>(root, "Content/Scroll View/Viewport/Content");
  FormBind::Click(root, "Content/Btn_Close", [this] { OnCloseClick(); }, this);
}

void GetCashRecordForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  RefreshUI();
}

void GetCashRecordForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  if (FormBind::IsFor(e, UIChangeEventType::RefreshUI, UIFormId::GetCashRecordForm)) RefreshUI();
}

void GetCashRecordForm::OnCloseClick() {
  PlayBtnSound(ButtonSoundId);
  Close(true);
}

void GetCashRecordForm::RefreshUI() {
  // The manager keeps its lines by record id; show them in the order they arrived.
  std::vector<const GetCashRecordModel*> lines;
  // Collects pointers instead of copies; they are used only within this call and rely on the
  // manager's records staying put meanwhile.
  for (const auto& [id, line] : GetCashManager::Instance().cashRecordItems) lines.push_back(&line);
  std::sort(lines.begin(), lines.end(),
            [](const GetCashRecordModel* a, const GetCashRecordModel* b) {
              // Records with equal Arrival are ordered by OrderID, which keeps their order the
              // same from one refresh to the next.
              return a->Arrival != b->Arrival ? a->Arrival < b->Arrival : a->OrderID < b->OrderID;
            });
  for (const GetCashRecordModel* line : lines) AddRecordItem(*line);
}

void GetCashRecordForm::AddRecordItem(const GetCashRecordModel& line) {
  // Matched on OrderID and not on Index, because two accounts can use the same Index.
  auto it = std::find_if(GetCashRecordFormViewItems.begin(), GetCashRecordFormViewItems.end(),
                         [&](const auto& entry) { return entry.first == line.OrderID; });
  if (it == GetCashRecordFormViewItems.end()) {
    // Without a template or a parent no row can be made, and the record is skipped.
    if (!ItemTemp || !ContentParent) return;
    Engine::GameObject* row = Engine::Instantiate(*ItemTemp->gameObject(), ContentParent.get());
    Engine::Transform* at = row->transform();
    at->SetLocalScale(Engine::Vector3::one());
    at->SetLocalRotation(Engine::Quaternion::identity());
    row->SetActive(true);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(at)) {
      // One under the other from the top of the list.
      const float rowHeight = rect->sizeDelta().y + RowGap;
      // The count is taken before the new row is stored, so the first row uses 0. With a height of
      // 84 and the gap of 16, rows go to -50, -150 and -250.
      rect->SetAnchoredPosition({0, -rowHeight * (static_cast<float>(GetCashRecordFormViewItems.size()) + 0.5f)});
    }
    GetCashRecordFormItem item{line.Index, at, Get<Engine::Text>(at, "status"), Get<Engine::Text>(at, "amount"),
                               Get<Engine::Text>(at, "date")};
    GetCashRecordFormViewItems.emplace_back(line.OrderID, item);
    // Fetched again because emplace_back may move the vector's storage and invalidate the old
    // iterator.
    it = std::prev(GetCashRecordFormViewItems.end());
  }
  // New and existing rows meet here, so a changed status shows up at the next refresh.
  const GetCashRecordFormItem& item = it->second;
  if (item.statusText) item.statusText->SetText(line.StatusMsg);
  if (item.amountText) {
    // The amount is formatted to one decimal first and then put into the translated sentence, so
    // the translation decides where it stands.
    item.amountText->SetText(Framework::TextFormat::Format(GetString("GetCashRecordForm.GetCash"),
                                                           Framework::TextFormat::Format("{0:N1}", line.Amount)));
  }
  if (item.dateText) item.dateText->SetText(line.Date);
}

}  // namespace QZ::Main
