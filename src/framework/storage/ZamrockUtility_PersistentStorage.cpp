/*
 * Reads, checks, deletes and writes files in two places: the data folder and its "zrcache"
 * subfolder. Each operation passes its name through Resolve() and then works on the resulting
 * path, so the two families differ only in the folder they hand over. Enciphered reads send the
 * file's text on to Decipher(), which relies on the linked encryption asset. The class keeps no
 * file state, so every call looks at the disk afresh.
 */
#include "framework/storage/ZamrockUtility_PersistentStorage.h"

#include <system_error>

#include "engine/core/EngineLog.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/runtime/Log.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ZamrockUtility_PersistentStorage);

std::filesystem::path ZamrockUtility_PersistentStorage::persistentStorage() { return engine::Paths::DataFolder(); }

std::filesystem::path ZamrockUtility_PersistentStorage::dataStorage() { return engine::Paths::DataFolder() / "zrcache"; }

// "main.zr" with the cache folder gives <data folder>/zrcache/main.zr, while "/tmp/main.zr" comes
// back as it is.
std::filesystem::path ZamrockUtility_PersistentStorage::Resolve(const std::filesystem::path& folder,
                                                                std::string_view fileName) {
    std::filesystem::path name(fileName);
    return name.is_absolute() ? name : folder / name;
}

namespace {
// The error_code form reports a failed lookup as false instead of throwing. A folder of that name
// is not a file either.
bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
bool Remove(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // Judged by looking again, since remove() also returns false for a file that was never there,
    // which counts as success here.
    return !IsFile(path);
}
}  // namespace

// A missing file, a missing encryption asset and undecipherable text all end as nullopt, so
// callers cannot tell them apart. Although this is const, the call may prepare the encryption
// asset and so change its state.
std::optional<std::string> ZamrockUtility_PersistentStorage::Decipher(const std::optional<std::string>& text,
                                                                      bool reinit) const {
    if (!text || !encryption_tool) return std::nullopt;
    return encryption_tool->DecryptFromString(*text, reinit);
}

std::optional<std::string> ZamrockUtility_PersistentStorage::ReadPersistentFile(std::string_view fileName) const {
    return engine::Files::ReadAll(Resolve(persistentStorage(), fileName));
}

std::optional<std::string> ZamrockUtility_PersistentStorage::ReadPersistentFileEncrypted(std::string_view fileName) const {
    return Decipher(ReadPersistentFile(fileName), false);
}

bool ZamrockUtility_PersistentStorage::PersistentFileExists(std::string_view fileName) const {
    return IsFile(Resolve(persistentStorage(), fileName));
}

bool ZamrockUtility_PersistentStorage::DeletePersistentFile(std::string_view fileName) const {
    return Remove(Resolve(persistentStorage(), fileName));
}

std::optional<std::string> ZamrockUtility_PersistentStorage::ReadDataFileText(std::string_view fileName) const {
    return engine::Files::ReadAll(Resolve(dataStorage(), fileName));
}

std::optional<std::string> ZamrockUtility_PersistentStorage::ReadDataFileBytes(std::string_view fileName) const {
    return engine::Files::ReadAll(Resolve(dataStorage(), fileName));
}

std::optional<std::string> ZamrockUtility_PersistentStorage::ReadDataFileTextEncrypted(std::string_view fileName) const {
    return Decipher(ReadDataFileText(fileName), false);
}

// Unlike ReadDataFileTextEncrypted(), this lets the caller have the key prepared anew before
// deciphering.
std::optional<std::string> ZamrockUtility_PersistentStorage::ReadDataFileEncrypted(std::string_view fileName,
                                                                                   bool reinit) const {
    return Decipher(ReadDataFileText(fileName), reinit);
}

bool ZamrockUtility_PersistentStorage::DataFileExists(std::string_view fileName) const {
    return IsFile(Resolve(dataStorage(), fileName));
}

bool ZamrockUtility_PersistentStorage::DeleteDataFile(std::string_view fileName) const {
    return Remove(Resolve(dataStorage(), fileName));
}

bool ZamrockUtility_PersistentStorage::WriteDataFile(std::string_view fileName, std::string_view bytes) const {
    std::string error;
    if (engine::Files::WriteAtomic(Resolve(dataStorage(), fileName), bytes, &error)) return true;
    Log::Warning("STORAGE file name:" + std::string(fileName) + "_|_" + error);
    // The exception object is built only to be logged; nothing is thrown, and the caller learns of
    // the failure from the return value.
    Log::Exception(std::runtime_error(error));
    return false;
}

void ZamrockUtility_PersistentStorage::LogDataPath() const { engine::LogInfo(dataStorage().string()); }

void ZamrockUtility_PersistentStorage::LogPersistentDataPath() const { engine::LogInfo(persistentStorage().string()); }

}  // namespace framework
