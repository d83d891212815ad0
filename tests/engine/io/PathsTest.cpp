/*
 * Checks where Paths puts its data, files and cache folders, first with an explicit override and
 * then with the default taken from the environment.
 */
#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(PathsTest, OverrideAndSubfoldersAreCreated) {
    // The process id keeps parallel test runs out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("vialmix-paths-" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::Paths::SetDataFolder(root / "data");
    EXPECT_EQ(engine::Paths::DataFolder(), root / "data");
    EXPECT_EQ(engine::Paths::FilesFolder(), root / "data" / "files");
    EXPECT_EQ(engine::Paths::CacheFolder(), root / "data" / "zrcache");
    EXPECT_TRUE(fs::is_directory(root / "data" / "files"));
    EXPECT_TRUE(fs::is_directory(root / "data" / "zrcache"));

    // Default honours XDG_DATA_HOME.
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    // An empty path drops the override, so the folder is worked out from XDG_DATA_HOME again.
    engine::Paths::SetDataFolder({});
    EXPECT_EQ(engine::Paths::DataFolder(), root / "xdg" / "vialmix");
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    engine::Paths::SetDataFolder({});
    fs::remove_all(root);
}
