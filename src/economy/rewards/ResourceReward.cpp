/*
 * FromData checks a row member by member and stops at the first problem, so the text it reports is
 * about one member only. Resources and collections are looked up by name in the current engine's
 * assets, which must therefore be there before rows are read.
 */
#include "economy/rewards/ResourceReward.h"

#include "engine/core/Engine.h"

namespace economy {

const char* const ResourceReward::kResourceField = "resourceItem";

std::unique_ptr<ResourceReward> ResourceReward::FromData(const nlohmann::ordered_json& row, std::string& problem) {
    if (!row.is_object()) {
        problem = "is not an object";
        return nullptr;
    }
    auto& assets = engine::Engine::Current().Assets();
    // A member that is absent and one that is not text both read as empty: a resourceItem of 5 is
    // reported as missing, and a rewardCollectionBase of 5 counts as not given.
    const auto text = [&](const char* field) {
        const auto it = row.find(field);
        return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string resourceName = text(kResourceField);
    Resource* resource = resourceName.empty() ? nullptr : assets.Find<Resource>(resourceName);
    if (!resource) {
        problem = std::string("field '") + kResourceField + "': " +
                  (resourceName.empty() ? std::string("missing") : "no resource named '" + resourceName + "'");
        return nullptr;
    }
    const auto amount = row.find("amount");
    // The JSON number must be stored as an integer: 5 passes, 5.0 does not.
    if (amount == row.end() || !amount->is_number_integer()) {
        problem = "field 'amount': missing or not a whole number";
        return nullptr;
    }
    auto reward = std::make_unique<ResourceReward>(BaseReward(resource, amount->get<int>()));
    const std::string collection = text("rewardCollectionBase");
    if (!collection.empty()) {
        reward->rewardCollectionBase = assets.Find<UI_RewardCollectionBase>(collection);
        // Leaving the collection out is allowed, but a name that matches nothing rejects the whole
        // row.
        if (!reward->rewardCollectionBase) {
            problem = "field 'rewardCollectionBase': no collection named '" + collection + "'";
            return nullptr;
        }
    }
    return reward;
}

}  // namespace economy
