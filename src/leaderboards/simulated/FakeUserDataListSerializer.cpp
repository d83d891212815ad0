/*
 * Turns the leaderboard list into compact JSON text and back. Serialize appends every piece to one
 * string through the two helpers, with its member names matching those the from_json functions
 * look up; Deserialize parses the text and hands it to those functions.
 */
#include "leaderboards/simulated/FakeUserDataListSerializer.h"

#include <charconv>

namespace leaderboards {

namespace {
void AppendInt(std::string& out, int value) {
    // Sixteen characters hold any 32-bit int (the longest, -2147483648, takes 11), so to_chars
    // cannot run out of room. It writes no terminating zero, hence the append by range.
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// A JSON string: quotes, backslashes and control characters escaped, every
// other byte (UTF-8 included) as it is.
void AppendString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the test
        // below 0x20; the cast prevents that.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}
}  // namespace

std::string FakeUserDataListSerializer::Serialize(const std::shared_ptr<FakeUserDataList>& list) const {
    if (!list) return "null";
    std::string out;
    out.reserve(32 + list->usersList.size() * 96);
    out += "{\"usersList\":[";
    // A flag rather than the index decides on the comma, because a skipped null entry at the front
    // would otherwise leave a leading one.
    bool first = true;
    for (const auto& e : list->usersList) {
        if (!e) continue;
        if (!first) out += ',';
        first = false;
        out += "{\"rank\":";
        AppendInt(out, e->rank);
        out += ",\"score\":";
        AppendInt(out, e->score);
        out += ",\"name\":";
        AppendString(out, e->name);
        out += ",\"countryCode\":";
        AppendString(out, e->countryCode);
        out += ",\"avatarId\":";
        if (e->avatarId.empty()) out += "null";
        else AppendString(out, e->avatarId);
        out += ",\"isNpc\":";
        out += e->isNpc ? "true" : "false";
        out += '}';
    }
    out += "]}";
    return out;
}

std::shared_ptr<FakeUserDataList> FakeUserDataListSerializer::Deserialize(const framework::StoredText& data) const {
    // Tested before parsing, since the parser throws on empty text.
    if (!data || data->empty()) return nullptr;
    const auto j = nlohmann::ordered_json::parse(*data);
    if (j.is_null()) return nullptr;
    auto list = std::make_shared<FakeUserDataList>();
    j.get_to(*list);
    return list;
}

}  // namespace leaderboards
