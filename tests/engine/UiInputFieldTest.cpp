/*
 * Drives a real InputField through the event system and checks the text it keeps, the text its
 * label shows and the events it raises. SetUp builds a clickable box with a label and a
 * placeholder and hooks two listeners that append to vectors, so the tests can compare whole
 * notification sequences. Typing works only between a click that focuses the field and something
 * that ends the edit: Return, Escape or a click elsewhere.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using Engine::InputField;
using ::testing::ElementsAre;

class UiInputField : public UiTesting::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Engine::Canvas* canvas = MakeCanvas("C");
    Engine::Image* box = MakeImage("InputField", canvas->transform(), {0, 0}, {600, 100});
    field = box->gameObject()->AddComponent<InputField>();
    label = MakeRect("Text", box->transform(), {0, 0}, {600, 100})->gameObject()->AddComponent<Engine::Text>();
    placeholder = MakeRect("Placeholder", box->transform(), {0, 0}, {600, 100})->gameObject()->AddComponent<Engine::Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
  }

  // Sends the whole string as a single event, so a multi-character entry yields one change
  // notification, not one per character.
  void Type(const std::string& text) {
    Engine::InputEvent e;
    e.type = Engine::InputEventType::TextInput;
    e.text = text;
    events->HandleEvent(e);
  }
  void Press(Engine::Key key) {
    Engine::InputEvent e;
    e.type = Engine::InputEventType::KeyDown;
    e.key = key;
    events->HandleEvent(e);
  }

  InputField* field = nullptr;
  Engine::Text* label = nullptr;
  Engine::Text* placeholder = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(UiInputField, KeyboardTextGoesInUpToTheLimitAndReturnEndsTheEdit) {
  field->SetCharacterLimit(5);
  Type("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(placeholder->enabled());

  Click(Screen({0, 0}));
  ASSERT_TRUE(field->isFocused());
  // Seven characters meet a limit of five: "abcde" stays, "fg" is dropped, and changes gains one
  // entry.
  Type("abcdefg");
  EXPECT_EQ(field->text(), "abcde");
  EXPECT_EQ(label->text(), "abcde");
  EXPECT_FALSE(placeholder->enabled());
  // Backspace frees one place, 5 to 4 characters, so "Z" fits under the limit again.
  Press(Engine::Key::Backspace);
  Type("Z");
  EXPECT_EQ(field->text(), "abcdZ");
  EXPECT_THAT(changes, ElementsAre("abcde", "abcd", "abcdZ"));

  Press(Engine::Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_THAT(ends, ElementsAre("abcdZ"));
  Type("x");
  EXPECT_EQ(field->text(), "abcdZ");
}

TEST_F(UiInputField, ClickingElsewhereEndsTheEditAndEscapeRestoresTheText) {
  // The edit now starts from existing text, set without a change notification.
  field->SetTextWithoutNotify("start");
  Click(Screen({0, 0}));
  Type("!");
  Click(Screen({0, 700}));  // on nothing: the selection goes, the edit ends
  EXPECT_FALSE(field->isFocused());
  EXPECT_THAT(ends, ElementsAre("start!"));

  // Escape goes back to the text held when this focus began, "start!", not to the earlier "start".
  // It still counts as an end of edit, hence the second entry in ends.
  Click(Screen({0, 0}));
  Type("??");
  Press(Engine::Key::Escape);
  EXPECT_EQ(field->text(), "start!");
  EXPECT_THAT(ends, ElementsAre("start!", "start!"));
}

TEST_F(UiInputField, ContentTypesFilterWhatIsEntered) {
  struct Case {
    InputField::ContentType type;
    std::string typed;
    std::string kept;
  };
  // Position matters as well as the character: a minus survives only in front, a second point or @
  // is dropped, and so is a dot right after a dot. Name capitalises after a space but not after an
  // apostrophe, and collapses the double space.
  const Case cases[] = {
      {InputField::ContentType::Standard, "a b!", "a b!"},
      {InputField::ContentType::IntegerNumber, "-12a3-", "-123"},
      {InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
      {InputField::ContentType::Alphanumeric, "a b!c1", "abc1"},
      {InputField::ContentType::Name, "john  o'neil", "John O'neil"},
      {InputField::ContentType::EmailAddress, "a@b@c..d", "a@bc.d"},
      {InputField::ContentType::Pin, "-12x", "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Cleared before the type changes, so each case starts empty and the kept text comes from its
    // own input.
    field->SetTextWithoutNotify("");
    field->SetContentType(c.type);
    Click(Screen({0, 0}));
    Type(c.typed);
    EXPECT_EQ(field->text(), c.kept);
    // Ends the edit so that the next case's click starts a fresh one.
    Press(Engine::Key::Return);
  }
}

TEST_F(UiInputField, PasswordsShowMaskedAndTheLimitCountsUtf16Units) {
  field->SetContentType(InputField::ContentType::Password);
  field->SetText("secret");
  // Masking touches only what the label displays, one asterisk for each of the six letters.
  EXPECT_EQ(label->text(), "******");

  field->SetContentType(InputField::ContentType::Standard);
  field->SetCharacterLimit(5);
  field->SetText("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80");  // three emoji, two units each
  // Two emoji use 4 of the 5 units; a third would need 6, so it is dropped whole rather than split
  // in the middle.
  EXPECT_EQ(field->text(), "\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
}

}  // namespace
