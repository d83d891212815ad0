#pragma once
// The key-value save-file library older versions wrote "files/<id>.zr" with.
// Its own file format is not ours to read, so the game only asks, once, on the
// first start with this version: is there a file, does it hold a key, and the
// text under a key. The stand-in installed by default reports no file; tests
// install a double that serves key/value pairs.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

// The settings the older file was written with. The password is a secret:
// never log it.
struct SaveFileSettings {
    std::string path;  // relative to the persistent data folder
    std::string password;
};

class SaveFileLibrary {
public:
    virtual ~SaveFileLibrary() = default;

    virtual bool FileExists(const SaveFileSettings& settings) const = 0;
    virtual bool KeyExists(std::string_view key, const SaveFileSettings& settings) const = 0;
    // The text under `key`. May throw on a damaged entry; callers contain it.
    virtual std::optional<std::string> Load(std::string_view key, const SaveFileSettings& settings) const = 0;

    // The library in use (the stand-in unless replaced).
    static SaveFileLibrary& Current();
    // Replaces it; null restores the stand-in.
    static void Install(std::shared_ptr<SaveFileLibrary> library);
};

}  // namespace framework
