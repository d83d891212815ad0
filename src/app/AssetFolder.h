#pragma once
// The game's assets folder, one folder for everything the game reads that is
// not the player's:
//   data/                        the data assets (services, variables, events, screens)
//   remote_config.json           the remote-configuration stand-in's default document
//   GameConfig_Encryption.json   the level set's key
//   levels.txt                   the enciphered level set (made by the build)
//   sprites/, sprites/sprites.json, sounds/   the art and its table (made by the build)
//   addressables.json, remote/   the downloadable content's catalogue and files (made by the build)
// The build tree's assets/ is such a folder: the tools write what they make
// there and the build links in every entry of the source assets/.

#include <filesystem>

namespace app {

struct AssetFolder {
    std::filesystem::path root;

    // The build tree's assets folder, the default.
    static AssetFolder Built() { return {std::filesystem::path(VIALMIX_BINARY_DIR) / "assets"}; }

    std::filesystem::path Data() const { return root / "data"; }
    std::filesystem::path RemoteConfig() const { return root / "remote_config.json"; }
    std::filesystem::path Encryption() const { return root / "GameConfig_Encryption.json"; }
    std::filesystem::path LevelSet() const { return root / "levels.txt"; }
    std::filesystem::path Sprites() const { return root / "sprites"; }
    std::filesystem::path SpriteTable() const { return root / "sprites" / "sprites.json"; }
    std::filesystem::path Sounds() const { return root / "sounds"; }
    // The downloadable content's catalogue (made by the build).
    std::filesystem::path Addressables() const { return root / "addressables.json"; }
    // The mediation script that --banner lays over the shipped one.
    std::filesystem::path BannerScript() const { return root / "ads" / "banner_mediation_script.json"; }
    // A path named in the data: relative ones are inside this folder.
    std::filesystem::path Resolve(const std::filesystem::path& named) const {
        return named.is_absolute() ? named : root / named;
    }
};

}  // namespace app
