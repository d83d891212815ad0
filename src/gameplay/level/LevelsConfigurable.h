#pragma once
// The override levels as remote configuration delivers them. Holds the last
// good OverwroteLevels; the level reader asks it for the current list at each
// read (Source()). Wiring to the remote-configuration fetch event and storing
// the value persistently belong to the variable asset that owns this.

#include <string>
#include <string_view>

#include "gameplay/level/LevelsDeserialization.h"
#include "gameplay/level/OverwroteLevels.h"

namespace gameplay {

class LevelsConfigurable {
public:
    // The remote-configuration key of the override list.
    explicit LevelsConfigurable(std::string configName) : data{std::move(configName), {}} {}

    const std::string& ConfigName() const { return data.configName; }
    const OverwroteLevels& Value() const { return data.value; }
    void SetValue(OverwroteLevels value) { data.value = std::move(value); }

    // Takes the remote text of ConfigName. Empty text keeps the current list;
    // text that does not parse keeps it too and logs a warning (a broken
    // delivery never wipes good overrides). True when the value was replaced.
    bool Sync(std::string_view remoteText);

    // A source for LevelsDeserialization that reads this object's live value;
    // the object must outlive the reader.
    LevelsDeserialization::OverridesSource Source() const {
        return [this] { return &data.value; };
    }

private:
    struct Data {
        std::string configName;
        OverwroteLevels value;
    } data;
};

}  // namespace gameplay
