#pragma once
// The cohort events' settings (asset "GameConfig_Events"): the events
// backend's address and the reward box sprite of each reward quality, keyed
// by quality + 1 ({"1": "event_box_common", ...} in the data).

#include <map>
#include <optional>
#include <string>

#include "engine/core/Asset.h"

namespace leaderboards {

class ZamrockGameConfig_Events : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_Events, engine::Asset)
public:
    static constexpr const char* ASSET_NAME = "GameConfig_Events";

    ZamrockGameConfig_Events() = default;
    explicit ZamrockGameConfig_Events(std::string name) : engine::Asset(std::move(name)) {}

    // Data: "endPoint", "rewardsSprites".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    // The box sprite of reward `quality`; none when the table has no sprite for it.
    std::optional<std::string> RewardSprite(int quality) const;

    std::string endPoint;
    std::map<int, std::string> rewardsSprites;

private:
    nlohmann::ordered_json raw_;
};

}  // namespace leaderboards
