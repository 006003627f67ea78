#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/events/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

namespace {

constexpr int kListSortingOrder = 30000;

}  // namespace

Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      IPointerClickHandler(other),
      template_(other.template_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_),
      itemText_(other.itemText_),
      itemImage_(other.itemImage_),
      options_(other.options_),
      value_(other.value_) {}

Dropdown::~Dropdown() = default;

RectTransform* Dropdown::templateRect() const { return template_.get(); }
void Dropdown::SetTemplate(RectTransform* rect) { template_ = rect; }
Text* Dropdown::captionText() const { return captionText_.get(); }
void Dropdown::SetCaptionText(Text* text) { captionText_ = text; }
Image* Dropdown::captionImage() const { return captionImage_.get(); }
void Dropdown::SetCaptionImage(Image* image) { captionImage_ = image; }
Text* Dropdown::itemText() const { return itemText_.get(); }
void Dropdown::SetItemText(Text* text) { itemText_ = text; }
Image* Dropdown::itemImage() const { return itemImage_.get(); }
void Dropdown::SetItemImage(Image* image) { itemImage_ = image; }
GameObject* Dropdown::dropdownList() const { return list_.get(); }
GameObject* Dropdown::blocker() const { return blocker_.get(); }

void Dropdown::RemapRefs(const CloneMap& map) {
  Selectable::RemapRefs(map);
  map.Remap(template_);
  map.Remap(captionText_);
  map.Remap(captionImage_);
  map.Remap(itemText_);
  map.Remap(itemImage_);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options_.emplace_back(text);
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  if (value == value_ || options_.empty()) return;
  value_ = Mathf::Clamp(value, 0, static_cast<int>(options_.size()) - 1);
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  const bool has = value_ >= 0 && value_ < static_cast<int>(options_.size());
  const OptionData shown = has ? options_[static_cast<size_t>(value_)] : OptionData();
  if (Text* caption = captionText_.get()) caption->SetText(shown.text);
  if (Image* image = captionImage_.get()) {
    image->SetSprite(shown.image.get());
    image->SetEnabled(shown.image != nullptr);
  }
}

bool Dropdown::IsExpanded() const { return list_ != nullptr; }

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  Show();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

bool Dropdown::SetupTemplate() {
  RectTransform* rect = template_.get();
  if (rect == nullptr) {
    Debug::LogError("The dropdown template is not assigned. The template needs to be assigned and must have a child "
                    "GameObject with a Toggle component serving as the item.");
    return false;
  }
  GameObject* templateObject = rect->gameObject();
  templateObject->SetActive(true);
  Toggle* itemToggle = templateObject->GetComponentInChildren<Toggle>();
  bool valid = itemToggle != nullptr && itemToggle->transform() != rect;
  if (valid && itemText_ && !itemText_->transform()->IsChildOf(itemToggle->transform())) valid = false;
  if (valid && itemImage_ && !itemImage_->transform()->IsChildOf(itemToggle->transform())) valid = false;
  if (!valid) {
    templateObject->SetActive(false);
    Debug::LogError("The dropdown template is not valid. The template must have a child GameObject with a Toggle "
                    "component serving as the item.");
    return false;
  }
  DropdownItem* item = itemToggle->gameObject()->GetOrAddComponent<DropdownItem>();
  item->text = itemText_;
  item->image = itemImage_;
  item->toggle = itemToggle;
  Canvas* canvas = templateObject->GetComponent<Canvas>();
  if (canvas == nullptr) {
    canvas = templateObject->AddComponent<Canvas>();
    canvas->SetSortingOrder(kListSortingOrder);
  }
  canvas->SetOverrideSorting(true);
  templateObject->GetOrAddComponent<GraphicRaycaster>();
  templateObject->GetOrAddComponent<CanvasGroup>();
  templateObject->SetActive(false);
  return true;
}

void Dropdown::Show() {
  if (!isActiveAndEnabled() || !IsInteractable() || list_ != nullptr) return;
  Canvas* own = FindCanvas(gameObject());
  Canvas* rootCanvas = own ? own->rootCanvas() : nullptr;
  if (rootCanvas == nullptr || !SetupTemplate()) return;

  GameObject* templateObject = template_->gameObject();
  templateObject->SetActive(true);
  GameObject* list = CreateDropdownList(*templateObject);
  templateObject->SetActive(false);
  if (list == nullptr) return;
  list->SetName("Dropdown List");
  list->SetActive(true);
  list_ = list;

  DropdownItem* rowTemplate = list->GetComponentInChildren<DropdownItem>(true);
  auto* rowRect = rowTemplate ? dynamic_cast<RectTransform*>(rowTemplate->transform()) : nullptr;
  auto* content = rowRect ? dynamic_cast<RectTransform*>(rowRect->parent()) : nullptr;
  if (rowRect == nullptr || content == nullptr) {
    Hide();
    return;
  }
  rowTemplate->gameObject()->SetActive(true);
  const float rowHeight = rowRect->rect().height;
  const float padding = content->rect().height - rowHeight;
  items_.clear();
  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* row = Instantiate(*rowTemplate->gameObject(), content);
    row->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
    auto* item = row->GetComponent<DropdownItem>();
    auto* rect = dynamic_cast<RectTransform*>(row->transform());
    if (rect != nullptr) {
      rect->SetAnchoredPosition(rowRect->anchoredPosition() - Vector2{0.0f, rowHeight * static_cast<float>(i)});
    }
    if (Text* text = item->text.get()) text->SetText(options_[i].text);
    if (Image* image = item->image.get()) {
      image->SetSprite(options_[i].image.get());
      image->SetEnabled(options_[i].image != nullptr);
    }
    if (Toggle* toggle = item->toggle.get()) {
      toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
      toggle->onValueChanged.AddListener([this, toggle](bool) { OnSelectItem(toggle); }, this);
    }
    items_.emplace_back(item);
  }
  Vector2 size = content->sizeDelta();
  size.y += rowHeight * static_cast<float>(options_.size()) + padding - content->rect().height;
  content->SetSizeDelta(size);
  rowTemplate->gameObject()->SetActive(false);

  GameObject* blocker = CreateBlocker(rootCanvas);
  blocker_ = blocker;
}

GameObject* Dropdown::CreateDropdownList(GameObject& templateObject) {
  return Instantiate(templateObject, templateObject.transform()->parent());
}

void Dropdown::DestroyDropdownList(GameObject* list) { Destroy(list); }

GameObject* Dropdown::CreateBlocker(Canvas* rootCanvas) {
  GameObject* blocker = GameObject::CreateUI("Blocker", rootCanvas->transform());
  auto* rect = dynamic_cast<RectTransform*>(blocker->transform());
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  Canvas* canvas = blocker->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  const Canvas* listCanvas = list_ ? list_->GetComponent<Canvas>() : nullptr;
  canvas->SetSortingOrder((listCanvas ? listCanvas->sortingOrder() : kListSortingOrder) - 1);
  blocker->AddComponent<GraphicRaycaster>();
  Image* image = blocker->AddComponent<Image>();
  image->SetColor(Color::clear());
  Button* button = blocker->AddComponent<Button>();
  button->onClick.AddListener([this] { Hide(); }, this);
  return blocker;
}

void Dropdown::DestroyBlocker(GameObject* blocker) { Destroy(blocker); }

void Dropdown::Hide() {
  if (GameObject* list = list_.get()) DestroyDropdownList(list);
  if (GameObject* blocker = blocker_.get()) DestroyBlocker(blocker);
  list_ = nullptr;
  blocker_ = nullptr;
  items_.clear();
}

void Dropdown::OnSelectItem(Toggle* toggle) {
  if (!toggle->isOn()) toggle->SetIsOnWithoutNotify(true);
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] && items_[i]->toggle == toggle) {
      SetValue(static_cast<int>(i));
      break;
    }
  }
  Hide();
}

}  // namespace Engine
