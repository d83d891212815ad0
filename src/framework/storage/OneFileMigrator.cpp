/*
 * Imports one older file and notes the success in imported_, without which FinishImport() deletes
 * nothing.
 */
#include "framework/storage/OneFileMigrator.h"

namespace framework {

VIALMIX_REGISTER_TYPE(OneFileMigrator);

bool OneFileMigrator::Load() {
    // Reset first, so a failed repeat cannot leave an earlier success standing and let
    // FinishImport() delete the file.
    imported_ = false;
    if (!storageUtility || !oneFileData || !storageUtility->PersistentFileExists(fileName)) return false;
    std::optional<std::string> json = storageUtility->ReadPersistentFileEncrypted(fileName);
    imported_ = json && oneFileData->UpdateAllVariablesFromJSON(*json);
    return imported_;
}

void OneFileMigrator::FinishImport() {
    if (imported_ && storageUtility) storageUtility->DeletePersistentFile(fileName);
    imported_ = false;
}

}  // namespace framework
