/*
 * Looks the marker up in the preference store on every call, so nothing is cached between checks.
 */
#include "framework/storage/Condition_Migration.h"

#include "engine/io/PreferenceStore.h"

namespace framework {

VIALMIX_REGISTER_TYPE(Condition_Migration);

bool Condition_Migration::IsValid() const { return engine::PreferenceStore::Instance().Has(LEGACY_MARKER_KEY); }

}  // namespace framework
