/*
 * Binds a vibration's settings to their data keys, while Play and Stop log one shared warning and
 * use none of those settings, so changing the values has no effect on either call.
 */
#include "monetization/audio/HapticData.h"

#include "framework/runtime/Log.h"
#include "monetization/audio/HapticSystem.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(HapticData);

void HapticData::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_hapticSystem", hapticSystem);
    v.Field("_hapticDataType", hapticDataType);
    v.Field("_presetType", presetType);
    v.Field("_intensity", intensity);
    v.Field("_sharpness", sharpness);
    v.Field("_duration", duration);
}

void HapticData::Play() const { framework::Log::Warning(NOT_ENABLED_WARNING); }
void HapticData::Stop() const { framework::Log::Warning(NOT_ENABLED_WARNING); }

}  // namespace monetization
