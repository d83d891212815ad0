/*
 * Feeds each listed asset's older cache file to that asset's JSON import.
 */
#include "framework/storage/MigratorTextFile.h"

namespace framework {

VIALMIX_REGISTER_TYPE(MigratorTextFile);

bool MigratorTextFile::Load() {
    if (!storageUtility) return false;
    bool any = false;
    for (ZamrockGameData* data : datas) {
        if (!data || !storageUtility->DataFileExists(data->FileName())) continue;
        std::optional<std::string> json = storageUtility->ReadDataFileEncrypted(data->FileName(), false);
        // A file that gives no text, or no value a variable accepts, does not count as imported.
        if (json && data->UpdateAllVariablesFromJSON(*json)) any = true;
    }
    return any;
}

}  // namespace framework
