/*
 * Resolves the data folder and its subfolders, creating them whenever they are asked for. An
 * override set through SetDataFolder wins over the environment, and pathLock guards that one piece
 * of shared state.
 */
#include "engine/io/Paths.h"

#include "engine/core/EngineLog.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

std::mutex pathLock;
std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

// Evaluated again on each call without an override, so it follows the environment and, in the last
// fallback, the current directory. An empty variable counts as unset.
std::filesystem::path DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vialmix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vialmix";
    return std::filesystem::current_path() / "vialmix-data";
}

std::filesystem::path Ensure(std::filesystem::path folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) LogError("Cannot create folder " + folder.string() + ": " + error.message());
    return folder;
}

}  // namespace

std::filesystem::path Paths::DataFolder() {
    std::filesystem::path folder;
    {
        // Held only while the path is copied; creating folders on disk happens after the lock is
        // released.
        std::lock_guard guard(pathLock);
        folder = Override().empty() ? DefaultFolder() : Override();
    }
    return Ensure(std::move(folder));
}

void Paths::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard guard(pathLock);
    Override() = std::move(folder);
}

std::filesystem::path Paths::FilesFolder() { return Ensure(DataFolder() / "files"); }
std::filesystem::path Paths::CacheFolder() { return Ensure(DataFolder() / "zrcache"); }

}  // namespace engine
