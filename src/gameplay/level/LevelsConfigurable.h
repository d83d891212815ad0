#pragma once
// The override levels as remote configuration delivers them: a persistent
// record variable holding an OverwroteLevels, whose remote key is its own
// save key. When enabled it takes the remote value once and then again on
// every raise of the remote-configuration fetch event. The level reader asks
// it for the current list at each read (Source()).

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/events/BoolEvent.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "gameplay/level/LevelsDeserialization.h"
#include "gameplay/level/OrderedRecordSerializer.h"
#include "gameplay/level/OverwroteLevels.h"

namespace gameplay {

// The stored text is the remote document's own form (OverwroteLevels.h);
// reading goes through OverwroteLevels::Parse, so a bad entry costs only itself.
void to_json(nlohmann::ordered_json& j, const OverwroteLevels& levels);
void from_json(const nlohmann::ordered_json& j, OverwroteLevels& levels);

// The record variable kind of the override list.
class LevelsVariable
    : public framework::ReactiveVariable_CustomSerialized<std::shared_ptr<OverwroteLevels>,
                                                          OrderedRecordSerializer<OverwroteLevels>> {
    using Base = framework::ReactiveVariable_CustomSerialized<std::shared_ptr<OverwroteLevels>,
                                                              OrderedRecordSerializer<OverwroteLevels>>;
    VIALMIX_TYPE(LevelsVariable, Base)
public:
    LevelsVariable() = default;
};

class LevelsConfigurable : public LevelsVariable {
    VIALMIX_TYPE(LevelsConfigurable, LevelsVariable)
public:
    LevelsConfigurable() = default;

    // The remote-configuration key of the override list: the save key.
    const std::string& ConfigName() const { return Key(); }
    bool IsConfigurable() const override { return true; }

    // Sync(true) at once, then Sync on each raise of onFetch. Enable twice
    // subscribes once.
    void Enable();
    void Disable();
    void OnLoaded() override { Enable(); }

    // The fetch listener: takes the remote text of ConfigName (`activated` is
    // not used).
    void Sync(bool activated);
    // Empty text keeps the current list; text that does not parse keeps it
    // too and logs a warning (a broken delivery never wipes good overrides).
    // Otherwise the parsed list becomes the value (stored, dirty, notified).
    // True when the value was replaced.
    bool SyncText(std::string_view remoteText);

    // A source for LevelsDeserialization reading this variable's live value;
    // the variable must outlive the reader.
    LevelsDeserialization::OverridesSource Source() const {
        return [this]() -> const OverwroteLevels* { return StoredValue().get(); };
    }

    // Asset data: "_onFetch".
    void Fields(engine::FieldVisitor& v) override;

    framework::BoolEvent* onFetch = nullptr;

private:
    framework::BoolEvent* subscribed_ = nullptr;
};

}  // namespace gameplay
