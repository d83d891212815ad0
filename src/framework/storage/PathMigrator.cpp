/*
 * Imports one older file per asset and records the names that succeeded, which is the list
 * FinishImport() deletes from.
 */
#include "framework/storage/PathMigrator.h"

namespace framework {

VIALMIX_REGISTER_TYPE(PathMigrator);

bool PathMigrator::Load() {
    imported_.clear();
    if (!storageUtility) return false;
    for (ZamrockGameData* data : datas) {
        if (!data || !storageUtility->PersistentFileExists(data->FileName())) continue;
        std::optional<std::string> json = storageUtility->ReadPersistentFileEncrypted(data->FileName());
        // If the second of three files does not parse, the first and third names are recorded and
        // Load() still returns true.
        if (json && data->UpdateAllVariablesFromJSON(*json)) imported_.push_back(data->FileName());
    }
    return !imported_.empty();
}

void PathMigrator::FinishImport() {
    if (storageUtility)
        for (const std::string& name : imported_) storageUtility->DeletePersistentFile(name);
    imported_.clear();
}

}  // namespace framework
