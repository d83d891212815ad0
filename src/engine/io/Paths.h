#pragma once
// Where the player's data lives. The data folder is $XDG_DATA_HOME/vialmix,
// else ~/.local/share/vialmix; --data-dir and tests replace it with
// SetDataFolder. Thread-safe.

#include <filesystem>

namespace engine {

class Paths {
public:
    // The data folder; created on first use (failure to create is logged and
    // the path is still returned, so callers fail on their own write).
    static std::filesystem::path DataFolder();
    // Overrides the data folder for the rest of the process (or until called
    // again). An empty path restores the default.
    static void SetDataFolder(std::filesystem::path folder);
    // DataFolder()/"files", created on demand.
    static std::filesystem::path FilesFolder();
    // DataFolder()/"zrcache", created on demand.
    static std::filesystem::path CacheFolder();
};

}  // namespace engine
