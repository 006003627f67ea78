/*
 * Builds two stand-alone dialogs from built-in templates on demand and passes each show request to
 * them. MakeFromTemplate creates the object and returns its behaviour, and the function-local
 * static in State holds the references that the show methods and the header's accessors share. The
 * confirm dialog stays kept between uses, while the wait overlay's reference is dropped on each
 * hide.
 */
#include "game/startup/ui/MainUIManger.h"

#include "engine/scene/GameObject.h"
#include "engine/template/TemplateBuilder.h"
#include "framework/ui/UIComponent.h"
#include "game/startup/BuiltinDataComponentGame.h"
#include "game/startup/GameEntry.h"
#include "game/startup/ui/ConfirmForm.h"
#include "game/startup/ui/LoadWaitForm.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

// An object of the built-in template on the UI root, with its behaviour T.
template <class T>
T* MakeFromTemplate(Engine::TemplateAsset* (BuiltinDataComponentGame::*templateOf)() const) {
  // The member pointer chooses which template getter to call, so one function serves both dialogs.
  // A missing component and a missing template end in the same logged null.
  const BuiltinDataComponentGame* builtin = GameEntry::BuiltinDataGame();
  Engine::TemplateAsset* asset = builtin == nullptr ? nullptr : (builtin->*templateOf)();
  if (asset == nullptr) {
    QZDebug::LogError("The built-in dialog template is missing");
    return nullptr;
  }
  Framework::UIComponent* ui = GameEntryBase::UI();
  // Without a UI component the object is instantiated with a null parent instead of being refused.
  Engine::GameObject* object = Engine::TemplateBuilder::Instantiate(*asset, ui ? ui->InstanceRoot() : nullptr);
  T* behaviour = object == nullptr ? nullptr : object->GetComponent<T>();
  if (object != nullptr && behaviour == nullptr) QZDebug::LogError("The built-in dialog template has no behaviour");
  return behaviour;
}

}  // namespace

MainUIManger::Kept& MainUIManger::State() {
  static Kept kept;
  return kept;
}

QZ::Main::ConfirmForm* MainUIManger::KeptConfirmForm() {
  // The reference is tested on each call, so a dialog that could not be made earlier is tried
  // again here.
  if (!State().confirmForm) {
    State().confirmForm = MakeFromTemplate<QZ::Main::ConfirmForm>(&BuiltinDataComponentGame::ConfirmFormTemplate);
  }
  return State().confirmForm.get();
}

void MainUIManger::ShowSingleConfirmForm(const std::string& content, std::function<void(bool)> callBack,
                                         const std::string& sure) {
  QZ::Main::ConfirmForm* dialog = KeptConfirmForm();
  // With no dialog the request ends here and callBack is not called.
  if (dialog == nullptr) return;
  dialog->SetText(content, sure, "取消");
  dialog->InitForm(std::move(callBack));
}

void MainUIManger::ShowDoubleConfirmForm(const std::string& content, std::function<void(bool)> callBack,
                                         const std::string& sure, const std::string& cancal) {
  QZ::Main::ConfirmForm* dialog = KeptConfirmForm();
  if (dialog == nullptr) return;
  dialog->SetText(content, sure, cancal);
  // The leading true selects the two-button overload; the single form calls InitForm with the
  // callback alone.
  dialog->InitForm(true, std::move(callBack));
}

void MainUIManger::ShowLoadWaitForm(bool show, const std::string& content, float timeOut,
                                    std::function<void()> complete) {
  Kept& kept = State();
  if (show) {
    if (!kept.loadWaitForm) {
      kept.loadWaitForm = MakeFromTemplate<QZ::Main::LoadWaitForm>(&BuiltinDataComponentGame::LoadFormTemplate);
    }
    if (kept.loadWaitForm) kept.loadWaitForm->OnShow(true, content, timeOut, std::move(complete));
    return;
  }
  // The overlay has to be told to hide before its reference is dropped, since the reference is the
  // way to reach it. Hiding with none kept creates nothing.
  if (kept.loadWaitForm) kept.loadWaitForm->OnShow(false, content, timeOut, std::move(complete));
  kept.loadWaitForm = nullptr;
}

}  // namespace QZ::Main
