/*
 * Checks opening forms through UIExtensionBase and wiring buttons on the base form. The fixture
 * prepares an inactive prototype, and the fake assets hand it out when a form is requested.
 * Loading finishes only when the fake is told to answer, so a form exists after AnswerAll and not
 * straight after the open call. A counting platform host shows whether the form asked about a
 * notch.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/UIComponentFakeAssets.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/ui/UIComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/ui/QZUIFormInfoBase.h"
#include "runtime/ui/UGuiFormBase.h"
#include "runtime/ui/UIExtensionBase.h"
#include "support/EngineTest.h"

namespace {

// A form of the runtime's base that sets itself up at init.
class PlainForm : public QZ::UGuiFormBase {
 public:
  ENGINE_CLONEABLE(PlainForm)
  PlainForm() = default;

 protected:
  // Forms are made by cloning the prototype, which copies the component together with its
  // settings.
  PlainForm(const PlainForm& other) = default;
  void OnInit(const std::any& userData) override {
    // The base is initialized first, and InitForm then works on that state.
    UGuiFormBase::OnInit(userData);
    InitForm();
  }
};

// A host that counts notch questions and answers yes.
class NotchCounter : public QZ::PlatformInterface {
 public:
  // Keeps a reference to the fixture's counter, since the host itself is handed over to the
  // platform component.
  explicit NotchCounter(int& asked) : asked_(asked) {}
  bool IsIphoneX() override {
    ++asked_;
    return true;
  }

 private:
  int& asked_;
};

struct Row : QZ::QZUIFormInfoBase {};

class UGuiFormBaseTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    ui = Framework::FrameworkEntry::AddComponent<Framework::UIComponent>();
    ui->SetAssetLoader(assets.MakeLoader());
    ui->AddUIGroup("Default", 0);
    auto* platform = Framework::FrameworkEntry::AddComponent<QZ::PlatformComponentBase>();
    platform->SetPlatform(std::make_unique<NotchCounter>(asked));
    QZ::GameEntryBase::SetPlatform(platform);
    row.AssetName = "Plain";
    row.UIGroupName = "Default";
    // The name is the full asset path that the row's "Plain" leads to, and it is also the key
    // under which the fake assets find the prototype.
    Engine::GameObject* prototype = Engine::GameObject::CreateUI("Assets/GameMain/QResources/UI/Plain.prefab.json");
    // Switched off before the form is added, so the prototype serves as a template only.
    prototype->SetActive(false);
    // Turns the notch inset off. The host would answer yes, so any question would show in the
    // counter.
    prototype->AddComponent<PlainForm>()->IsBangsHeight = false;
    // A child without a Button on purpose; the listener test depends on that.
    Engine::GameObject::CreateUI("Close", prototype->transform());
    assets.prototypes[prototype->name()] = prototype;
  }
  // Returns null when the open call is refused. Otherwise it answers the waiting load first,
  // because the form can be looked up only afterwards.
  PlainForm* Open() {
    const std::optional<int> serial = QZ::UIExtensionBase::OpenUIForm(ui, row);
    assets.AnswerAll();
    return serial ? dynamic_cast<PlainForm*>(QZ::UIExtensionBase::GetUIForm(ui, row)) : nullptr;
  }

  Testing::FakeAssets assets;
  Framework::UIComponent* ui = nullptr;
  Row row;
  int asked = 0;
};

TEST_F(UGuiFormBaseTest, FormWithoutNotchInsetsNeverAsksAndSingleInstanceRowsOpenOnce) {
  PlainForm* form = Open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(asked, 0);
  // No inset was applied, so the form still reaches the top edge of its parent.
  EXPECT_EQ(static_cast<Engine::RectTransform*>(form->transform())->offsetMax(), Engine::Vector2(0, 0));
  EXPECT_FALSE(QZ::UIExtensionBase::OpenUIForm(ui, row).has_value()) << "open and single-instance";
  row.AllowMultiInstance = true;
  // The same row opens again once several instances are allowed, so two forms are counted below.
  EXPECT_TRUE(QZ::UIExtensionBase::OpenUIForm(ui, row).has_value());
  assets.AnswerAll();
  EXPECT_EQ(QZ::UIExtensionBase::GetUIForms(ui, row).size(), 2u);
  EXPECT_FALSE(QZ::UIExtensionBase::HasUIForm(ui, row, "NoSuchGroup"));
}

TEST_F(UGuiFormBaseTest, ButtonListenerOnAChildWithoutAButtonOnlyAddsOneWhenAsked) {
  PlainForm* form = Open();
  ASSERT_NE(form, nullptr);
  int clicks = 0;
  // Without permission to add a Button, nothing is attached. That is why one click later counts 1
  // and not 2.
  EXPECT_EQ(form->AddButtonListener("Close", [&] { ++clicks; }, false), nullptr);
  Engine::Button* button = form->AddButtonListener("Close", [&] { ++clicks; }, true);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transition, Engine::Selectable::Transition::None);
  button->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  // Permission to add a Button does not create a missing child.
  EXPECT_EQ(form->AddButtonListener("Missing", [&] { ++clicks; }, true), nullptr);
}

}  // namespace
