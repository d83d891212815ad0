/*
 * Builds one script, from the copy in the data folder or else from the asset's own four fields,
 * and hands it to both AdMediation and HeaderBidding.
 */
#include "platform/MediationScriptAsset.h"

#include <filesystem>

#include "engine/io/Paths.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"

namespace platform {

VIALMIX_REGISTER_TYPE(MediationScriptAsset);

void MediationScriptAsset::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("initialized", initialized);
    v.Field("units", units);
    v.Field("header_bidding", headerBidding);
    v.Field("banners", banners);
}

void MediationScriptAsset::Apply() const {
    std::optional<MediationScript> script;
    std::error_code ec;
    const auto copy = engine::Paths::DataFolder() / MediationScript::kFileName;
    // The error_code form reports a missing or unreachable path as false instead of throwing. If
    // ReadFile then gives nullopt, the asset's fields are used.
    if (std::filesystem::is_regular_file(copy, ec)) script = MediationScript::ReadFile(copy.string());
    if (!script) {
        nlohmann::ordered_json document = nlohmann::ordered_json::object();
        // A null section is left out, because MediationScript::Read would log a present null as a
        // field that does not read.
        if (!initialized.is_null()) document["initialized"] = initialized;
        if (!units.is_null()) document["units"] = units;
        if (!headerBidding.is_null()) document["header_bidding"] = headerBidding;
        if (!banners.is_null()) document["banners"] = banners;
        script = MediationScript::Read(document, "ads/mediation_script.json (" + Name() + ")");
    }
    AdMediation::Instance().SetScript(*script);
    HeaderBidding::Instance().SetScript(*script);
}

}  // namespace platform
