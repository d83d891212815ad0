/*
 * Holds the cloud clock that the time updater reads its time stamps from.
 */
#pragma once
// The time updater's settings, the asset named "TimeUpdaterConfig".

#include "engine/core/Asset.h"
#include "framework/systems/CloudTimeSystem.h"

namespace framework {

class TimeUpdaterConfig : public engine::Asset {
    VIALMIX_TYPE(TimeUpdaterConfig, engine::Asset)
public:
    static constexpr std::string_view ASSET_NAME = "TimeUpdaterConfig";

    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        // The quoted name is the key in the asset's data, so renaming it would detach saved
        // settings.
        v.Field("_cloudTimeSystem", cloudTimeSystem);
    }
    // Null makes TimeUpdater::GetTimestamp use the device clock.
    CloudTimeSystem* CloudTime() const { return cloudTimeSystem; }

    CloudTimeSystem* cloudTimeSystem = nullptr;
};

}  // namespace framework
