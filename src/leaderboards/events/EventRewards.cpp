#include "leaderboards/events/EventRewards.h"

#include <exception>

#include "engine/io/Json.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(EventRewards);

void EventRewards::Fields(engine::FieldVisitor& v) {
    Asset::Fields(v);
    v.Field("playersRewards", raw_);
}

void EventRewards::OnLoaded() {
    if (raw_.is_null()) return;
    playersRewards.clear();
    if (!raw_.is_array()) return ReportLoadError("playersRewards", "is not a list");
    for (const auto& entry : raw_) {
        try {
            PlayerRewards r;
            if (!entry.is_object()) throw std::runtime_error("an entry is not an object");
            if (auto q = entry.find("rewardQuality"); q != entry.end()) r.rewardQuality = engine::JsonTo<int>(*q);
            if (auto t = entry.find("lootTable"); t != entry.end()) r.lootTable = t->get<economy::LootTable>();
            playersRewards.push_back(std::move(r));
        } catch (const std::exception& e) {
            ReportLoadError("playersRewards", e.what());
        }
    }
}

}  // namespace leaderboards
