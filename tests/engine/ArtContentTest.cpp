// The art list (content/Art.md) names every sprite and sound that the board
// and piece templates use. After a build each sprite must be in its packed
// atlas at the listed size and pixels per unit, and each sound id must lead,
// through the SoundInfo table, to a readable clip of about the listed length.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AtlasIndex.h"
#include "engine/audio/AudioFileInfo.h"
#include "support/ContentDir.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty list, not an error; the tests therefore check first
// that the art list gave entries.
std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "| `a` | 8x8 | x |" gives four cells: an empty one, " `a` ", " 8x8 " and " x ". Nothing is added
// after the last '|', so the first column is cells[1].
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream in(row);
  for (std::string cell; std::getline(in, cell, '|');) cells.push_back(cell);
  return cells;  // cells[0] is what precedes the first '|'
}

// The names between backquotes, in order; text around them is ignored and a cell without any gives
// an empty list.
std::vector<std::string> Quoted(const std::string& cell) {
  static const std::regex name("`([^`]+)`");
  std::vector<std::string> names;
  for (std::sregex_iterator it(cell.begin(), cell.end(), name), end; it != end; ++it) names.push_back((*it)[1]);
  return names;
}

struct ListedSprite {
  std::string atlas, name;
  int width = 0, height = 0;
  // Stands when the size cell names no "px/unit" value.
  float pixelsPerUnit = 100;
};

struct ListedSound {
  int id = 0;
  double seconds = 0;
};

struct ArtList {
  std::vector<ListedSprite> sprites;
  std::vector<ListedSound> sounds;
};

// Walks the list line by line and keeps the current section in two variables: atlas, empty outside
// atlas sections, and inSounds. A table row is read according to the section it stands in.
ArtList ReadArtList() {
  static const std::regex atlasHeading("^## Atlas `([^`]+)`");
  static const std::regex size("^\\s*(\\d+)x(\\d+)");
  static const std::regex perUnit("(\\d+) px/unit");
  static const std::regex seconds("~([0-9.]+) s");
  ArtList list;
  std::string atlas;
  bool inSounds = false;
  for (const std::string& line : Lines(Testing::AuthoredContentDir() / "Art.md")) {
    std::smatch m;
    if (line.rfind("## ", 0) == 0) {
      // A heading of another kind clears the atlas name, so tables below it are not taken for
      // sprites.
      atlas = std::regex_search(line, m, atlasHeading) ? m[1].str() : "";
      inSounds = line.rfind("## Sounds", 0) == 0;
      continue;
    }
    const std::vector<std::string> cells = Cells(line);
    // Passes over prose and narrow tables, and makes cells[1] to cells[3] valid for the code
    // below.
    if (cells.size() < 4) continue;
    // Heading and separator rows drop out here, because their second column does not start with a
    // size such as "64x32".
    if (!atlas.empty() && std::regex_search(cells[2], m, size)) {
      ListedSprite sprite{atlas, "", std::stoi(m[1]), std::stoi(m[2])};
      // Reuses m, which is fine only because width and height have already been converted.
      if (std::regex_search(cells[2], m, perUnit)) sprite.pixelsPerUnit = std::stof(m[1]);
      // One row may name several sprites of the same size; each becomes its own entry.
      for (const std::string& name : Quoted(cells[1])) {
        sprite.name = name;
        list.sprites.push_back(sprite);
      }
    } else if (inSounds && std::regex_match(cells[1], std::regex("\\s*\\d+\\s*"))) {
      // The first column had to be a number and nothing else, which skips the heading row of the
      // sound table.
      ListedSound sound{std::stoi(cells[1])};
      // "~0.4 s" gives 0.4; without such a text the length stays 0.
      if (std::regex_search(cells[3], m, seconds)) sound.seconds = std::stod(m[1]);
      list.sounds.push_back(sound);
    }
  }
  return list;
}

// Id -> AssetName of the text SoundInfo table (column 1 the id, 3 the name).
std::map<int, std::string> SoundAssetNames() {
  std::map<int, std::string> names;
  for (const std::string& line : Lines(Testing::ContentDir() / "DataTables" / "Txt" / "SoundInfo.txt")) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> columns;
    std::stringstream in(line);
    for (std::string column; std::getline(in, column, '\t');) columns.push_back(column);
    // Shorter rows are left out, so their ids later fail as "no SoundInfo row". For an id listed
    // twice the last row counts.
    if (columns.size() > 3) names[std::stoi(columns[1])] = columns[3];
  }
  return names;
}

bool ReadIndex(const fs::path& file, Engine::AtlasIndex& index, std::string& error) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  // The false turns off exceptions, so broken JSON reaches ReadAtlasIndex as a value to refuse
  // instead of ending the test with a throw.
  const Engine::TemplateJson json = Engine::TemplateJson::parse(text.str(), nullptr, false);
  return Engine::ReadAtlasIndex(json, index, error);
}

TEST(ArtContent, EveryListedSpriteIsPackedAtItsSize) {
  const ArtList list = ReadArtList();
  // Without a lower bound, a list that was moved or reformatted would give no sprites and the loop
  // would pass without checking anything.
  ASSERT_GE(list.sprites.size(), 30u) << "the art list was not read";
  std::map<std::string, Engine::AtlasIndex> atlases;
  for (const ListedSprite& listed : list.sprites) {
    SCOPED_TRACE(listed.atlas + "/" + listed.name);
    // The index is read for the first sprite of an atlas and kept for the others.
    if (!atlases.count(listed.atlas)) {
      const fs::path file = Testing::ContentDir() / "Entity" / "Atlas" / (listed.atlas + ".atlas.json");
      ASSERT_TRUE(fs::exists(file)) << file << " is not built";
      ASSERT_TRUE(fs::exists(file.parent_path() / (listed.atlas + ".png")));
      std::string error;
      ASSERT_TRUE(ReadIndex(file, atlases[listed.atlas], error)) << error;
    }
    const Engine::AtlasIndex& index = atlases[listed.atlas];
    // Points into the map's stored index, which does not move, and stays null when no name
    // matches.
    const Engine::AtlasIndex::Entry* entry = nullptr;
    for (const auto& sprite : index.sprites) {
      if (sprite.name == listed.name) entry = &sprite;
    }
    ASSERT_NE(entry, nullptr) << "missing from the atlas";
    EXPECT_EQ(entry->rect.width, listed.width);
    EXPECT_EQ(entry->rect.height, listed.height);
    EXPECT_EQ(entry->pixelsPerUnit, listed.pixelsPerUnit);
  }
}

TEST(ArtContent, EveryListedSoundIsAClipOfAboutItsLength) {
  const ArtList list = ReadArtList();
  ASSERT_FALSE(list.sounds.empty()) << "the art list was not read";
  const std::map<int, std::string> assets = SoundAssetNames();
  for (const ListedSound& listed : list.sounds) {
    SCOPED_TRACE("sound " + std::to_string(listed.id));
    ASSERT_TRUE(assets.count(listed.id)) << "no SoundInfo row";
    const fs::path file = Testing::ContentDir() / "Sounds" / (assets.at(listed.id) + ".ogg");
    const auto length = Engine::ReadAudioLength(file.string());
    ASSERT_TRUE(length) << file << " is missing or unreadable";
    // A quarter either way plus 0.01 s: a clip listed at 2 s may last from 1.49 to 2.51 s.
    EXPECT_NEAR(*length, listed.seconds, listed.seconds * 0.25 + 0.01);
  }
}

}  // namespace
