#pragma once
// The generator's products. Each writes into an existing folder and
// returns false with `error` naming the file it could not write.

#include <string>
#include <utility>
#include <vector>

namespace art {

// Every sprite PNG plus sprites.json (sizes, pivots, nine-slice borders and
// the bottle's interior geometry) into `folder`.
bool WriteSprites(const std::string& folder, std::string& error);
// Short effects and the three looping music tracks as 16-bit mono WAV files
// into `folder`.
bool WriteSounds(const std::string& folder, std::string& error);
// The content catalogue (OUTPUT/addressables.json) and the remote content's
// files (OUTPUT/remote/), from the sprites already written in OUTPUT/sprites.
bool WriteContent(const std::string& outFolder, std::string& error);
// The skins drawn (ids 1 to kSkinCount; skin 1 is the plain bottle).
inline constexpr int kSkinCount = 8;
// Each background's (board picture, home picture) sprite names, background 1 first.
std::vector<std::pair<std::string, std::string>> BackgroundSprites();
// The twelve liquid colours as JSON for the game's palette asset.
bool WritePalette(const std::string& file, std::string& error);

}  // namespace art
