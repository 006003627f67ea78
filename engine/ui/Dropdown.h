#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Canvas;
class DropdownItem;
class Image;
class RectTransform;
class Text;
class Toggle;

// A button showing the chosen option (captionText, captionImage) that opens
// a list of every option on click. The list is a copy of the template child,
// named "Dropdown List", put beside the template and sorted on its own
// canvas; under it a full-screen "Blocker" catches clicks outside the list
// and closes it. Choosing a row sets the value and closes the list.
//
// OnPointerClick and the Create/Destroy steps are virtual so that a derived
// dropdown can act after them (set the list's sorting order, watch the
// blocker).
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  ENGINE_CLONEABLE(Dropdown)
  Dropdown() = default;
  ~Dropdown() override;

  struct OptionData {
    std::string text;
    Ref<Sprite> image;

    OptionData() = default;
    explicit OptionData(std::string text_, Sprite* image_ = nullptr) : text(std::move(text_)), image(image_) {}
  };

  // The template: an inactive child holding a row with a Toggle somewhere below.
  RectTransform* templateRect() const;
  void SetTemplate(RectTransform* rect);
  Text* captionText() const;
  void SetCaptionText(Text* text);
  Image* captionImage() const;
  void SetCaptionImage(Image* image);
  // Where a row of the template shows its option.
  Text* itemText() const;
  void SetItemText(Text* text);
  Image* itemImage() const;
  void SetItemImage(Image* image);

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<OptionData>& options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  int value() const { return value_; }
  // Clamped to the options; raises onValueChanged when it changed.
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  // Shows the chosen option in the caption.
  void RefreshShownValue();

  Event<int> onValueChanged;

  bool IsExpanded() const;
  void Show();
  void Hide();
  // The open list and its blocker, while shown.
  GameObject* dropdownList() const;
  GameObject* blocker() const;

  void OnPointerClick(PointerEventData& eventData) override;
  void RemapRefs(const CloneMap& map) override;

 protected:
  Dropdown(const Dropdown& other);

  virtual GameObject* CreateBlocker(Canvas* rootCanvas);
  virtual void DestroyBlocker(GameObject* blocker);
  virtual GameObject* CreateDropdownList(GameObject& templateObject);
  virtual void DestroyDropdownList(GameObject* list);

  void OnDisable() override;

 private:
  void Set(int value, bool notify);
  bool SetupTemplate();
  void OnSelectItem(Toggle* toggle);

  Ref<RectTransform> template_;
  Ref<Text> captionText_;
  Ref<Image> captionImage_;
  Ref<Text> itemText_;
  Ref<Image> itemImage_;
  std::vector<OptionData> options_;
  int value_ = 0;

  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
  std::vector<Ref<DropdownItem>> items_;
};

}  // namespace Engine
