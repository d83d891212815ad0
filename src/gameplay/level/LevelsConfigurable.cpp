/*
 * Keeps a set of override levels in step with a remote config value. Enable reads the value at
 * once and subscribes Sync to onFetch for later reads. Sync gets the text, and SyncText parses it
 * and, when that works, replaces the stored value.
 */
#include "gameplay/level/LevelsConfigurable.h"

#include <stdexcept>

#include "engine/core/EngineLog.h"
#include "platform/RemoteConfigClient.h"

namespace gameplay {

void to_json(nlohmann::ordered_json& j, const OverwroteLevels& levels) {
    auto list = nlohmann::ordered_json::array();
    for (const OverwroteLevel& o : levels.overwroteLevels) {
        nlohmann::ordered_json e = nlohmann::ordered_json::object();
        e["Level"] = o.Level;
        e["Seed"] = o.Seed;
        // Unset bottles become null, which keeps them distinct from an empty list.
        e["Bottles"] = o.Bottles ? nlohmann::ordered_json(*o.Bottles) : nlohmann::ordered_json(nullptr);
        list.push_back(std::move(e));
    }
    j = nlohmann::ordered_json::object();
    j["overwroteLevels"] = std::move(list);
}

// Goes back through text so that this JSON meets the same Parse rules as the remote value. On
// error it throws before levels is touched.
void from_json(const nlohmann::ordered_json& j, OverwroteLevels& levels) {
    std::string error;
    auto parsed = OverwroteLevels::Parse(j.dump(), &error);
    if (!parsed) throw std::invalid_argument(error);
    levels = std::move(*parsed);
}

void LevelsConfigurable::Enable() {
    // Runs even when already subscribed, so enabling again also refreshes the value.
    Sync(true);
    if (subscribed_ == onFetch) return;
    Disable();
    if (onFetch) {
        onFetch->Subscribe(framework::BoolEvent::ListenerType::Bind(this, &LevelsConfigurable::Sync));
        subscribed_ = onFetch;
    }
}

void LevelsConfigurable::Disable() {
    if (!subscribed_) return;
    // Uses the remembered event, since onFetch may have been changed after Enable.
    subscribed_->Unsubscribe(framework::BoolEvent::ListenerType::Bind(this, &LevelsConfigurable::Sync));
    subscribed_ = nullptr;
}

void LevelsConfigurable::Sync(bool) { SyncText(platform::RemoteConfigClient::Instance().GetValue(ConfigName())); }

bool LevelsConfigurable::SyncText(std::string_view remoteText) {
    // Empty text keeps the current value, as does text that fails to parse.
    if (remoteText.empty()) return false;
    std::string error;
    auto parsed = OverwroteLevels::Parse(remoteText, &error);
    if (!parsed) {
        engine::LogWarning("Remote value \"" + ConfigName() + "\" ignored: " + error);
        return false;
    }
    SetValue(std::make_shared<OverwroteLevels>(std::move(*parsed)));
    return true;
}

void LevelsConfigurable::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_onFetch", onFetch);
}

}  // namespace gameplay
