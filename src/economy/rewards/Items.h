#pragma once
// The item registry: the asset "Items", found on first use and kept, with its
// items cached by name in data order. Later lookups use that cache unchanged.
// A new engine (tests) holds a new registry; the kept one is dropped with the
// engine that made it.
//
// Data: "_items" lists Item asset names; two items with one name are a load
// error naming the field and the name.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "economy/rewards/Item.h"
#include "engine/core/Asset.h"

namespace economy {

inline constexpr const char* kItemsAssetName = "Items";

class Items : public engine::Asset {
    VIALMIX_TYPE(Items, engine::Asset)
public:
    Items() = default;

    std::vector<Item*> items;

    // None for an empty key, a name not registered, or no registry.
    static Item* GetItem(std::string_view key);
    // The name of the first cached item filling `resource`; empty for none.
    static std::string GetItemKey(const Resource* resource);

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

private:
    static Items* Instance();
    void BuildCache();

    struct Cache {
        bool built = false;
        std::vector<Item*> order;
        std::unordered_map<std::string, Item*> byName;
    } cache_;
};

}  // namespace economy
