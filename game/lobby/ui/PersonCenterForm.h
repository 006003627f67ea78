#pragma once

#include <any>
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace QZ::Main {

class MoneyInfo;

// The player's profile: head, shortened name, flag, level and experience,
// red-packet balance, prop counts and match statistics; its edit buttons
// open the profile editor.
class PersonCenterForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(PersonCenterForm)
  PersonCenterForm() = default;

  // "33%" for 1 win in 3 ("N0" of the single-precision percentage); "0%"
  // when nothing was played.
  static std::string WinRateText(int wins, int plays);
  // Only "http://" and "https://" addresses are fetched from the web.
  static bool IsWebPicture(const std::string& iconUrl);
  // A web address downloads into the image; an atlas path is set at once;
  // an empty head, or an address of another scheme, leaves it unchanged.
  static void ShowHead(Engine::Image* image, const std::string& iconUrl);

  void RefreshUI();
  void RefreshAsset();
  void ReloadHeadImage();
  void RefreshLevel();
  void OnBackClick();
  void OnEditorClick();

  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;

 protected:
  PersonCenterForm(const PersonCenterForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  struct RecordBlock {
    Engine::Ref<Engine::Text> title;
    std::array<Engine::Ref<Engine::Text>, 3> keys;
    std::array<Engine::Ref<Engine::Text>, 3> values;
  };
  static RecordBlock FindBlock(Engine::Transform* root, const std::string& path);

  Engine::Ref<Engine::Text> BigTitleText;
  Engine::Ref<Engine::Image> Head_Image;
  Engine::Ref<Engine::Text> Level_Text;
  Engine::Ref<Engine::Slider> Level_Slider;
  Engine::Ref<Engine::Text> Level_SliderValue;
  Engine::Ref<Engine::Text> Name_Text;
  Engine::Ref<Engine::Image> CountryImage;
  Engine::Ref<QZ::Main::MoneyInfo> MoneyInfo;
  Engine::Ref<Engine::Text> Prop1_Text;
  Engine::Ref<Engine::Text> Prop2_Text;
  Engine::Ref<Engine::Text> TitleText;
  RecordBlock Computer;
  RecordBlock OnLine;
  RecordBlock Stage;
  Engine::Ref<Engine::Button> Back_Btn;
  Engine::Ref<Engine::Text> BackText;
  Engine::Ref<Engine::Button> Editor_Btn;
  Engine::Ref<Engine::Text> EditorText;
  Engine::Ref<Engine::Button> Editor_Btn1;
  Engine::Ref<Engine::Button> Editor_Btn2;
};

}  // namespace QZ::Main
