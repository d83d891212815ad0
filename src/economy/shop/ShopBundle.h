#pragma once
// What a coin-shop item gives: a bundle of power-ups, awarded when the item
// is bought, each through Award with the item's id as the source, so every
// part of the bundle reports its own "resource_source".
//
// Data: "_item" (the ShopSystem_Item), "contents" (reward rows, see
// ResourceReward::FromData; a bad row is a load error naming it, and an empty
// bundle is one too: the player would pay for nothing).

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/rewards/ResourceReward.h"
#include "economy/shop/ShopSystem_Item.h"
#include "engine/core/Asset.h"

namespace economy {

class ShopBundle : public engine::Asset {
    VIALMIX_TYPE(ShopBundle, engine::Asset)
public:
    ShopBundle() = default;

    ShopSystem_Item* item = nullptr;
    std::vector<std::unique_ptr<ResourceReward>> contents;

    void Give(ShopSystem_Item* bought);

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

private:
    nlohmann::ordered_json rawContents_;
    ShopSystem_Item* subscribed_ = nullptr;
};

}  // namespace economy
