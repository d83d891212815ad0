/*
 * Binds the haptics switch to its data key and reports the service ready as soon as the base
 * initialization returns.
 */
#include "monetization/audio/HapticSystem.h"

#include "framework/runtime/ActionExtensions.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(HapticSystem);

void HapticSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_hapticVariable", hapticVariable);
}

void HapticSystem::Initialize() {
    ZamrockSystem::Initialize();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

}  // namespace monetization
