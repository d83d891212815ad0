#pragma once
// What the map's unlock items read of a collectables table (bottle skins or
// backgrounds): its entries in enumeration order and the preview sprite of
// one. The collectables live above the screens, so the scene wires an
// adapter over their unlocking manager.

#include <string>
#include <vector>

namespace ui {

struct MapUnlockEntry {
    std::string key;  // the unlock's address
    int level = 0;
    int coins = 0;    // 0: free with reaching the level
};

class IMapUnlockTable {
public:
    virtual ~IMapUnlockTable() = default;
    virtual std::vector<MapUnlockEntry> Entries() const = 0;
    // The entries of one level, in enumeration order, into `out` (cleared
    // first, its storage reused). Lines re-index their items while the map
    // scrolls, so a table that can should do this without building the
    // whole list; this one filters Entries().
    virtual void EntriesAt(int level, std::vector<MapUnlockEntry>& out) const {
        out.clear();
        for (MapUnlockEntry& e : Entries())
            if (e.level == level) out.push_back(std::move(e));
    }
    // The sprite the map shows for the entry (a preview or a margin preview).
    virtual std::string Preview(const std::string& key) const = 0;
};

}  // namespace ui
