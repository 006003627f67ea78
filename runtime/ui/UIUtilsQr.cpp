#include <qrencode.h>

#include "engine/assets/Texture.h"
#include "engine/render/PixelBuffer.h"
#include "runtime/ui/UIUtils.h"

namespace QZ {

std::vector<Engine::Color32> UIUtils::QrEncode(const std::string& text, int width, int height) {
  std::vector<Engine::Color32> pixels;
  if (width <= 0 || height <= 0) return pixels;
  QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_L);
  if (!code) return pixels;
  // One quiet module around the code, as QR readers expect.
  const int modules = code->width + 2;
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height), Engine::Color32{255, 255, 255, 255});
  for (int y = 0; y < height; ++y) {
    const int my = y * modules / height - 1;
    for (int x = 0; x < width; ++x) {
      const int mx = x * modules / width - 1;
      if (mx < 0 || my < 0 || mx >= code->width || my >= code->width) continue;
      if (code->data[my * code->width + mx] & 1) pixels[static_cast<size_t>(y * width + x)] = {0, 0, 0, 255};
    }
  }
  QRcode_free(code);
  return pixels;
}

std::unique_ptr<Engine::Texture> UIUtils::CreateQr(const std::string& url, int width, int height) {
  auto texture = std::make_unique<Engine::Texture>(width, height);
  if (url.size() < 2) return nullptr;
  const std::vector<Engine::Color32> colours = QrEncode(url, width, height);
  if (colours.empty()) return nullptr;
  Engine::PixelBuffer buffer(width, height);
  for (size_t i = 0; i < colours.size(); ++i) {
    buffer.rgba[i * 4 + 0] = colours[i].r;
    buffer.rgba[i * 4 + 1] = colours[i].g;
    buffer.rgba[i * 4 + 2] = colours[i].b;
    buffer.rgba[i * 4 + 3] = colours[i].a;
  }
  texture->SetPixels(std::move(buffer));
  return texture;
}

}  // namespace QZ
