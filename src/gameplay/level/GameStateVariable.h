#pragma once
// A save slot's level state: the persistent record variable holding one
// GameStateData (text form in GameStateData.h). The record object is changed
// in place by the save system and marked dirty; its identity is what the
// level-start message carries (LevelStartedData::GameStateData).

#include <memory>

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "gameplay/level/GameStateData.h"
#include "gameplay/level/OrderedRecordSerializer.h"

namespace gameplay {

class GameStateVariable
    : public framework::ReactiveVariable_CustomSerialized<std::shared_ptr<GameStateData>,
                                                          OrderedRecordSerializer<GameStateData>> {
    using Base = framework::ReactiveVariable_CustomSerialized<std::shared_ptr<GameStateData>,
                                                              OrderedRecordSerializer<GameStateData>>;
    VIALMIX_TYPE(GameStateVariable, Base)
public:
    GameStateVariable() = default;

    // The held record, created (empty, no notification, not dirty) when none
    // is held, so writers never meet a missing slot.
    GameStateData& Record() {
        if (!StoredValue()) StoredValue() = std::make_shared<GameStateData>();
        return *StoredValue();
    }
    // The held record or null, without creating one.
    GameStateData* Peek() const { return StoredValue().get(); }
};

}  // namespace gameplay
