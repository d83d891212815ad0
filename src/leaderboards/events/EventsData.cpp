#include "leaderboards/events/EventsData.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>

#include "engine/io/Json.h"

namespace leaderboards {

namespace {

using Value = engine::Json::Value;

// Reads member `name` of `object` into `out` when present; a member of
// another kind is an error naming it.
template <class T>
void Member(const Value& object, const char* name, T& out) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    try {
        out = engine::JsonTo<T>(*found);
    } catch (const std::exception&) {
        throw std::runtime_error(std::string("\"") + name + "\" is " + found->dump());
    }
}

// The server sends big millisecond counts as numbers or as their text.
std::int64_t Milliseconds(const Value& value, const char* name) {
    try {
        if (value.is_string()) {
            const std::string text = value.get<std::string>();
            std::size_t used = 0;
            const long long n = std::stoll(text, &used);
            if (used != text.size()) throw std::invalid_argument(text);
            return n;
        }
        return engine::JsonTo<std::int64_t>(value);
    } catch (const std::exception&) {
        throw std::runtime_error(std::string("\"") + name + "\" is not a whole number: " + value.dump());
    }
}

Value ParseObject(std::string_view json, const char* what) {
    engine::Json::Result parsed = engine::Json::Parse(json);
    if (!parsed.ok) throw std::runtime_error(std::string(what) + " is not JSON: " + parsed.error);
    if (!parsed.value.is_object()) throw std::runtime_error(std::string(what) + " is not an object");
    return std::move(parsed.value);
}

CohortPlayerEntry ReadPlayer(const Value& v) {
    if (!v.is_object()) throw std::runtime_error("a player is not an object: " + v.dump());
    CohortPlayerEntry p;
    Member(v, "user", p.user);
    Member(v, "score", p.score);
    const auto data = v.find("data");
    if (data != v.end() && !data->is_null()) {
        if (!data->is_object()) throw std::runtime_error("a player's \"data\" is not an object");
        for (auto it = data->begin(); it != data->end(); ++it)
            p.data[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    }
    return p;
}

EventData ReadEvent(const Value& v) {
    if (!v.is_object()) throw std::runtime_error("an event is not an object: " + v.dump());
    EventData e;
    Member(v, "index", e.index);
    Member(v, "isActive", e.isActive);
    Member(v, "eventName", e.eventName);
    Member(v, "rewardClaimed", e.rewardClaimed);
    if (auto s = v.find("start"); s != v.end() && !s->is_null()) e.start = Milliseconds(*s, "start");
    if (auto s = v.find("end"); s != v.end() && !s->is_null()) e.end = Milliseconds(*s, "end");
    Member(v, "cohortId", e.cohortId);
    Member(v, "eventId", e.eventId);
    if (auto r = v.find("rewards"); r != v.end() && !r->is_null())
        e.rewards = r->is_string() ? r->get<std::string>() : r->dump();
    Member(v, "isJoined", e.isJoined);
    Member(v, "shouldRefresh", e.shouldRefresh);
    if (auto ps = v.find("players"); ps != v.end() && !ps->is_null()) {
        if (!ps->is_array()) throw std::runtime_error("an event's \"players\" is not a list");
        for (const Value& p : *ps) e.players.push_back(ReadPlayer(p));
    }
    return e;
}

std::map<int, int> ReadQualities(const std::string& rewards) {
    const Value doc = ParseObject(rewards, "the rewards");
    const auto list = doc.find("playersRewards");
    if (list == doc.end() || !list->is_array()) throw std::runtime_error("the rewards have no \"playersRewards\" list");
    std::map<int, int> out;
    int k = 0;
    for (const Value& entry : *list) {
        if (!entry.is_object()) throw std::runtime_error("a player reward is not an object");
        int quality = 0;
        Member(entry, "rewardQuality", quality);
        out[k++] = quality;
    }
    return out;
}

bool Guard(std::string& error, const auto& work) {
    try {
        work();
        error.clear();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

void CheckIndex(const std::vector<EventData>& events, int eventIndex) {
    if (eventIndex < 0 || static_cast<std::size_t>(eventIndex) >= events.size())
        throw std::runtime_error("no event " + std::to_string(eventIndex) + " (" + std::to_string(events.size()) +
                                 " known)");
}

}  // namespace

bool EventsData::DeserializeGetActiveEventData(std::string_view json, std::string& error) {
    return Guard(error, [&] {
        const Value doc = ParseObject(json, "the active events");
        std::int64_t newNow = 0;
        if (auto n = doc.find("now"); n != doc.end() && !n->is_null()) newNow = Milliseconds(*n, "now");
        std::vector<EventData> events;
        if (auto list = doc.find("eventsData"); list != doc.end() && !list->is_null()) {
            if (!list->is_array()) throw std::runtime_error("\"eventsData\" is not a list");
            for (const Value& e : *list) events.push_back(ReadEvent(e));
        }
        std::stable_sort(events.begin(), events.end(),
                         [](const EventData& a, const EventData& b) { return a.index < b.index; });
        for (EventData& e : events)
            if (e.isJoined || !e.isActive) e.rewardsQuality = ReadQualities(e.rewards);
        now = newNow;
        eventsData = std::move(events);
    });
}

bool EventsData::DeserializeRewardsData(int eventIndex, std::string& error) {
    return Guard(error, [&] {
        CheckIndex(eventsData, eventIndex);
        EventData& e = eventsData[static_cast<std::size_t>(eventIndex)];
        e.rewardsQuality = ReadQualities(e.rewards);
    });
}

bool EventsData::DeserializeJoinEventData(std::string_view json, int eventIndex, std::string& error) {
    return Guard(error, [&] {
        CheckIndex(eventsData, eventIndex);
        const Value doc = ParseObject(json, "the join answer");
        int cohortId = 0;
        Member(doc, "cohortId", cohortId);
        const auto r = doc.find("rewards");
        if (r == doc.end() || !r->is_object()) throw std::runtime_error("the join answer has no \"rewards\" object");
        const std::string rewards = r->dump();
        std::map<int, int> qualities = ReadQualities(rewards);
        EventData& e = eventsData[static_cast<std::size_t>(eventIndex)];
        e.cohortId = cohortId;
        e.rewards = rewards;
        e.rewardsQuality = std::move(qualities);
    });
}

bool EventsData::DeserializeCohortData(std::string_view json, int eventIndex, std::string& error) {
    return Guard(error, [&] {
        CheckIndex(eventsData, eventIndex);
        engine::Json::Result parsed = engine::Json::Parse(json);
        if (!parsed.ok) throw std::runtime_error("the cohort is not JSON: " + parsed.error);
        const Value* list = &parsed.value;
        if (parsed.value.is_object()) {
            const auto found = parsed.value.find("players");
            if (found == parsed.value.end()) throw std::runtime_error("the cohort has no \"players\" list");
            list = &*found;
        }
        if (!list->is_array()) throw std::runtime_error("the cohort's players are not a list");
        std::vector<CohortPlayerEntry> players;
        for (const Value& p : *list) players.push_back(ReadPlayer(p));
        eventsData[static_cast<std::size_t>(eventIndex)].players = std::move(players);
    });
}

}  // namespace leaderboards
