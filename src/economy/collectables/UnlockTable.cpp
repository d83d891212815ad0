/*
 * Checks rows of the skin and background tables, reads ids out of addresses and sorts addresses
 * for display. Both table checks run their rows through RowProblem, copy the good ones in their
 * original order and add an error for the others. The set of seen keys lives for one check, so
 * duplicates are found within a table, not across calls.
 */
#include "economy/collectables/UnlockTable.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace economy {

std::optional<int> UnlockTable::ParseId(std::string_view text) {
    // The digit test is needed because from_chars would accept a leading minus. "007" passes and
    // gives 7.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Catches numbers too large for an int, such as "99999999999".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

int UnlockTable::GetIntId(std::string_view address) {
    const auto slash = address.find('/');
    // A result of 0 is ambiguous: it stands for a missing slash, for text such as "4[1]" after it,
    // and for a real id of 0.
    if (slash == std::string_view::npos) return 0;
    return ParseId(address.substr(slash + 1)).value_or(0);
}

namespace {
// Why a row cannot be used; empty when it can.
std::string RowProblem(std::string_view id, int level, int coins, std::set<std::string>& seen, const std::string& key) {
    if (!UnlockTable::ParseId(id)) return "the id is not a decimal number";
    if (level < 0) return "the unlock level is negative";
    if (coins < 0) return "the price is negative";
    // Tested last because it also records the key: a row refused for another reason does not block
    // a later good row with the same address.
    if (!seen.insert(key).second) return "the address is listed twice";
    return {};
}
}  // namespace

framework::BottlesData UnlockTable::CheckBottles(const framework::BottlesData& table, std::vector<std::string>& errors) {
    framework::BottlesData good;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < table.t.size(); ++i) {
        const auto& row = table.t[i];
        const std::string_view a = row.a;
        // The id is cut off only once the prefix has matched, as substr throws when the start lies
        // past the end. A bare "Bottles/" leaves an empty id and is refused.
        std::string problem = a.substr(0, kBottlesFolder.size()) != kBottlesFolder
                                  ? "the address does not start with \"Bottles/\""
                                  : RowProblem(a.substr(kBottlesFolder.size()), row.l, row.c, seen, row.a);
        if (problem.empty())
            good.t.push_back(row);
        else
            errors.push_back("Skin table row " + std::to_string(i) + " (\"" + row.a + "\") skipped: " + problem);
    }
    return good;
}

framework::BackgroundsData UnlockTable::CheckBackgrounds(const framework::BackgroundsData& table,
                                                         std::vector<std::string>& errors) {
    framework::BackgroundsData good;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < table.d.size(); ++i) {
        const auto& row = table.d[i];
        // Duplicates are compared as text, so "7" and "07" count as two different rows.
        const std::string problem = RowProblem(row.id, row.l, row.c, seen, row.id);
        if (problem.empty())
            good.d.push_back(row);
        else
            errors.push_back("Background table row " + std::to_string(i) + " (\"" + row.id + "\") skipped: " + problem);
    }
    return good;
}

// Asked for every cell the collection's grids re-point: the list is read in
// place, not copied.
bool UnlockTable::Owns(const framework::ListVariable_String& owned, const std::string& address) {
    return owned.Contains(address);
}

std::vector<std::string> UnlockTable::SortedAddresses(std::vector<Key> keys) {
    // Pairs (0, 5), (100, 2), (0, 3) come out as (0, 3), (0, 5), (100, 2). The stable sort leaves
    // equal pairs in the order they came in.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    std::vector<std::string> out;
    for (auto& k : keys) out.push_back(std::move(k.address));
    return out;
}

}  // namespace economy
