// art_gen <source root> <atlas folder>...
//
// Draws the sprites of each named atlas folder ("Entity/Atlas/MapAtlas") as
// PNG files under the source root, ready for atlas_pack. An unknown folder
// is an error, so the build's list and the drawings cannot drift apart.
#include <iostream>
#include <utility>
#include <vector>

#include "art_gen/CashAtlas.h"
#include "art_gen/ChessAtlas.h"
#include "art_gen/GameAtlas.h"
#include "art_gen/LevelUpAtlas.h"
#include "art_gen/LobbyAtlas.h"
#include "art_gen/MapAtlas.h"
#include "art_gen/RewardDialogArt.h"
#include "art_gen/SlotDigitAtlas.h"
#include "art_gen/UiAtlases.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: art_gen <source root> <atlas folder>...\n";
    return 2;
  }
  std::vector<ArtGen::AtlasArt> atlases = ArtGen::UiAtlases();
  atlases.push_back(ArtGen::MapAtlas());
  atlases.push_back(ArtGen::ChessAtlas());
  atlases.push_back(ArtGen::GameAtlas());
  atlases.push_back(ArtGen::LevelUpAtlas());
  atlases.push_back(ArtGen::LobbyAtlas());
  for (ArtGen::AtlasArt& atlas : ArtGen::CashAtlases()) atlases.push_back(std::move(atlas));
  ArtGen::AddRewardIcons(atlases);
  atlases.push_back(ArtGen::LobbyDialogAtlas());
  atlases.push_back(ArtGen::SlotDigitAtlas());
  for (int i = 2; i < argc; ++i) {
    const ArtGen::AtlasArt* found = nullptr;
    for (const auto& atlas : atlases) {
      if (atlas.folder == argv[i]) found = &atlas;
    }
    if (!found) {
      std::cerr << "art_gen: no drawings for atlas folder '" << argv[i] << "'\n";
      return 1;
    }
    std::string error;
    if (!ArtGen::WriteAtlasArt(*found, argv[1], error)) {
      std::cerr << "art_gen: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
