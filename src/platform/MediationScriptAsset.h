#pragma once
// The shipped script of the mediation and header-bidding stand-ins
// (assets/data/ads/mediation_script.json, the form MediationScript reads).
// Once loaded it hands the script to both stand-ins, unless the player's data
// folder holds a "mediation_script.json", which then replaces it whole.

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"

namespace platform {

class MediationScriptAsset : public engine::Asset {
    VIALMIX_TYPE(MediationScriptAsset, engine::Asset)
public:
    // Data: "initialized", "units", "header_bidding", "banners".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Apply(); }
    void Apply() const;

    nlohmann::ordered_json initialized;
    nlohmann::ordered_json units;
    nlohmann::ordered_json headerBidding;
    nlohmann::ordered_json banners;
};

}  // namespace platform
