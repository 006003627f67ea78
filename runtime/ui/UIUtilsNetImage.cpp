#include "engine/ui/Image.h"
#include "runtime/ui/AsyncImageDownload.h"
#include "runtime/ui/UIUtils.h"

namespace QZ {

void UIUtils::GetNetImage(const std::string& url, Engine::Image* image, std::function<void(Engine::Sprite*)> onSuccess,
                          std::function<void()> onFail) {
  if (image) image->SetEnabled(false);
  if (url.empty()) {
    if (onFail) onFail();
    return;
  }
  const Engine::Ref<Engine::Image> shown(image);
  AsyncImageDownload::Instance().LoadSprite(
      url,
      [shown, onSuccess](Engine::Sprite* sprite) {
        if (shown) {
          shown->SetSprite(sprite);
          shown->SetEnabled(true);
        }
        if (onSuccess) onSuccess(sprite);
      },
      [onFail](const std::string&) {
        if (onFail) onFail();
      });
}

void UIUtils::GetNetImage(const std::string& url, Engine::Image* image, const std::string& defaultImage,
                          std::function<void(Engine::Sprite*)> onSuccess, std::function<void()> onFail) {
  const Engine::Ref<Engine::Image> shown(image);
  GetNetImage(url, image, std::move(onSuccess), [shown, defaultImage, onFail] {
    if (onFail) onFail();
    if (!shown) return;
    shown->SetEnabled(true);
    ReplaceUIImage(shown.get(), defaultImage, false, 1);
  });
}

void UIUtils::GetNetImage(const std::string& url, Engine::Image* image, const std::string& defaultAtlas,
                          const std::string& defaultSprite, std::function<void(Engine::Sprite*)> onSuccess,
                          std::function<void()> onFail, const std::string& rootName) {
  const Engine::Ref<Engine::Image> shown(image);
  GetNetImage(url, image, std::move(onSuccess), [shown, defaultAtlas, defaultSprite, rootName, onFail] {
    if (onFail) onFail();
    if (!shown) return;
    shown->SetEnabled(true);
    ReplaceImageInAtlas(shown.get(), defaultAtlas, defaultSprite, false, rootName);
  });
}

}  // namespace QZ
