/*
 * Finds a slot's pair by a linear scan that compares addresses, not contents, so an equal copy of
 * a record matches nothing.
 */
#include "gameplay/level/SavingComponentConnector.h"

namespace gameplay {

const SavingComponent* SavingComponentConnector::GetComponentByState(const GameStateVariable* state) const {
    if (!state) return nullptr;
    // The result points into savingComponents and is valid only while that vector is unchanged.
    for (const SavingComponent& c : savingComponents)
        if (c.GameState == state) return &c;
    return nullptr;
}

const SavingComponent* SavingComponentConnector::GetComponentByState(const GameStateData* state) const {
    if (!state) return nullptr;
    for (const SavingComponent& c : savingComponents)
        if (c.GameState && c.GameState->Peek() == state) return &c;
    return nullptr;
}

}  // namespace gameplay
