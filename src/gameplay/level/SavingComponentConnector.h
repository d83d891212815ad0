#pragma once
// The save slots: each a pair of a level-state variable and the undo list
// saved with it. The connector finds the pair of a slot.

#include <vector>

#include "engine/core/Asset.h"
#include "gameplay/level/CommandsRegisteredVariable.h"
#include "gameplay/level/GameStateVariable.h"

namespace gameplay {

struct SavingComponent {
    GameStateVariable* GameState = nullptr;
    CommandsRegisteredVariable* CommandsRegistered = nullptr;
};

class SavingComponentConnector : public engine::Asset {
    VIALMIX_TYPE(SavingComponentConnector, engine::Asset)
public:
    SavingComponentConnector() = default;

    // The first pair whose variable is `state`, or null.
    const SavingComponent* GetComponentByState(const GameStateVariable* state) const;
    // The first pair whose variable currently holds that very record object,
    // or null (also for a null record).
    const SavingComponent* GetComponentByState(const GameStateData* state) const;

    std::vector<SavingComponent> savingComponents;
};

}  // namespace gameplay
