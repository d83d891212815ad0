#pragma once
// The rules the skin and background tables share: checking a table that came
// from outside, the unlock rule, the display order and the selection's
// fallback. Pure functions over the records; main thread only where they
// take variables.
//
// A table is outside input (remote configuration, a stored copy). A row is
// good when its id is a decimal integer (a skin's address is "Bottles/" and
// the id; a background row carries the id alone), its address occurs once,
// and its level and price are not negative. A bad row is skipped with an
// error naming it; a table without a good row is refused as a whole.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/collectables/CollectableRecords.h"
#include "framework/variables/BackgroundsData.h"
#include "framework/variables/BottlesData.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/StringVariable.h"

namespace economy {

class UnlockTable {
public:
    static constexpr std::string_view kBottlesFolder = "Bottles/";
    static constexpr std::string_view kBackgroundsFolder = "Backgrounds/";

    // Only digits, at least one, fitting an int.
    static std::optional<int> ParseId(std::string_view text);
    // The id after the first "/" of an address; 0 when it is not decimal.
    static int GetIntId(std::string_view address);

    // The good rows of a table; one error per skipped row.
    static framework::BottlesData CheckBottles(const framework::BottlesData& table, std::vector<std::string>& errors);
    static framework::BackgroundsData CheckBackgrounds(const framework::BackgroundsData& table,
                                                       std::vector<std::string>& errors);

    // Free by progress: listed, free of coins, and its level below `level`.
    template <class Info>
    static bool IsUnlockedByLevel(const UnlockData<Info>& data, const std::string& address, int level) {
        const Info* info = FindUnlock(data, address);
        return info && info->level < level && info->coins == 0;
    }

    // Addresses sorted ascending by price then level (`freeFirst`) or by
    // level then price; ties keep table order.
    template <class Info>
    static std::vector<std::string> DisplayOrder(const UnlockData<Info>& data, bool freeFirst) {
        std::vector<Key> keys;
        for (const auto& [address, info] : data)
            keys.push_back({address, freeFirst ? info.coins : info.level, freeFirst ? info.level : info.coins});
        return SortedAddresses(std::move(keys));
    }

    // The first owned address in the table whose id is at least the selected
    // one's becomes the selection; none: the selection stays.
    template <class Info>
    static void SelectNext(const framework::ListVariable_String& owned, const UnlockData<Info>& data,
                           framework::StringVariable& selected) {
        const int current = GetIntId(selected.Value());
        for (const std::string& address : owned.Value()) {
            if (FindUnlock(data, address) && GetIntId(address) >= current) {
                selected.SetValue(address);
                return;
            }
        }
    }

    // Where the selection is in the table and either free by progress or
    // owned (a bought item stays selected).
    template <class Info>
    static bool SelectionValid(const framework::ListVariable_String& owned, const UnlockData<Info>& data,
                               const std::string& selected, int level) {
        return FindUnlock(data, selected) && (IsUnlockedByLevel(data, selected, level) || Owns(owned, selected));
    }

    static bool Owns(const framework::ListVariable_String& owned, const std::string& address);

    // The first row, in table order, that unlocks at `level` (its level + 1
    // is `level`); null when none.
    template <class Info>
    static const std::pair<std::string, Info>* RowAtLevel(const UnlockData<Info>& data, int level) {
        for (const auto& row : data)
            if (row.second.level + 1 == level) return &row;
        return nullptr;
    }

    // First start (the saved table is missing or has no rows): the saved
    // table becomes the good rows of `remote`, or, when it has none, of
    // `builtIn`. True on a first start.
    template <class Table, class Row, class Variable>
    static bool CaptureOnFirstStart(Variable& saved, const std::shared_ptr<Table>& remote,
                                    const std::shared_ptr<Table>& builtIn, std::vector<Row> Table::*rows,
                                    Table (*check)(const Table&, std::vector<std::string>&),
                                    std::vector<std::string>& errors) {
        const std::shared_ptr<Table> held = saved.Value();
        if (held && !((*held).*rows).empty()) return false;
        for (const std::shared_ptr<Table>& source : {remote, builtIn}) {
            if (!source) continue;
            Table good = check(*source, errors);
            if (!(good.*rows).empty()) {
                saved.SetValue(std::make_shared<Table>(std::move(good)));
                return true;
            }
        }
        errors.push_back("No usable row in the configured or built-in table of " + saved.Name() +
                         "; nothing captured");
        return true;
    }

private:
    struct Key {
        std::string address;
        int first = 0, second = 0;
    };
    static std::vector<std::string> SortedAddresses(std::vector<Key> keys);
};

}  // namespace economy
