/*
 * Checks how AssetDatabase turns a path into a file, a kind and a loaded object, and what it does
 * when that fails. The tests write small files below the fixture's content folder, load them
 * through the static calls and look at the objects and the recorded log. Loaded assets stay in a
 * cache shared by those calls until they are unloaded, so several tests compare pointers or unload
 * on purpose. One test attaches a render device to count textures; the atlas sprite test shows
 * that sizes are known without pictures.
 */
#include <gtest/gtest.h>

#include "AssetTestFixture.h"
#include "engine/assets/AnimationClip.h"
#include "engine/assets/Material.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "engine/render/HeadlessRenderDevice.h"

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LogType;

class AssetDatabaseTest : public AssetTesting::AssetTest {};

TEST_F(AssetDatabaseTest, AssetPathsMapOntoTheResourceRootAndNeverLeaveIt) {
  const std::string root = content->path().string();
  struct Case {
    std::string assetPath;
    std::string file;  // "" = refused
  };
  // The long project prefixes and the short form lead to the same root, and Configs becomes a
  // folder below it. Paths that climb out with ".." and absolute paths are refused, even behind a
  // valid prefix.
  const Case cases[] = {
      {"Assets/GameMain/QResources/UI/Forms/HomeForm.prefab.json", root + "/UI/Forms/HomeForm.prefab.json"},
      {"UI/Forms/HomeForm.prefab.json", root + "/UI/Forms/HomeForm.prefab.json"},
      {"Assets/GameMain/Configs/QZConfig.txt", root + "/Configs/QZConfig.txt"},
      {"Assets/GameMain/QResources/../../secret.txt", ""},
      {"UI/../../outside.txt", ""},
      {"/etc/passwd", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AssetDatabase::FilePath(c.assetPath), c.file) << c.assetPath;
}

TEST_F(AssetDatabaseTest, KindFollowsTheFileEnding) {
  struct Case {
    std::string path;
    AssetKind kind;
  };
  // Double endings such as ".prefab.json" decide the kind; ".json" alone could not tell these
  // files apart.
  const Case cases[] = {
      {"UI/Forms/A.prefab.json", AssetKind::Template}, {"Scenes/Launch.scene.json", AssetKind::Scene},
      {"UI/Common/Atlas/Common_X.atlas.json", AssetKind::Atlas}, {"Material/Gray.mat.json", AssetKind::Material},
      {"Effects/Win.anim.json", AssetKind::Animation}, {"Texture/Bg.png", AssetKind::Texture},
      {"Fonts/Main.ttf", AssetKind::Font}, {"Sounds/Click.wav", AssetKind::AudioClip},
      {"DataTables/Bytes/Stage.bytes", AssetKind::Binary}, {"DataTables/Txt/Stage.txt", AssetKind::Text},
  };
  for (const Case& c : cases) {
    // Asked before the file is written: a known ending is not enough, the file has to exist.
    EXPECT_EQ(AssetDatabase::Kind(c.path), AssetKind::NotFound) << c.path;
    // The text is no valid asset of most of these kinds, so the kind must come from the path and
    // not from the content.
    Write(c.path, "x");
    EXPECT_EQ(AssetDatabase::Kind(c.path), c.kind) << c.path;
  }
}

TEST_F(AssetDatabaseTest, MissingOrMalformedAssetsGiveOneErrorNamingThePathAndNull) {
  Write("UI/Forms/Broken.prefab.json", "{\"name\": ");
  // Well-formed JSON with a text where a number belongs, so the refusal has to come from reading
  // the material rather than from parsing.
  Write("Material/Bad.mat.json", R"({"floats": {"_Brightness": "high"}})");
  const std::string paths[] = {"Assets/GameMain/QResources/UI/Forms/Missing.prefab.json",
                               "UI/Forms/Broken.prefab.json", "Material/Bad.mat.json", "../outside.txt"};
  for (const std::string& path : paths) {
    // Cleared per path, so the counts below belong to this one load.
    logs->Clear();
    EXPECT_EQ(AssetDatabase::Load(path), nullptr) << path;
    EXPECT_EQ(logs->Count(LogType::Error), 1) << path;
    // Together with the total of 1 above, this proves that the single error is the one naming the
    // path as the caller wrote it.
    EXPECT_EQ(logs->Count(LogType::Error, path), 1) << path;
  }
}

TEST_F(AssetDatabaseTest, AnAssetLoadsOnceAndUnloadingExpiresItsRefs) {
  // The length is given because the data holds a zero byte, at which a plain C string would end
  // after one byte.
  Write("DataTables/Bytes/Stage.bytes", std::string("\x01\x00\x02", 3));
  Engine::TextAsset* bytes = AssetDatabase::LoadText("DataTables/Bytes/Stage.bytes");
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes->bytes().size(), 3u);
  // The long spelling of the path finds the same cached object, so the cache does not depend on
  // how the path was written.
  EXPECT_EQ(AssetDatabase::LoadText("Assets/GameMain/QResources/DataTables/Bytes/Stage.bytes"), bytes);

  // A Ref notices the unloading and gives null, while the plain pointer must not be used after it.
  const Engine::Ref<Engine::TextAsset> ref(bytes);
  EXPECT_TRUE(AssetDatabase::Unload("DataTables/Bytes/Stage.bytes"));
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(AssetDatabase::IsLoaded("DataTables/Bytes/Stage.bytes"));
}

TEST_F(AssetDatabaseTest, AtlasIndexGivesSpritesWithRectPivotBorderAndSizeWithoutPictures) {
  WriteAtlas("Common_HeadAtlas", R"([
      {"name": "AvatarHead_0", "rect": [0, 0, 32, 32], "pivot": [0.5, 0], "border": [4, 4, 4, 4]},
      {"name": "AvatarHead_1", "rect": [32, 0, 32, 16], "pixelsPerUnit": 50}])");
  // An atlas can be found by its bare name, which gives the path below the root that LoadAtlas
  // takes.
  const std::string path = AssetDatabase::FindAtlasPath("Common_HeadAtlas");
  EXPECT_EQ(path, "UI/Common/Atlas/Common_HeadAtlas.atlas.json");

  Engine::SpriteAtlas* atlas = AssetDatabase::LoadAtlas(path);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->name(), "Common_HeadAtlas");
  EXPECT_EQ(atlas->spriteNames(), (std::vector<std::string>{"AvatarHead_0", "AvatarHead_1"}));
  EXPECT_EQ(atlas->GetSprite("AvatarHead_9"), nullptr);
  // Loading also registers the atlas by name with SpriteAtlasManager.
  EXPECT_EQ(Engine::SpriteAtlasManager::Find("Common_HeadAtlas"), atlas);

  const Engine::Sprite* head = atlas->GetSprite("AvatarHead_0");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->texture()->width(), 64);
  EXPECT_EQ(head->border(), Engine::Vector4(4, 4, 4, 4));
  // At the default of 100 pixels per unit, 32 pixels are 0.32 units. The pivot (0.5, 0) puts the
  // origin at the middle of the bottom edge, so x starts at -0.5 * 0.32 = -0.16 and y at 0.
  EXPECT_EQ(head->bounds(), Engine::Rect(-0.16f, 0.0f, 0.32f, 0.32f));
  const Engine::Sprite* small = atlas->GetSprite("AvatarHead_1");
  // Fractions of the 64 by 32 page: x is 32 / 64, width 32 / 64 and height 16 / 32, each 0.5.
  EXPECT_EQ(small->uv(), Engine::Rect(0.5f, 0.0f, 0.5f, 0.5f));
  EXPECT_EQ(small->bounds().width, 32.0f / 50.0f);
}

// The first bytes of a PNG file: enough for its size to be read.
std::string PngHeader(uint8_t width, uint8_t height) {
  const char bytes[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                        0, 0, 0, static_cast<char>(width), 0, 0, 0, static_cast<char>(height), 8, 6, 0, 0, 0};
  // Built with its size, since the array contains zero bytes that would cut a plain C string
  // short.
  return std::string(bytes, sizeof bytes);
}

TEST_F(AssetDatabaseTest, WithARenderDeviceTexturesGetBackendIdsThatUnloadingReleases) {
  Engine::HeadlessRenderDevice device;
  // Attached before the first load, so that the textures loaded below are created on it.
  AssetDatabase::SetRenderDevice(&device);
  Write("Texture/Bg.png", PngHeader(20, 10));
  Write("UI/Common/Atlas/Common_X.png", PngHeader(64, 32));
  WriteAtlas("Common_X", R"([{"name": "a", "rect": [0, 0, 8, 8]}])");

  const Engine::Texture* texture = AssetDatabase::LoadTexture("Texture/Bg.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_NE(texture->textureId(), 0u);
  EXPECT_EQ(texture->width(), 20);
  // A plain picture can also be loaded as a sprite, which covers the whole texture and has its
  // pivot in the centre.
  const Engine::Sprite* whole = AssetDatabase::LoadSprite("Texture/Bg.png");
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->rect(), Engine::Rect(0, 0, 20, 10));
  EXPECT_EQ(whole->pivot(), Engine::Vector2(0.5f, 0.5f));
  ASSERT_NE(AssetDatabase::LoadAtlas("UI/Common/Atlas/Common_X.atlas.json"), nullptr);
  // One for the picture and one for the atlas page; the sprite made from the picture shares its
  // texture and adds none.
  EXPECT_EQ(device.textureCount(), 2u);

  // The cast is needed because this Ref is for a non-const Sprite; nothing is changed through it.
  const Engine::Ref<Engine::Sprite> wholeRef(const_cast<Engine::Sprite*>(whole));
  AssetDatabase::Unload("Texture/Bg.png");
  // Unloading the picture also ends the sprite made from it, and the device count falls from 2 to
  // 1.
  EXPECT_EQ(wholeRef.get(), nullptr);
  EXPECT_EQ(device.textureCount(), 1u);
  AssetDatabase::UnloadAll();
  EXPECT_EQ(device.textureCount(), 0u);
  // Detached before the local device is destroyed, so the database is not left with a pointer to
  // it.
  AssetDatabase::SetRenderDevice(nullptr);
}

TEST_F(AssetDatabaseTest, AtlasIndexFaultsAreRefused) {
  // The first row reaches x = 60 + 8 = 68 on a page 64 wide. The rows with 1e300, 0.5 and 1e30 are
  // valid JSON numbers that do not fit the type they are read into, so they must be refused rather
  // than converted.
  const std::string cases[] = {
      R"([{"name": "A", "rect": [60, 0, 8, 8]}])",                           // outside the page
      R"([{"name": "A", "rect": [0, 0, 8, 8]}, {"name": "A", "rect": [8, 0, 8, 8]}])",  // twice
      R"([{"name": "A", "rect": [0, 0, 8, 8], "page": 1}])",                 // no such page
      R"([{"name": "A", "rect": "0,0,8,8"}])",                               // wrong type
      R"([{"name": "A", "rect": [0, 0, 1e300, 8]}])",                        // beyond a float
      R"([{"name": "A", "rect": [0, 0, 8, 8], "page": 0.5}])",               // not a whole page
      R"([{"name": "A", "rect": [0, 0, 8, 8], "page": 1e30}])",              // beyond an int
  };
  for (const std::string& sprites : cases) {
    // Every round writes the same file name, so the cache is emptied first to have the new text
    // read.
    AssetDatabase::UnloadAll();
    WriteAtlas("Bad_Atlas", sprites);
    logs->Clear();
    EXPECT_EQ(AssetDatabase::LoadAtlas("UI/Bad/Atlas/Bad_Atlas.atlas.json"), nullptr) << sprites;
    EXPECT_EQ(logs->Count(LogType::Error, "Bad_Atlas.atlas.json"), 1) << sprites;
  }
}

TEST_F(AssetDatabaseTest, MaterialFileAndCopiesAreIndependent) {
  // The colour is written as RRGGBBAA: red FF, green and blue 00, alpha 80, which is 128 of 255 or
  // about 0.5.
  Write("UI/Material/GrayImage.mat.json", R"({"shader": "UI/Gray", "floats": {"_Brightness": 1.5},
      "colors": {"_Color": "#FF000080"}, "mainTextureScale": [2, 1], "wrap": "repeat"})");
  Engine::Material* shared = AssetDatabase::LoadMaterial("UI/Material/GrayImage.mat.json");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->name(), "GrayImage");
  EXPECT_EQ(shared->shaderName(), "UI/Gray");
  EXPECT_FLOAT_EQ(shared->GetFloat("_Brightness"), 1.5f);
  EXPECT_NEAR(shared->color().a, 128.0f / 255.0f, 1e-6f);
  EXPECT_TRUE(shared->mainTextureRepeat());

  // Copying gives an object of its own with a new instance id but the same name and settings; the
  // changes below must not reach the shared material.
  Engine::Material copy(*shared);
  copy.SetFloat("_Brightness", 0.2f);
  copy.SetMainTextureOffset({0.5f, 0.0f});
  copy.SetColor(Engine::Color::white());
  EXPECT_EQ(copy.name(), "GrayImage");
  EXPECT_NE(copy.GetInstanceID(), shared->GetInstanceID());
  EXPECT_FLOAT_EQ(shared->GetFloat("_Brightness"), 1.5f);
  EXPECT_EQ(shared->mainTextureOffset(), Engine::Vector2(0, 0));
  EXPECT_NEAR(shared->color().r, 1.0f, 1e-6f);
  // Green tells whether the copy's white leaked into the shared material, since red is 1 in both
  // colours.
  EXPECT_NEAR(shared->color().g, 0.0f, 1e-6f);
  EXPECT_TRUE(copy.mainTextureRepeat());
}

TEST_F(AssetDatabaseTest, AnimationFileClipsFramesCurvesAndEvents) {
  // Keys and events are deliberately out of time order, to show that loading sorts them.
  Write("Effects/Win.anim.json", R"({"clips": [
      {"name": "Spin", "length": 1.0, "loop": true, "frames": ["Fx_Atlas/a", "Fx_Atlas/b"],
       "curves": [{"path": "Main", "property": "localScale.x", "keys": [[0.5, 1], [0, 0]]}],
       "events": [{"time": 0.8, "function": "OnEnd"}, {"time": 0.2, "function": "OnHit", "int": 3}]}]})");
  const Engine::AnimationClipData* data = AssetDatabase::LoadAnimation("Effects/Win.anim.json");
  ASSERT_NE(data, nullptr);
  const Engine::AnimationClip* clip = data->FindClip("Spin");
  ASSERT_NE(clip, nullptr);
  // Two frames share a clip of 1 second, so each lasts 0.5 s and the second begins exactly at 0.5.
  EXPECT_EQ(clip->FrameAt(0.49f), 0);
  EXPECT_EQ(clip->FrameAt(0.5f), 1);
  EXPECT_EQ(clip->FrameAt(1.2f), 0);  // loops
  EXPECT_FLOAT_EQ(clip->curves[0].Evaluate(0.25f), 0.5f);  // keys sorted by time
  // Past the last key the curve keeps that key's value; unlike FrameAt, it does not wrap with the
  // clip's loop.
  EXPECT_FLOAT_EQ(clip->curves[0].Evaluate(9.0f), 1.0f);
  ASSERT_EQ(clip->events.size(), 2u);
  // The event at 0.2 s comes before the one at 0.8 s, although the file lists it second.
  EXPECT_EQ(clip->events[0].functionName, "OnHit");
  EXPECT_EQ(clip->events[0].intParameter, 3);
}

}  // namespace
