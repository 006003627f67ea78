#pragma once

#include "engine/template/ComponentRegistry.h"
#include "framework/event/EventComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/ui/UIComponent.h"
#include "game/RegisterGameComponents.h"
#include "hotfix/datarow/DataTableExtension.h"
#include "hotfix/event/HFNotification.h"
#include "hotfix/event/PreloadEventArgs.h"
#include "hotfix/host/RegisterHotfixComponents.h"
#include "hotfix/ui/UIExtension.h"
#include "HotfixTest.h"

namespace Testing {

// The main layer's event hub and UI component (groups "Default" and "Top")
// with the layer's host templates registered.
class HotfixUITest : public HotfixTest {
 protected:
  void SetUp() override {
    HotfixTest::SetUp();
    QZ::Main::RegisterGameComponents(Engine::ComponentRegistry::Instance());
    QZ::Hotfix::RegisterHotfixComponents(Engine::ComponentRegistry::Instance());
    Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    events = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    QZ::GameEntryBase::SetEvent(events);
    ui = Framework::FrameworkEntry::AddComponent<Framework::UIComponent>();
    ui->AddUIGroup("Default", 0);
    ui->AddUIGroup("Top", 3);
    QZ::GameEntryBase::SetUI(ui);
  }

  // Fresh layer modules with both form tables read (ticking the layer with
  // no time, so its procedures stay where they are).
  void StartLayerWithForms() {
    QZ::Hotfix::HFGameEntry::Start();
    int reports = 0;
    QZ::Hotfix::HFNotification::SubscribeNotification(
        QZ::Hotfix::PreloadEventArgs::EventId(),
        Framework::EventHandler(this, "tables", [&reports](const void*, const Framework::GameEventArgs&) { ++reports; }));
    QZ::Hotfix::DataTableExtension::LoadDataTable(QZ::Hotfix::HFGameEntry::DataTable(), "UIFormInfo", "", {});
    QZ::Hotfix::UIExtension::LoadUIFormTable(QZ::Hotfix::HFGameEntry::DataTable(), {});
    TickUntil([&] {
      QZ::Hotfix::HFGameEntry::Update(0.0f, 0.0f);
      return reports >= 2;
    });
    QZ::Hotfix::HFNotification::UnsubscribeNotification(QZ::Hotfix::PreloadEventArgs::EventId(),
                                                        Framework::EventHandler(this, "tables", {}));
  }

  // Ticks until no form is loading (at most 10 frames), then one more frame.
  void Settle() {
    for (int frame = 0; frame < 10 && !ui->GetAllLoadingUIFormSerialIds().empty(); ++frame) Step();
    Step();
  }

  Framework::EventComponent* events = nullptr;
  Framework::UIComponent* ui = nullptr;
};

}  // namespace Testing
