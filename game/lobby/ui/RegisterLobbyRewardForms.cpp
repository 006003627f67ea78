/*
 * Registers the bubble and the sign-in form, with the elements of the numbered day cells generated
 * in a loop.
 */
#include "game/lobby/ui/RegisterLobbyRewardForms.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "game/lobby/ui/BubbleForm.h"
#include "game/lobby/ui/SignForm.h"

namespace QZ::Main {

void RegisterLobbyRewardForms(Engine::ComponentRegistry& registry) {
  // Btn_Open is listed twice because the one element has to carry both a Button and a CanvasGroup.
  registry.Register<BubbleForm>("BubbleForm").Requires("Btn_Open", "Button").Requires("Btn_Open", "CanvasGroup");
  // The builder itself is kept: a reference to the temporary would dangle.
  auto sign = registry.Register<SignForm>("SignForm");
  sign.Requires("ContentNode")
      .Requires("ContentNode/ColseButton", "Button")
      .Requires("ContentNode/OkButton", "Button")
      .Requires("ContentNode/OkButton/Text", "Text")
      .Requires("ContentNode/Text", "Text");
  // Seven cells with six children each add 42 requirements; n = 3 gives paths such as
  // ContentNode/DayNode/SignItemNode_3/SelectBg.
  for (int n = 1; n <= 7; ++n) {
    const std::string cell = "ContentNode/DayNode/SignItemNode_" + std::to_string(n);
    sign.Requires(cell + "/Bg", "Image")
        .Requires(cell + "/SelectBg", "Image")
        .Requires(cell + "/SelectImage", "Image")
        .Requires(cell + "/Image", "Image")
        .Requires(cell + "/Text", "Text")
        .Requires(cell + "/Text_1", "Text");
  }
}

}  // namespace QZ::Main
