#pragma once
// The attribution service's configuration ("GameConfig_Attribution"): the
// attribution event token sent at a given count of ad clicks.
//
// Data: "adjustClickEvents": {"<click count>": "<token>", ...}. A key that is
// not a whole number, or a token that is not a text, is a load error naming
// the entry.

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"

namespace monetization {

class ZamrockGameConfig_Attribution : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_Attribution, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    // The token for this click count, when there is one.
    std::optional<std::string> ClickEventToken(int clicks) const;

    std::map<int, std::string> adjustClickEvents;

private:
    nlohmann::ordered_json raw_;
};

}  // namespace monetization
