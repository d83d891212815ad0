/*
 * Compares leaderboard entries, reads them and their list from JSON, and makes deep copies of the
 * list. The list reader creates one shared entry per element and leaves its members to the entry
 * reader.
 */
#include "leaderboards/simulated/FakeUserData.h"

#include "leaderboards/simulated/FakeUserDataList.h"

#include <stdexcept>

namespace leaderboards {

namespace {
int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

template <class T>
void ReadIfPresent(const nlohmann::ordered_json& j, const char* key, T& into) {
    // An absent or null member leaves the target as it was, so a stored null avatarId stays an
    // empty string; a value of the wrong type throws.
    if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(into);
}
}  // namespace

int FakeUserData::CompareTo(const FakeUserData* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    // Score 10 against 20 gives -1; with equal scores, rank 3 against rank 1 gives 1.
    const int byScore = Compare(score, other->score);
    return byScore != 0 ? byScore : Compare(rank, other->rank);
}

void from_json(const nlohmann::ordered_json& j, FakeUserData& d) {
    // Needed because find on a value that is not an object just reports nothing found, and a stray
    // number would become a default entry.
    if (!j.is_object()) throw std::invalid_argument("a leaderboard entry is not a JSON object");
    ReadIfPresent(j, "rank", d.rank);
    ReadIfPresent(j, "score", d.score);
    ReadIfPresent(j, "name", d.name);
    ReadIfPresent(j, "countryCode", d.countryCode);
    ReadIfPresent(j, "avatarId", d.avatarId);
    ReadIfPresent(j, "isNpc", d.isNpc);
}

FakeUserDataList::FakeUserDataList(const FakeUserDataList& other) { *this = other; }

FakeUserDataList& FakeUserDataList::operator=(const FakeUserDataList& other) {
    if (this == &other) return *this;
    // Built aside and moved in at the end, so a throw while copying leaves the old list whole.
    std::vector<std::shared_ptr<FakeUserData>> copies;
    copies.reserve(other.usersList.size());
    for (const auto& entry : other.usersList) {
        if (!entry) continue;
        auto copy = std::make_shared<FakeUserData>(*entry);
        // The entry's copy constructor leaves avatarId out, so it is set by hand here.
        copy->avatarId = entry->avatarId;
        copies.push_back(std::move(copy));
    }
    usersList = std::move(copies);
    return *this;
}

void from_json(const nlohmann::ordered_json& j, FakeUserDataList& list) {
    list.usersList.clear();
    const auto it = j.find("usersList");
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) throw std::invalid_argument("usersList is not a JSON array");
    for (const auto& e : *it) {
        if (e.is_null()) continue;
        auto entry = std::make_shared<FakeUserData>();
        e.get_to(*entry);
        list.usersList.push_back(std::move(entry));
    }
}

}  // namespace leaderboards
