/*
 * Turns a JSON document into a MediationScript, field by field, over defaults or a given base. The
 * small readers leave their target alone when a field is absent and throw FieldError when it has
 * the wrong form. Read catches that error per section and per unit, logs it and goes on, so one
 * bad part does not stop the others. ReadFile adds opening and parsing, and gives nullopt when
 * either fails.
 */
#include "platform/MediationScript.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/EngineLog.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// A field that is there but not of its form names itself in the error.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Absent and null differ here: an absent field keeps what `out` holds, while null is present
// without being a boolean and throws.
void ReadBool(const Json& o, const char* field, bool& out) {
    const auto it = o.find(field);
    if (it == o.end()) return;
    if (!it->is_boolean()) throw FieldError(field);
    out = it->get<bool>();
}

// Also used for revenue, since the rule is the same: a finite number, zero or more.
void ReadSeconds(const Json& o, const char* field, double& out) {
    const auto it = o.find(field);
    if (it == o.end()) return;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0) throw FieldError(field);
    out = it->get<double>();
}

void ReadText(const Json& o, const char* field, std::string& out) {
    const auto it = o.find(field);
    if (it == o.end()) return;
    if (!it->is_string()) throw FieldError(field);
    out = it->get<std::string>();
}

// Starts from the UnitScript defaults, not from a base unit. The first field that does not read
// throws away the whole unit.
UnitScript ReadUnit(const Json& o) {
    if (!o.is_object()) throw FieldError("(the unit's entry is not an object)");
    UnitScript unit;
    ReadBool(o, "fill", unit.fill);
    ReadSeconds(o, "latency", unit.latency);
    ReadBool(o, "never_answers", unit.neverAnswers);
    ReadSeconds(o, "revenue", unit.revenue);
    ReadBool(o, "display_fails", unit.displayFails);
    ReadSeconds(o, "show_seconds", unit.showSeconds);
    // Three cases: absent keeps the default of 3.0, null means no reward, and a number such as 1.5
    // replaces the default. Null is tested first because ReadSeconds would throw on it.
    if (const auto it = o.find("reward_after"); it != o.end() && it->is_null()) {
        unit.rewardAfter.reset();
    } else if (it != o.end()) {
        double after = 0.0;
        ReadSeconds(o, "reward_after", after);
        unit.rewardAfter = after;
    }
    if (const auto it = o.find("responses"); it != o.end()) {
        if (!it->is_array()) throw FieldError("responses");
        for (const Json& line : *it) {
            // An entry of the wrong form fails the whole unit rather than being skipped, as the
            // position of a response counts: the last one is the winner.
            if (!line.is_object()) throw FieldError("responses");
            ScriptedResponse response;
            ReadText(line, "network", response.network);
            ReadText(line, "placement_id", response.placementId);
            ReadSeconds(line, "latency", response.latency);
            unit.responses.push_back(std::move(response));
        }
    }
    return unit;
}

}  // namespace

// Looks up without inserting, so asking for an unknown unit leaves the map as it was.
UnitScript MediationScript::For(const std::string& unitId) const {
    const auto it = units.find(unitId);
    return it == units.end() ? UnitScript{} : it->second;
}

MediationScript MediationScript::Read(const Json& document, const std::string& file) {
    return Read(MediationScript{}, document, file);
}

MediationScript MediationScript::Read(MediationScript base, const Json& document, const std::string& file) {
    // Sections the document leaves out keep the base's values. If the base has units A and B and
    // the document gives B as {"fill": false}, A stays and B is built anew, with latency 1.0
    // whatever the base had.
    MediationScript script = std::move(base);
    const auto complain = [&file](const std::string& where, const std::string& field) {
        engine::LogError(file + ": mediation script: " + where + ": field \"" + field + "\" does not read");
    };
    if (!document.is_object()) {
        engine::LogError(file + ": mediation script: not a JSON object; every unit answers as by default");
        return script;
    }
    if (const auto it = document.find("initialized"); it != document.end()) {
        try {
            if (!it->is_object()) throw FieldError("initialized");
            // Fields are written straight into the script in order, so a good latency stays set
            // even when "answers" then throws.
            ReadSeconds(*it, "latency", script.initializedLatency);
            ReadBool(*it, "answers", script.initializedAnswers);
        } catch (const FieldError& e) {
            complain("initialized", e.what());
        }
    }
    if (const auto it = document.find("units"); it != document.end() && it->is_object()) {
        for (const auto& [id, entry] : it->items()) {
            try {
                script.units[id] = ReadUnit(entry);
            } catch (const FieldError& e) {
                complain("unit " + id, e.what());
                // The default unit fills, so fill is turned off to make the broken entry visible
                // as no fill. This also replaces a base unit of the same id.
                UnitScript broken;
                broken.fill = false;
                script.units[id] = broken;
            }
        }
    } else if (it != document.end()) {
        complain("units", "units");
    }
    if (const auto it = document.find("header_bidding"); it != document.end()) {
        try {
            if (!it->is_object()) throw FieldError("header_bidding");
            // As with "initialized", a latency that reads is kept when "error" does not.
            ReadSeconds(*it, "latency", script.bidLatency);
            ReadText(*it, "error", script.bidError);
        } catch (const FieldError& e) {
            complain("header_bidding", e.what());
        }
    }
    if (const auto it = document.find("banners"); it != document.end()) {
        try {
            if (!it->is_object()) throw FieldError("banners");
            ReadBool(*it, "fill", script.bannersFill);
            ReadSeconds(*it, "refresh_seconds", script.bannerRefreshSeconds);
        } catch (const FieldError& e) {
            complain("banners", e.what());
        }
    }
    return script;
}

std::optional<MediationScript> MediationScript::ReadFile(const std::string& path) {
    return ReadFile(MediationScript{}, path);
}

std::optional<MediationScript> MediationScript::ReadFile(MediationScript base, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::LogError(path + ": mediation script cannot be opened");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves the text empty; the parse below then throws and the result is nullopt.
    text << in.rdbuf();
    try {
        // JSON that parses but is not an object is not a failure here: Read logs it and the base
        // comes back unchanged.
        return Read(std::move(base), Json::parse(text.str()), path);
    } catch (const Json::exception& e) {
        engine::LogError(path + ": mediation script is not JSON: " + e.what());
        return std::nullopt;
    }
}

}  // namespace platform
