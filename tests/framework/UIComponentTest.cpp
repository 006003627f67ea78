/*
 * Tests opening, covering, ordering, pooling and closing of UI forms. Most tests swap asset
 * loading for a fake that holds each request until AnswerAll, so a test chooses when a form's
 * asset arrives. A traced form logic writes its hooks to one global list, and comparing that list
 * shows which hooks ran and in what order. Open and failure events come through the event
 * component and are collected in the fixture. The last fixture goes back to the component's own
 * loading and reads a form template from disk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/event/EventComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/OpenUIFormFailureEventArgs.h"
#include "framework/ui/OpenUIFormSuccessEventArgs.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/ui/UISorting.h"
#include "support/EngineTest.h"
#include "UIComponentFakeAssets.h"

namespace {

using Framework::FrameworkEntry;
using Framework::UIComponent;
using Framework::UIForm;

// Global because the forms under test are clones the component makes; SetUp clears it so hooks
// from an earlier test do not leak in.
std::vector<std::string> g_trace;

// A form that writes "<tag>:<hook>" for every hook and counts its opens (state
// the pool must keep). With a canvas it places itself as the game's forms do:
// authored order + 5000 x group depth + 100 x depth in the group.
class TraceForm : public Framework::UIFormLogic {
 public:
  ENGINE_CLONEABLE(TraceForm)
  TraceForm() = default;

  std::string tag;
  int opens = 0;
  int updates = 0;
  std::function<void()> onOpen;

 protected:
  // Copies tag and onOpen along with the rest, which is how a clone takes after its prototype;
  // protected keeps outside code from copying forms.
  TraceForm(const TraceForm&) = default;

  void OnInit(const std::any& userData) override {
    UIFormLogic::OnInit(userData);
    // The authored order has to be read here, before a depth change shifts the canvas. Init runs
    // once per object, so a form taken from the pool keeps the authored value and not the shifted
    // one.
    if (auto* canvas = GetComponent<Engine::Canvas>()) originalDepth_ = canvas->ownSortingOrder();
    Trace("Init");
  }
  void OnOpen(const std::any& userData) override {
    UIFormLogic::OnOpen(userData);
    ++opens;
    Trace("Open");
    if (onOpen) onOpen();
  }
  void OnClose(bool isShutdown, const std::any& userData) override {
    UIFormLogic::OnClose(isShutdown, userData);
    Trace(isShutdown ? "Shutdown" : "Close");
  }
  void OnRecycle() override { Trace("Recycle"); }
  void OnPause() override {
    UIFormLogic::OnPause();
    Trace("Pause");
  }
  void OnResume() override {
    UIFormLogic::OnResume();
    Trace("Resume");
  }
  void OnCover() override { Trace("Cover"); }
  void OnReveal() override { Trace("Reveal"); }
  void OnRefocus(const std::any&) override { Trace("Refocus"); }
  void OnUpdate(float, float) override { ++updates; }
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override {
    auto* canvas = GetComponent<Engine::Canvas>();
    if (!canvas) return;
    // Works out a shift from the current order, so repeated calls do not add up. Authored 3 in a
    // group of depth 2 at place 1 gives 3 + 10000 + 100 - 3 = 10100. Moving on to place 2, the
    // canvas stands at 10103 and the shift is 3 + 10000 + 200 - 10103 = 100.
    const int delta = originalDepth_ + uiGroupDepth * 5000 + depthInUIGroup * 100 - canvas->ownSortingOrder();
    // The shift goes to the canvases and sprites below the form as well, which keeps the distances
    // between them as authored.
    Framework::UISorting::ShiftSortingOrders(*gameObject(), delta);
  }

 private:
  void Trace(const std::string& hook) { g_trace.push_back(tag + ":" + hook); }
  int originalDepth_ = 0;
};

class UIComponentTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_trace.clear();
    FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    events = FrameworkEntry::AddComponent<Framework::EventComponent>();
    ui = FrameworkEntry::AddComponent<UIComponent>();
    ui->SetAssetLoader(assets.MakeLoader());
    ui->AddUIGroup("Default", 1);
    events->Subscribe(Framework::OpenUIFormSuccessEventArgs::EventId(),
                      Framework::EventHandler(this, "ok", [this](const void*, const Framework::GameEventArgs& e) {
                        const auto& ok = static_cast<const Framework::OpenUIFormSuccessEventArgs&>(e);
                        opened.push_back(ok.SerialId);
                        EXPECT_TRUE(ok.UIForm);
                      }));
    events->Subscribe(Framework::OpenUIFormFailureEventArgs::EventId(),
                      Framework::EventHandler(this, "fail", [this](const void*, const Framework::GameEventArgs& e) {
                        failed.push_back(static_cast<const Framework::OpenUIFormFailureEventArgs&>(e).ErrorMessage);
                      }));
  }

  // An inactive object standing for the form template `asset`.
  TraceForm* AddPrototype(const std::string& asset, const std::string& tag) {
    Engine::GameObject* object = Engine::GameObject::CreateUI(asset);
    object->SetActive(false);
    auto* form = object->AddComponent<TraceForm>();
    form->tag = tag;
    assets.prototypes[asset] = object;
    return form;
  }

  // Opens the form and lets its asset arrive.
  UIForm* Open(const std::string& asset, bool pauseCovered = false, const std::string& group = "Default") {
    const int serialId = ui->OpenUIForm(asset, group, pauseCovered, std::any());
    // With a new form the answer makes it open here; a pooled form has opened already inside
    // OpenUIForm and nothing is pending.
    assets.AnswerAll();
    return ui->GetUIForm(serialId);
  }

  static TraceForm* Logic(UIForm* form) { return static_cast<TraceForm*>(form->Logic()); }

  // Returns the hooks since the last call, joined by spaces, and clears the list. Calling it
  // without using the result drops what the setup steps wrote.
  std::string Trace() {
    std::string joined;
    for (const std::string& t : g_trace) joined += (joined.empty() ? "" : " ") + t;
    g_trace.clear();
    return joined;
  }

  Testing::FakeAssets assets;
  Framework::EventComponent* events = nullptr;
  UIComponent* ui = nullptr;
  std::vector<int> opened;
  std::vector<std::string> failed;
};

TEST_F(UIComponentTest, PooledFormObjectOpensAgainWithItsStateAndWithoutSecondInit) {
  AddPrototype("UI/Home", "Home");
  const int first = ui->OpenUIForm("UI/Home", "Default");
  EXPECT_TRUE(ui->IsLoadingUIForm(first));
  EXPECT_TRUE(ui->IsLoadingUIForm("UI/Home"));
  EXPECT_FALSE(ui->HasUIForm("UI/Home"));
  Step();
  EXPECT_TRUE(g_trace.empty()) << "nothing opens before the asset arrives";

  assets.AnswerAll();
  UIForm* form = ui->GetUIForm(first);
  ASSERT_NE(form, nullptr);
  Engine::GameObject* object = form->Handle();
  EXPECT_EQ(object->name(), "UI/Home(Clone)");
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(object->transform()->parent(), ui->GetUIGroup("Default")->Root());
  EXPECT_EQ(Trace(), "Home:Init Home:Open");
  Step();
  EXPECT_EQ(opened, std::vector<int>{first});

  ui->CloseUIForm(form);
  EXPECT_EQ(Trace(), "Home:Close Home:Recycle");
  EXPECT_FALSE(ui->HasUIForm(first));
  EXPECT_FALSE(object->activeSelf());

  const int second = ui->OpenUIForm("UI/Home", "Default");
  EXPECT_NE(second, first);
  EXPECT_EQ(assets.requests, 1) << "the pooled object is reused, nothing is loaded";
  // The second open hands back the same UIForm object too, under a new serial id, so a kept UIForm
  // pointer may come to stand for a later opening.
  ASSERT_EQ(ui->GetUIForm(second), form) << "opened inside the call";
  EXPECT_EQ(form->Handle(), object);
  EXPECT_EQ(Trace(), "Home:Open");
  EXPECT_EQ(Logic(form)->opens, 2);
  EXPECT_TRUE(object->activeSelf());
}

TEST_F(UIComponentTest, SingleInstanceFormIsRefusedWhileLoadingOrOpenMultiInstanceIsNot) {
  AddPrototype("UI/Tip", "Tip");
  // The last argument tells whether several instances are allowed; with false a second request
  // gets no serial id.
  const std::optional<int> first = ui->TryOpenUIForm("UI/Tip", "Default", 0, false, false);
  ASSERT_TRUE(first.has_value());
  EXPECT_FALSE(ui->TryOpenUIForm("UI/Tip", "Default", 0, false, false).has_value()) << "loading";
  assets.AnswerAll();
  EXPECT_FALSE(ui->TryOpenUIForm("UI/Tip", "Default", 0, false, false).has_value()) << "open";
  EXPECT_EQ(assets.requests, 1);

  const std::optional<int> second = ui->TryOpenUIForm("UI/Tip", "Default", 0, false, true);
  ASSERT_TRUE(second.has_value());
  assets.AnswerAll();
  EXPECT_EQ(ui->GetUIForms("UI/Tip").size(), 2u);
  EXPECT_NE(ui->GetUIForm(*first)->Handle(), ui->GetUIForm(*second)->Handle()) << "one object per open form";

  ui->CloseAllLoadedUIForms();
  // Both objects are back in the pool, so this open reuses one and the request count stays at 2.
  EXPECT_TRUE(ui->TryOpenUIForm("UI/Tip", "Default", 0, false, false).has_value());
  EXPECT_EQ(assets.requests, 2);
}

TEST_F(UIComponentTest, FormClosedWhileLoadingNeverOpens) {
  AddPrototype("UI/Home", "Home");
  const int cancelled = ui->OpenUIForm("UI/Home", "Default");
  ui->CloseUIForm(cancelled);
  EXPECT_FALSE(ui->IsLoadingUIForm(cancelled));
  const int failing = ui->OpenUIForm("UI/Missing", "Default");
  ui->CloseAllLoadingUIForms();
  EXPECT_FALSE(ui->IsLoadingUIForm(failing));

  // The fake still holds both requests and answers one with an object and the other with a
  // failure; the component has to ignore either answer for a cancelled id.
  assets.AnswerAll();
  Step();
  EXPECT_TRUE(g_trace.empty());
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(failed.empty()) << "a cancelled open reports nothing";
  EXPECT_TRUE(ui->GetAllLoadedUIForms().empty());
  EXPECT_EQ(ui->GetUIGroup("Default")->Root()->childCount(), 0) << "no object was made";
  EXPECT_THROW(ui->CloseUIForm(cancelled), Framework::FrameworkException);
}

TEST_F(UIComponentTest, FormClosedDuringItsOwnOpenClosesRightAfter) {
  TraceForm* prototype = AddPrototype("UI/Flash", "Flash");
  // Calls back into the component from within OnOpen, while the form is still being opened.
  prototype->onOpen = [this] { ui->CloseUIForm(ui->GetUIForm("UI/Flash")); };
  const int serialId = ui->OpenUIForm("UI/Flash", "Default");
  assets.AnswerAll();
  EXPECT_EQ(Trace(), "Flash:Init Flash:Open Flash:Close Flash:Recycle");
  EXPECT_FALSE(ui->HasUIForm(serialId));
  Step();
  EXPECT_EQ(opened, std::vector<int>{serialId}) << "the open is still reported";
}

TEST_F(UIComponentTest, FormsCoveredByAPausingFormArePausedAndHiddenUntilItCloses) {
  AddPrototype("UI/Home", "Home");
  AddPrototype("UI/Full", "Full");
  AddPrototype("UI/Tip", "Tip");
  UIForm* home = Open("UI/Home");
  Trace();

  UIForm* full = Open("UI/Full", true);
  // The new form opens first; the one beneath hears Cover before Pause.
  EXPECT_EQ(Trace(), "Full:Init Full:Open Home:Cover Home:Pause");
  EXPECT_FALSE(home->Handle()->activeSelf());
  EXPECT_EQ(ui->GetUIGroup("Default")->CurrentUIForm(), full);
  Step(3);
  EXPECT_EQ(Logic(home)->updates, 0) << "paused forms get no updates";
  EXPECT_EQ(Logic(full)->updates, 3);

  ui->CloseUIForm(full);
  // Undone in reverse: Resume before Reveal. The closed form is recycled last, after the form
  // below is back.
  EXPECT_EQ(Trace(), "Full:Close Home:Resume Home:Reveal Full:Recycle");
  EXPECT_TRUE(home->Handle()->activeSelf());

  UIForm* tip = Open("UI/Tip", false);
  EXPECT_EQ(Trace(), "Tip:Init Tip:Open Home:Cover") << "covered but not paused";
  EXPECT_TRUE(home->Handle()->activeSelf());
  Step();
  // Only the last Step counts, since the three earlier ones ran while Home was paused; being
  // covered alone does not stop updates.
  EXPECT_EQ(Logic(home)->updates, 1);

  ui->RefocusUIForm(home);
  EXPECT_EQ(Trace(), "Home:Reveal Tip:Cover Home:Refocus");
  EXPECT_EQ(ui->GetUIGroup("Default")->GetAllUIForms(), (std::vector<UIForm*>{home, tip}));

  ui->GetUIGroup("Default")->SetPause(true);
  // Tip was covered already, so it gets Pause alone, while Home on top gets both.
  EXPECT_EQ(Trace(), "Home:Cover Home:Pause Tip:Pause");
}

TEST_F(UIComponentTest, GroupDepthOrdersGroupCanvasesAndFormsInsideTheirBand) {
  ASSERT_TRUE(ui->AddUIGroup("High", 2));
  EXPECT_FALSE(ui->AddUIGroup("High", 3)) << "name taken";
  auto groupOrder = [this](const std::string& name) {
    return ui->GetUIGroup(name)->Root()->gameObject()->GetComponent<Engine::Canvas>()->sortingOrder();
  };
  EXPECT_EQ(groupOrder("Default"), 5000);
  EXPECT_EQ(groupOrder("High"), 10000);

  // Form canvas authored at 3 with a nested canvas at 8 and an inactive
  // sprite at 4.
  for (const char* asset : {"UI/A", "UI/B"}) {
    Engine::GameObject* root = AddPrototype(asset, asset)->gameObject();
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(3);
    Engine::GameObject::CreateUI("Inner", root->transform())->AddComponent<Engine::Canvas>()->SetSortingOrder(8);
    Engine::GameObject* effect = Engine::GameObject::Create("Effect", root->transform());
    effect->AddComponent<Engine::SpriteRenderer>()->SetSortingOrder(4);
    effect->SetActive(false);
  }
  auto orders = [](UIForm* form) {
    std::vector<int> found;
    for (auto* canvas : form->Handle()->GetComponentsInChildren<Engine::Canvas>(true)) {
      found.push_back(canvas->ownSortingOrder());
    }
    // The true argument takes in inactive objects, which this lookup needs because Effect is
    // inactive.
    found.push_back(form->Handle()->GetComponentInChildren<Engine::SpriteRenderer>(true)->sortingOrder());
    return found;
  };
  UIForm* a = Open("UI/A", false, "High");
  EXPECT_EQ(a->DepthInUIGroup(), 1);
  // Depth 2 times 5000 plus place 1 times 100 makes 10100, added to the authored 3, 8 and 4 in the
  // order root canvas, inner canvas, sprite.
  EXPECT_EQ(orders(a), (std::vector<int>{10103, 10108, 10104}));
  UIForm* b = Open("UI/B", false, "High");
  EXPECT_EQ(orders(b), (std::vector<int>{10203, 10208, 10204}));
  EXPECT_EQ(orders(a), (std::vector<int>{10103, 10108, 10104}));
  EXPECT_EQ(b->Handle()->transform()->GetSiblingIndex(), 1) << "the top form is drawn last";

  ui->RefocusUIForm(a);
  EXPECT_EQ(orders(a), (std::vector<int>{10203, 10208, 10204}));
  EXPECT_EQ(orders(b), (std::vector<int>{10103, 10108, 10104}));
  EXPECT_EQ(a->Handle()->transform()->GetSiblingIndex(), 1);

  ui->GetUIGroup("High")->SetDepth(3);
  EXPECT_EQ(groupOrder("High"), 15000);
  EXPECT_EQ(orders(a), (std::vector<int>{15203, 15208, 15204}));

  ui->CloseUIForm(a);
  ui->CloseUIForm(b);
  b = Open("UI/B", false, "High");
  // Alone in the group, b is at place 1: 15000 + 100 + 3 = 15103, counted from the authored order
  // and not from what the pooled object last had.
  EXPECT_EQ(orders(b), (std::vector<int>{15103, 15108, 15104})) << "a pooled form finds its place again";
}

TEST_F(UIComponentTest, OpenFailuresAreReportedWithTheirReason) {
  // A form template without any form logic, so its asset loads but no form can open.
  Engine::GameObject* noLogic = Engine::GameObject::CreateUI("Plain");
  noLogic->SetActive(false);
  assets.prototypes["UI/Plain"] = noLogic;

  ui->OpenUIForm("UI/Missing", "Default");
  ui->OpenUIForm("UI/Plain", "Default");
  assets.AnswerAll();
  Step();
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(failed[0], "no asset 'UI/Missing'");
  EXPECT_NE(failed[1].find("no UIFormLogic"), std::string::npos);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Open UI form failure"), 2);
  EXPECT_TRUE(ui->GetAllLoadedUIForms().empty());
  // A bad argument throws from the call itself instead of ending in a failure event.
  EXPECT_THROW(ui->OpenUIForm("UI/Home", "Nowhere"), Framework::FrameworkException);
  EXPECT_THROW(ui->OpenUIForm("", "Default"), Framework::FrameworkException);
}

TEST_F(UIComponentTest, ShutdownClosesOpenFormsAsShutdown) {
  AddPrototype("UI/Home", "Home");
  // A Ref and not a plain pointer, because it reads as null once the object is destroyed; that is
  // what the last check uses.
  const Engine::Ref<Engine::GameObject> object = Open("UI/Home")->Handle();
  Trace();
  FrameworkEntry::Shutdown(Framework::ShutdownType::None);
  EXPECT_EQ(Trace(), "Home:Shutdown Home:Recycle");
  Step();
  EXPECT_EQ(Engine::GameObject::Find(UIComponent::kInstanceRootName), nullptr);
  EXPECT_EQ(object.get(), nullptr) << "the pool freed the object";
}

// The same component with its default loading: form templates read through
// the resource component from a resource root of the test's own.
class UIComponentTemplateTest : public UIComponentTest {
 protected:
  static constexpr const char* kHomeForm = "Assets/GameMain/QResources/UI/Forms/HomeForm.prefab.json";

  void SetUp() override {
    UIComponentTest::SetUp();
    // Created after the base setup because it saves the content path in force at that moment and
    // restores it at the end.
    content = std::make_unique<Testing::ContentFolder>();
    // The template below names its component by this string, so it has to be registered before the
    // template is loaded; the field entry lets "tag" be filled from the file.
    Engine::ComponentRegistry::Instance().Register<TraceForm>("TestTraceForm").Field("tag", &TraceForm::tag);
    content->Write("UI/Forms/HomeForm.prefab.json", R"({"name": "HomeForm",
      "components": [{"type": "TestTraceForm", "fields": {"tag": "Home"}}],
      "children": [{"name": "Main"}]})");
    FrameworkEntry::AddComponent<Framework::ResourceComponent>();
    // A null loader drops the fake and returns the component to loading through the resource
    // component.
    ui->SetAssetLoader(nullptr);
  }
  void TearDown() override {
    // The registry is shared by the whole process, so the entry is taken out before the next test
    // registers the same name.
    Engine::ComponentRegistry::Instance().Unregister("TestTraceForm");
    UIComponentTest::TearDown();
    // Its destructor unloads the assets and then puts the earlier content path back, so it goes
    // after the base teardown.
    content.reset();
  }

  std::unique_ptr<Testing::ContentFolder> content;
};

TEST_F(UIComponentTemplateTest, FormOpensFromItsTemplateOnALaterFrameAndReopensFromThePool) {
  const int serialId = ui->OpenUIForm(kHomeForm, "Default");
  EXPECT_TRUE(ui->IsLoadingUIForm(serialId));
  // Gives the load up to 5 frames and stops early once the form is open; the null check below
  // fails the test if that was not enough.
  for (int frame = 0; frame < 5 && !ui->HasUIForm(serialId); ++frame) Step();
  UIForm* form = ui->GetUIForm(serialId);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Handle()->name(), "HomeForm(Clone)");
  EXPECT_EQ(Logic(form)->tag, "Home") << "the logic comes with the template, fields filled";
  EXPECT_NE(form->Handle()->transform()->Find("Main"), nullptr);
  EXPECT_EQ(Trace(), "Home:Init Home:Open");

  ui->CloseUIForm(form);
  EXPECT_TRUE(ui->HasUIForm(ui->OpenUIForm(kHomeForm, "Default")));
  EXPECT_EQ(Trace(), "Home:Close Home:Recycle Home:Open");

  ui->OpenUIForm("Assets/GameMain/QResources/UI/Forms/Missing.prefab.json", "Default");
  for (int frame = 0; frame < 5 && failed.empty(); ++frame) Step();
  EXPECT_EQ(failed.size(), 1u);
}

}  // namespace
