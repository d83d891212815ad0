/*
 * Both lookups go through Instance, which finds the registry and makes sure its cache is built
 * before they read it. Loading reports duplicate names, while the cache just keeps the first item
 * of each name.
 */
#include "economy/rewards/Items.h"

#include <set>

#include "engine/core/Engine.h"

namespace economy {

VIALMIX_REGISTER_TYPE(Item);
VIALMIX_REGISTER_TYPE(Items);

void Item::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("variable", variable);
    v.Field("rewardCollectionBase", rewardCollectionBase);
    v.Field("itemName", itemName);
}

Items* Items::Instance() {
    static engine::Handle<Items> kept;
    // An empty handle means nothing was found yet or the registry is gone, so the search is made
    // again on the next call.
    if (!kept) kept = engine::Engine::Current().Assets().Find<Items>(kItemsAssetName);
    Items* registry = kept.Get();
    if (registry && !registry->cache_.built) registry->BuildCache();
    return registry;
}

void Items::BuildCache() {
    cache_ = {};
    for (Item* item : items) {
        // Null entries and later items with a name already cached are skipped, so order and byName
        // hold the same items.
        if (!item || cache_.byName.contains(item->itemName)) continue;
        cache_.order.push_back(item);
        cache_.byName.emplace(item->itemName, item);
    }
    cache_.built = true;
}

Item* Items::GetItem(std::string_view key) {
    if (key.empty()) return nullptr;
    Items* registry = Instance();
    if (!registry) return nullptr;
    // The map is keyed by std::string and has no lookup by string_view, hence the copy.
    const auto it = registry->cache_.byName.find(std::string(key));
    return it == registry->cache_.byName.end() ? nullptr : it->second;
}

std::string Items::GetItemKey(const Resource* resource) {
    if (!resource) return {};
    Items* registry = Instance();
    if (!registry) return {};
    // Walks the ordered list, not the map, whose iteration order is unspecified: when two items
    // fill one resource, the earlier in the data wins.
    for (const Item* item : registry->cache_.order)
        if (item->variable == resource) return item->itemName;
    return {};
}

void Items::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_items", items);
}

void Items::OnLoaded() {
    std::set<std::string> seen;
    for (const Item* item : items)
        if (item && !seen.insert(item->itemName).second)
            ReportLoadError("_items", "two items are named '" + item->itemName + "'");
}

}  // namespace economy
