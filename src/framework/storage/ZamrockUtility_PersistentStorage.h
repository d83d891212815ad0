#pragma once
// File access to the save files of older versions: the persistent data folder
// itself and its "zrcache" folder. A file name that is already an absolute
// path is used unchanged; any other is joined to the folder. File names come
// from asset data (save file ids), never from outside input.
//
// Reads give nullopt when the file is missing or unreadable; enciphered reads
// give nullopt when the text does not decipher. Nothing here throws.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "framework/storage/ZamrockUtility_Encryption.h"

namespace framework {

class ZamrockUtility_PersistentStorage : public engine::Asset {
    VIALMIX_TYPE(ZamrockUtility_PersistentStorage, engine::Asset)
public:
    ZamrockUtility_PersistentStorage() = default;

    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("encryption_tool", encryption_tool);
    }

    ZamrockUtility_Encryption* encryption_tool = nullptr;

    static std::filesystem::path persistentStorage();
    static std::filesystem::path dataStorage();

    std::optional<std::string> ReadPersistentFile(std::string_view fileName) const;
    std::optional<std::string> ReadPersistentFileEncrypted(std::string_view fileName) const;
    bool PersistentFileExists(std::string_view fileName) const;
    // True when the file is gone afterwards (or was never there).
    bool DeletePersistentFile(std::string_view fileName) const;

    std::optional<std::string> ReadDataFileText(std::string_view fileName) const;
    std::optional<std::string> ReadDataFileBytes(std::string_view fileName) const;
    std::optional<std::string> ReadDataFileTextEncrypted(std::string_view fileName) const;
    std::optional<std::string> ReadDataFileEncrypted(std::string_view fileName, bool reinit) const;
    bool DataFileExists(std::string_view fileName) const;
    bool DeleteDataFile(std::string_view fileName) const;
    // Creates the folder when missing and writes the bytes whole (never half a
    // file). A failure is logged as "STORAGE file name:<name>_|_<reason>" and
    // reported as false; it never throws.
    bool WriteDataFile(std::string_view fileName, std::string_view bytes) const;

    void LogDataPath() const;
    void LogPersistentDataPath() const;

private:
    static std::filesystem::path Resolve(const std::filesystem::path& folder, std::string_view fileName);
    std::optional<std::string> Decipher(const std::optional<std::string>& text, bool reinit) const;
};

}  // namespace framework
