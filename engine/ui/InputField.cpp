/*
 * Holds the text as UTF-8 in text_ while the caret and the edits count code points, so methods
 * decode, change and encode again. Text set from code goes through Set, typed text through
 * OnTextInput and Insert, and both put characters to Validate one at a time. UpdateLabel brings
 * the text component and the placeholder in line before onValueChanged is raised. An edit runs
 * from ActivateInputField, which keeps a copy of the text for Escape, to DeactivateInputField,
 * which raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

std::u32string Decode(const std::string& text) {
  std::u32string out;
  for (const CodePoint& cp : DecodeUtf8(text)) out.push_back(cp.value);
  return out;
}

std::string Encode(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

// Code points from 0x10000 up take a surrogate pair in UTF-16, so "a" followed by U+1F600 counts
// 3, though it is two caret steps.
int Utf16Length(const std::u32string& text) {
  int n = 0;
  for (const char32_t c : text) n += c >= 0x10000 ? 2 : 1;
  return n;
}

bool IsAsciiUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsAsciiLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Letters of other scripts count as letters; only ASCII changes case.
bool IsLetter(char32_t c) { return IsAsciiUpper(c) || IsAsciiLower(c) || c >= 0xC0; }

constexpr std::u32string_view kEmailSpecialCharacters = U"!#$%&'*+-/=?^_`{|}~";

}  // namespace

// A copy starts unfocused with its caret at 0, and takes over neither the event listeners nor
// onValidateInput. Its two references still name the source's objects until RemapRefs runs them
// through the clone map.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IPointerClickHandler(other),
      ITextInputHandler(other),
      readOnly(other.readOnly),
      asteriskChar(other.asteriskChar),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

Text* InputField::textComponent() const { return textComponent_.get(); }
Graphic* InputField::placeholder() const { return placeholder_.get(); }

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

void InputField::RemapRefs(const CloneMap& map) {
  Selectable::RemapRefs(map);
  map.Remap(textComponent_);
  map.Remap(placeholder_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  // Runs the present text through the checks again, so a lower limit cuts it at once.
  Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  if (type != ContentType::Standard && type != ContentType::Autocorrected && type != ContentType::Custom) {
    lineType_ = LineType::SingleLine;
  }
  Set(text_, true);
  // Set returns early when the text stays the same, yet a change to or from a masked type must
  // still redraw the label.
  UpdateLabel();
}

void InputField::Set(const std::string& input, bool notify) {
  // The input may be text_ itself, so it is decoded in full before text_ is assigned.
  std::u32string source = Decode(input);
  std::erase(source, U'\0');
  if (lineType_ == LineType::SingleLine) std::erase_if(source, [](char32_t c) { return c == U'\n' || c == U'\t'; });
  std::u32string result;
  for (const char32_t c : source) {
    // The text is checked as if typed from the start, against what has been accepted so far: "1-2"
    // as an integer becomes "12", since the minus is refused at position 1.
    const char32_t accepted = Validate(result, static_cast<int>(result.size()), c);
    if (accepted == 0) continue;
    // Stops at the first character that does not fit instead of skipping it, so the result has no
    // gap there. A pair needs two free units: with a limit of 2, "a" and U+1F600 leave just "a".
    if (characterLimit_ > 0 && Utf16Length(result) + (accepted >= 0x10000 ? 2 : 1) > characterLimit_) break;
    result.push_back(accepted);
  }
  const std::string text = Encode(result);
  if (text == text_) return;
  text_ = text;
  caret_ = std::min(caret_, static_cast<int>(result.size()));
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

char32_t InputField::Validate(const std::u32string& text, int pos, char32_t ch) const {
  if (onValidateInput) return onValidateInput(Encode(text), pos, ch);
  const size_t p = static_cast<size_t>(pos);
  // Past either end, a space and a newline stand in for the missing neighbours, so the rules below
  // need no extra bounds checks.
  const char32_t last = pos > 0 ? text[p - 1] : U' ';
  const char32_t next = p < text.size() ? text[p] : U'\n';
  switch (contentType_) {
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
    case ContentType::Pin: {
      // Nothing goes in front of a leading minus sign.
      if (pos == 0 && !text.empty() && text[0] == U'-') return 0;
      if (IsDigit(ch)) return ch;
      if (ch == U'-' && pos == 0 && contentType_ != ContentType::Pin) return ch;
      if (ch == U'.' && contentType_ == ContentType::DecimalNumber && text.find(U'.') == std::u32string::npos) {
        return ch;
      }
      return 0;
    }
    case ContentType::Alphanumeric:
      return IsAsciiUpper(ch) || IsAsciiLower(ch) || IsDigit(ch) ? ch : 0;
    // Capitals follow from the character before: "john SMITH" becomes "John Smith". A capital
    // right after an apostrophe is kept, so "o'BRIEN" becomes "O'Brien". The text takes one
    // apostrophe in all.
    case ContentType::Name:
      if (IsLetter(ch)) {
        // Words start with a capital; the rest of a word is lower case.
        if (IsAsciiLower(ch) && (pos == 0 || last == U' ')) return ch - U'a' + U'A';
        if (IsAsciiUpper(ch) && pos > 0 && last != U' ' && last != U'\'') return ch - U'A' + U'a';
        return ch;
      }
      if (ch == U'\'') {
        return last != U' ' && last != U'\'' && next != U'\'' && text.find(U'\'') == std::u32string::npos ? ch : 0;
      }
      if (ch == U' ') return pos != 0 && last != U' ' && last != U'\'' && next != U' ' && next != U'\'' ? ch : 0;
      return 0;
    case ContentType::EmailAddress:
      if (IsAsciiUpper(ch) || IsAsciiLower(ch) || IsDigit(ch)) return ch;
      if (ch == U'@') return text.find(U'@') == std::u32string::npos ? ch : 0;
      if (kEmailSpecialCharacters.find(ch) != std::u32string_view::npos) return ch;
      // Refused just beside another dot, on either side of the caret.
      if (ch == U'.') return last != U'.' && next != U'.' ? ch : 0;
      return 0;
    default:
      return ch;
  }
}

bool InputField::Insert(char32_t ch) {
  std::u32string text = Decode(text_);
  if (characterLimit_ > 0 && Utf16Length(text) + (ch >= 0x10000 ? 2 : 1) > characterLimit_) return false;
  const int pos = std::clamp(caret_, 0, static_cast<int>(text.size()));
  const char32_t accepted = Validate(text, pos, ch);
  if (accepted == 0) return false;
  text.insert(text.begin() + pos, accepted);
  text_ = Encode(text);
  // Steps past the new character, so the next one of the same input lands after it.
  caret_ = pos + 1;
  return true;
}

void InputField::Changed() {
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!focused_ || readOnly) return;
  bool changed = false;
  for (const CodePoint& cp : DecodeUtf8(utf8)) {
    const char32_t c = cp.value;
    if (c < U' ' && c != U'\t' && c != U'\n') continue;
    if (lineType_ == LineType::SingleLine && (c == U'\n' || c == U'\t')) continue;
    // Insert stands first in the expression: the other way round, the short circuit would skip the
    // rest of the input after the first accepted character.
    changed = Insert(c) || changed;
  }
  // One onValueChanged covers the whole input, however many characters went in.
  if (changed) Changed();
}

void InputField::OnKeyDown(Key key) {
  if (!focused_) return;
  std::u32string text = Decode(text_);
  const int length = static_cast<int>(text.size());
  caret_ = std::clamp(caret_, 0, length);
  switch (key) {
    case Key::Backspace:
      if (readOnly || caret_ == 0) return;
      text.erase(text.begin() + caret_ - 1);
      --caret_;
      text_ = Encode(text);
      Changed();
      return;
    case Key::Delete:
      if (readOnly || caret_ >= length) return;
      text.erase(text.begin() + caret_);
      text_ = Encode(text);
      Changed();
      return;
    case Key::Left: caret_ = std::max(0, caret_ - 1); return;
    case Key::Right: caret_ = std::min(length, caret_ + 1); return;
    case Key::Home: caret_ = 0; return;
    case Key::End: caret_ = length; return;
    case Key::Return:
      if (lineType_ == LineType::MultiLineNewline) {
        // Goes in as typed text, so readOnly, the character limit and Validate apply to the line
        // break too.
        OnTextInput("\n");
        return;
      }
      // onSubmit comes before the onEndEdit that DeactivateInputField raises.
      onSubmit.Invoke(text_);
      DeactivateInputField();
      return;
    case Key::Escape:
      if (text_ != originalText_) {
        // The old text is back before the edit ends, so onEndEdit reports the restored text.
        text_ = originalText_;
        Changed();
      }
      DeactivateInputField();
      return;
    default:
      return;
  }
}

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, static_cast<int>(Decode(text_).size()));
}

void InputField::ActivateInputField() {
  // A click and a selection can both lead here. The focus check keeps the second call from
  // replacing originalText_ and moving the caret in mid-edit.
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  originalText_ = text_;
  caret_ = static_cast<int>(Decode(text_).size());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before onEndEdit is raised, so a listener that ends the edit again, or a later
  // OnDeselect, does not raise it twice.
  focused_ = false;
  UpdateLabel();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Disabling the field in mid-edit ends the edit, with onEndEdit, and keeps the text typed so
  // far.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent_.get()) {
    const bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    if (masked) {
      std::string stars;
      // One mask character per code point, not per byte, so the label has as many characters as
      // the caret has steps.
      const size_t count = Decode(text_).size();
      for (size_t i = 0; i < count; ++i) AppendUtf8(stars, asteriskChar);
      label->SetText(stars);
    } else {
      label->SetText(text_);
    }
  }
  if (Graphic* ph = placeholder_.get()) ph->SetEnabled(text_.empty());
}

}  // namespace Engine
