/*
 * Adapts the bottle and background unlocking managers to the small table interfaces that the win
 * screen and the level map read. A Source bundles four callbacks over one manager, and the two
 * table classes forward their interface calls to it, so nothing is cached here. Link builds the
 * tables and the getters lend raw pointers to them, which are null before Link has run or when
 * that manager was null.
 */
#include "app/scenes/CollectableTables.h"

#include <functional>
#include <string>
#include <vector>

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/BottleUnlockingManager.h"
#include "ui/map/IMapUnlockTable.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace app {

namespace {

// What the two managers have in common, read fresh on every call: their
// tables are built when the gameplay services start and change with remote
// tables.
struct Source {
    std::function<std::vector<ui::MapUnlockEntry>()> entries;
    std::function<std::string(const std::string&)> preview;
    std::function<bool()> unlockedAtCurrentLevel;
    // Fills the caller's vector instead of returning a new one.
    std::function<void(int, std::vector<ui::MapUnlockEntry>&)> entriesAt;
};

// The order list decides both the sequence and the membership: order {b, a, c} with data for a and
// b gives b, a. An address without data is skipped, and data that the order does not list is left
// out.
template <class Info>
std::vector<ui::MapUnlockEntry> InOrder(const std::vector<std::string>& order,
                                        const economy::UnlockData<Info>& data) {
    std::vector<ui::MapUnlockEntry> out;
    for (const std::string& address : order)
        for (const auto& [key, info] : data)
            if (key == address) out.push_back({key, info.level, info.coins});
    return out;
}

// InOrder's entries of one level, into storage the caller keeps.
template <class Info>
void AtLevel(const std::vector<std::string>& order, const economy::UnlockData<Info>& data, int level,
             std::vector<ui::MapUnlockEntry>& out) {
    // Clearing drops old entries but keeps the vector's capacity, so repeated queries can reuse
    // its memory.
    out.clear();
    // The level is compared before the key, so strings are compared only for entries of the
    // requested level.
    for (const std::string& address : order)
        for (const auto& [key, info] : data)
            if (info.level == level && key == address) out.push_back({key, info.level, info.coins});
}

// The callbacks capture the bare manager pointer, so the manager must outlive every table built
// from this source.
Source SkinsSource(const economy::BottleUnlockingManager* m) {
    return {[m] { return InOrder(m->BottlesOrder(), m->BottlesUnlockData()); },
            [m](const std::string& key) { return m->GetMarginPreview(key); },
            [m] { return m->HasBottleAtCurrentLevelUnlocked(); },
            [m](int level, std::vector<ui::MapUnlockEntry>& out) {
                AtLevel(m->BottlesOrder(), m->BottlesUnlockData(), level, out);
            }};
}

Source BackgroundsSource(const economy::BackgroundsUnlockingManager* m) {
    return {[m] { return InOrder(m->BackgroundsOrder(), m->BackgroundsUnlockData()); },
            [m](const std::string& key) { return m->GetPreview(key); },
            [m] { return m->HasBackgroundAtCurrentLevelUnlocked(); },
            [m](int level, std::vector<ui::MapUnlockEntry>& out) {
                AtLevel(m->BackgroundsOrder(), m->BackgroundsUnlockData(), level, out);
            }};
}

class MapTable final : public ui::IMapUnlockTable {
public:
    explicit MapTable(Source s) : s_(std::move(s)) {}
    std::vector<ui::MapUnlockEntry> Entries() const override { return s_.entries(); }
    void EntriesAt(int level, std::vector<ui::MapUnlockEntry>& out) const override { s_.entriesAt(level, out); }
    std::string Preview(const std::string& key) const override { return s_.preview(key); }

private:
    Source s_;
};

class WinTable final : public ui::IUnlockTable {
public:
    explicit WinTable(Source s) : s_(std::move(s)) {}
    std::vector<Entry> Entries() const override {
        std::vector<Entry> out;
        // The win screen's entry has no price, so the coins are dropped here.
        for (const ui::MapUnlockEntry& e : s_.entries()) out.push_back({e.key, e.level});
        return out;
    }
    bool HasUnlockedAtCurrentLevel() const override { return s_.unlockedAtCurrentLevel(); }

private:
    Source s_;
};

}  // namespace

struct CollectableTables::Views {
    std::unique_ptr<WinTable> winBottles, winBackgrounds;
    std::unique_ptr<MapTable> mapBottles, mapBackgrounds;
};

CollectableTables::CollectableTables() : views_(std::make_unique<Views>()) {}
// Defined here because destroying the unique_ptr needs the complete Views type, which the header
// only declares.
CollectableTables::~CollectableTables() = default;

// Linking again first destroys all four tables, so pointers taken from the getters earlier must be
// fetched anew. Passing null for a manager therefore also removes its previous tables.
void CollectableTables::Link(const economy::BottleUnlockingManager* skins,
                             const economy::BackgroundsUnlockingManager* backgrounds) {
    *views_ = {};
    if (skins) {
        views_->winBottles = std::make_unique<WinTable>(SkinsSource(skins));
        views_->mapBottles = std::make_unique<MapTable>(SkinsSource(skins));
    }
    if (backgrounds) {
        views_->winBackgrounds = std::make_unique<WinTable>(BackgroundsSource(backgrounds));
        views_->mapBackgrounds = std::make_unique<MapTable>(BackgroundsSource(backgrounds));
    }
}

ui::IUnlockTable* CollectableTables::WinBottles() const { return views_->winBottles.get(); }
ui::IUnlockTable* CollectableTables::WinBackgrounds() const { return views_->winBackgrounds.get(); }
const ui::IMapUnlockTable* CollectableTables::MapBottles() const { return views_->mapBottles.get(); }
const ui::IMapUnlockTable* CollectableTables::MapBackgrounds() const { return views_->mapBackgrounds.get(); }

VIALMIX_REGISTER_TYPE(CollectableTables);

}  // namespace app
