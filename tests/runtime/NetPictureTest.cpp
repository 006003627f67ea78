/*
 * Tests picture downloads against a test server: fetching, caching by address, refusal of bad
 * replies, and the helper that puts a picture into an Image. Load starts a request and ticks the
 * engine until one of its two callbacks has answered, so the tests read a finished Result. The
 * calls recorded by the server show whether an address was really requested or answered from the
 * cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "runtime/ServerTest.h"
#include "runtime/ui/AsyncImageDownload.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/Sha256.h"

namespace {

using QZ::AsyncImageDownload;

// The header of a PNG picture of the given size: enough for a headless run,
// which reads a picture's size and never its pixels.
std::string Png(uint32_t width, uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // PNG stores numbers with the high byte first, so 64 becomes 00 00 00 40.
  const auto be32 = [&png](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((v >> shift) & 0xFF));
  };
  be32(13);
  png += "IHDR";
  be32(width);
  be32(height);
  // Bit depth 8 and colour type 6, then three zero bytes; the explicit length keeps them, since a
  // plain C string would end at the first zero.
  png += std::string("\x08\x06\x00\x00\x00", 5);
  // These two zeros are IHDR's checksum and the length of the empty IEND chunk. No checksum is
  // worked out, so a reader that verifies it would reject the picture.
  be32(0);
  be32(0);
  png += "IEND";
  be32(0);
  return png;
}

class NetPicture : public Testing::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    Serve("/a.png", [](const Testing::ServerCall&) { return std::pair<int, std::string>{200, Png(64, 32)}; });
    Serve("/b.png", [](const Testing::ServerCall&) { return std::pair<int, std::string>{200, Png(16, 48)}; });
    Serve("/text", [](const Testing::ServerCall&) { return std::pair<int, std::string>{200, "<html>no picture</html>"}; });
    // The header is as good as the others, so it is the size, over the limit by the header's
    // bytes, that makes this reply fail.
    Serve("/huge.png", [](const Testing::ServerCall&) {
      return std::pair<int, std::string>{200, Png(8, 8) + std::string(AsyncImageDownload::MaxPictureBytes, '\0')};
    });
  }
  struct Result {
    Engine::Sprite* sprite = nullptr;
    std::optional<std::string> error;
    bool done() const { return sprite || error; }
  };
  Result Load(const std::string& url) {
    Result result;
    // The callbacks write into the local result, so it has to live until one of them has run;
    // hence the ticking before the return.
    AsyncImageDownload::Instance().LoadSprite(
        url, [&result](Engine::Sprite* s) { result.sprite = s; }, [&result](const std::string& e) { result.error = e; });
    TickUntil([&result] { return result.done(); });
    return result;
  }
  size_t CallsTo(const std::string& path) {
    size_t count = 0;
    for (const auto& call : Calls()) count += call.path == path ? 1 : 0;
    return count;
  }
};

TEST_F(NetPicture, AFetchedPictureIsCachedAndNeverFetchedAgain) {
  const std::string url = server.Url("/a.png");
  const Result first = Load(url);
  ASSERT_NE(first.sprite, nullptr) << first.error.value_or("");
  EXPECT_EQ(first.sprite->texture()->width(), 64);
  EXPECT_EQ(first.sprite->texture()->height(), 32);
  EXPECT_TRUE(std::filesystem::exists(AsyncImageDownload::CacheFile(url)));
  const Result again = Load(url);
  EXPECT_EQ(again.sprite, first.sprite);
  EXPECT_EQ(CallsTo("/a.png"), 1u);
  const Result other = Load(server.Url("/b.png"));
  ASSERT_NE(other.sprite, nullptr);
  EXPECT_EQ(other.sprite->texture()->width(), 16) << "each address shows its own picture";
}

// Only http(s) addresses are fetched; a reply that is no PNG, too large or
// an error fails, and nothing of a failed download is cached.
TEST_F(NetPicture, FailedOrRefusedDownloadsAreNeverCached) {
  // The first three are refused for their scheme; the last three reach the server and fail as no
  // PNG, as too large and as an address that is not served.
  const std::string cases[] = {"file:///etc/passwd", "ftp://example.com/a.png", "javascript:alert(1)",
                               server.Url("/text"), server.Url("/huge.png"), server.Url("/missing.png")};
  for (const std::string& url : cases) {
    const Result result = Load(url);
    EXPECT_EQ(result.sprite, nullptr) << url;
    EXPECT_TRUE(result.error.has_value()) << url;
    EXPECT_FALSE(std::filesystem::exists(AsyncImageDownload::CacheFile(url))) << url;
  }
  EXPECT_EQ(Calls().size(), 3u) << "the three non-web addresses were never requested";
}

TEST_F(NetPicture, CacheNamesAreTheAddressesDigests) {
  const std::string a = AsyncImageDownload::CacheFile("https://example.com/a.png");
  const std::string b = AsyncImageDownload::CacheFile("https://example.com/b.png");
  EXPECT_NE(a, b);
  EXPECT_EQ(a, AsyncImageDownload::CacheFile("https://example.com/a.png"));
  // A SHA-256 digest is 32 bytes, written as 64 hex digits, so the name has a fixed length and
  // carries no characters of the address into the path.
  EXPECT_EQ(std::filesystem::path(a).stem().string().size(), 64u);
  EXPECT_EQ(std::filesystem::path(a).parent_path().filename(), "ImageCache");
  EXPECT_EQ(QZ::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(QZ::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(NetPicture, GetNetImageShowsThePictureOrRunsTheFailureAction) {
  Engine::Image* image = Engine::GameObject::CreateUI("Avatar")->AddComponent<Engine::Image>();
  bool failed = false;
  Engine::Sprite* shown = nullptr;
  // The failure action runs within the call, so failed can be checked without a tick.
  QZ::UIUtils::GetNetImage("", image, [&shown](Engine::Sprite* s) { shown = s; }, [&failed] { failed = true; });
  EXPECT_TRUE(failed);
  EXPECT_FALSE(image->enabled()) << "an empty address leaves the image off";
  QZ::UIUtils::GetNetImage(server.Url("/b.png"), image, [&shown](Engine::Sprite* s) { shown = s; }, {});
  EXPECT_FALSE(image->enabled());
  TickUntil([&shown] { return shown != nullptr; });
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->sprite(), shown);
}

}  // namespace
