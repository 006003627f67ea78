#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace QZ::Main {

class ConfirmForm;
class LoadWaitForm;

// Shows the stand-alone confirm dialog and the wait overlay from the
// built-in templates, keeping one of each; a kept one that was removed is
// made again on the next show.
class MainUIManger {
 public:
  // One button; the cancel label is "取消".
  static void ShowSingleConfirmForm(const std::string& content, std::function<void(bool)> callBack,
                                    const std::string& sure);
  static void ShowDoubleConfirmForm(const std::string& content, std::function<void(bool)> callBack,
                                    const std::string& sure, const std::string& cancal);
  // timeOut -1 keeps the overlay until it is hidden.
  static void ShowLoadWaitForm(bool show, const std::string& content = {}, float timeOut = -1.0f,
                               std::function<void()> complete = {});

  static QZ::Main::ConfirmForm* ConfirmForm() { return State().confirmForm.get(); }
  static QZ::Main::LoadWaitForm* LoadWaitForm() { return State().loadWaitForm.get(); }

 private:
  struct Kept {
    Engine::Ref<QZ::Main::ConfirmForm> confirmForm;
    Engine::Ref<QZ::Main::LoadWaitForm> loadWaitForm;
  };
  static Kept& State();
  static QZ::Main::ConfirmForm* KeptConfirmForm();
};

}  // namespace QZ::Main
