/*
 * Holds the list of bought item ids and mirrors it into a stored string. Loading drops unusable
 * items and subscribes to the rest; a purchase then arrives at OnItemBought, which appends the id,
 * rewrites the whole string and asks for a save. Initialize replaces the list in memory with what
 * the string holds.
 */
#include "economy/shop/ShopSystem.h"

#include <algorithm>

#include "framework/runtime/ActionExtensions.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ShopSystem);

namespace {
using ItemListener = framework::Listener<ShopSystem_Item*>;
}  // namespace

void ShopSystem::Initialize() {
    Base::Initialize();
    purchasedItems.clear();
    // Nothing stored means nothing bought, not one empty id.
    if (purchasedIds && !purchasedIds->Value().empty()) Deserialize(purchasedIds->Value());
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void ShopSystem::Reset() {
    Base::Reset();
    purchasedItems.clear();
}

void ShopSystem::Enable() {
    // subscribed_ doubles as the enabled flag: while it holds an item, a repeated call changes
    // nothing.
    if (!subscribed_.empty()) return;
    for (ShopSystem_Item* item : shopItems) {
        if (!item) continue;
        item->onItemBought += ItemListener::Bind(this, &ShopSystem::OnItemBought);
        subscribed_.push_back(item);
    }
}

void ShopSystem::Disable() {
    // Walks subscribed_ rather than shopItems, which is public and may have changed since Enable,
    // so listeners come off the same items they were put on.
    for (ShopSystem_Item* item : subscribed_) item->onItemBought -= ItemListener::Bind(this, &ShopSystem::OnItemBought);
    subscribed_.clear();
}

void ShopSystem::OnItemBought(ShopSystem_Item* item) {
    if (!item || IsBought(item->Id)) return;
    purchasedItems.push_back(item->Id);
    if (purchasedIds) purchasedIds->SetValue(Serialize());
    if (gameData) gameData->SetForSave();
}

bool ShopSystem::IsBought(std::string_view id) const {
    return std::find(purchasedItems.begin(), purchasedItems.end(), id) != purchasedItems.end();
}

std::string ShopSystem::Serialize() const {
    std::string out;
    for (std::size_t i = 0; i < purchasedItems.size(); ++i) {
        if (i) out += ',';
        out += purchasedItems[i];
    }
    return out;
}

void ShopSystem::Deserialize(std::string_view text) {
    purchasedItems.clear();
    std::size_t start = 0;
    while (true) {
        // For "a,b" the first pass takes "a" and moves start to 2; the second finds no comma,
        // takes "b" and stops. A trailing comma adds an empty last id.
        const std::size_t comma = text.find(',', start);
        purchasedItems.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

void ShopSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("shopItems", shopItems);
    v.Field("_purchasedIds", purchasedIds);
    v.Field("_gameData", gameData);
}

void ShopSystem::OnLoaded() {
    // Reporting comes before the erase, which drops the pointers the message needs. Null entries
    // are removed without a report.
    for (ShopSystem_Item* item : shopItems)
        if (item && item->Id.find(',') != std::string::npos)
            ReportLoadError("shopItems", item->Name() + ": the id \"" + item->Id +
                                             "\" holds a \",\", which the saved list of bought ids cannot keep apart");
    shopItems.erase(std::remove_if(shopItems.begin(), shopItems.end(),
                                   [](ShopSystem_Item* item) { return !item || item->Id.find(',') != std::string::npos; }),
                    shopItems.end());
    // Subscribing comes last, so the items just removed get no listener.
    Enable();
}

}  // namespace economy
