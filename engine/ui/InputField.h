#pragma once

#include <functional>
#include <string>

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class Text;

// An editable text. Selecting it (a press or a click) gives it the keyboard:
// typed text goes in at the caret, checked against the content type and the
// character limit; Return ends a single-line edit, Escape ends it and puts
// the text back as it was. Ending the edit, or selecting something else,
// raises onEndEdit. The text component shows the text (masked for
// passwords); the placeholder shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
 public:
  ENGINE_CLONEABLE(InputField)
  InputField() = default;

  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom,
  };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  const std::string& text() const { return text_; }
  // Validated and cut to the limit; raises onValueChanged when it changed.
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }

  // Characters as UTF-16 units, like the platform's text fields; 0: no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type);
  LineType lineType() const { return lineType_; }
  void SetLineType(LineType type) { lineType_ = type; }
  bool readOnly = false;
  char32_t asteriskChar = U'*';

  Text* textComponent() const;
  void SetTextComponent(Text* text);
  Graphic* placeholder() const;
  void SetPlaceholder(Graphic* placeholder);

  // Replaces the content type's check: returns the character to insert, or 0.
  std::function<char32_t(const std::string& text, int position, char32_t ch)> onValidateInput;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // In code points from the start of the text.
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int position);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnTextInput(const std::string& utf8) override;
  void OnKeyDown(Key key) override;
  void RemapRefs(const CloneMap& map) override;

 protected:
  InputField(const InputField& other);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(const std::string& text, bool notify);
  // The character to insert at `position` of `text`, or 0 to refuse it.
  char32_t Validate(const std::u32string& text, int position, char32_t ch) const;
  bool Insert(char32_t ch);
  void Changed();
  void UpdateLabel();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
  int caret_ = 0;
  std::string originalText_;
};

}  // namespace Engine
