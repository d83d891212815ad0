#pragma once
// Turns a coin flight's arrival count into balance changes: every arrived
// particle is one unit of the resource, and, when the pending coins are
// wired, one unit less owed. A new count credits at once (the credit routine's
// first step runs in the call), so the pending decrement and the credit land
// in the same frame and go out in one flush; a crash never finds a coin both
// owed and paid.
//
// - SetProgress(count): counts not above the last one are ignored; the rest
//   is credited (and taken off the pending coins).
// - The counters restart at every flight start (`startResourceAnimation`, or
//   a new burst of the followed progress) and level end.
// - The arrival count is followed in the enable step when
//   `subscribeToProgressOnEnable`, else while the view part is activated.
//   One particle progress feeds one giver: a second giver on the same one,
//   or pending coins wired on only one side of the pair (they would rise
//   without falling, or fall without rising), is logged as a wiring error.
// Main thread only.

#include "economy/resources/Resource.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/events/Vector2IntEvent.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/animation/UI_ParticlesProgress.h"
#include "ui/views/UIBehaviour_Component.h"

namespace economy {

class RewardsGiver : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(RewardsGiver, ui::UIBehaviour_Component)
public:
    static constexpr const char* kSharedProgressError = "two reward givers follow one particle progress";
    static constexpr const char* kPendingPairError = "the pending coins are wired on only one side of a coin flight";

    engine::Handle<ui::UI_ParticlesProgress> particlesProgress;
    Resource* defaultResource = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    framework::Vector2IntEvent* startResourceAnimation = nullptr;
    framework::IntVariable* coinsToAward = nullptr;
    bool subscribeToProgressOnEnable = true;

    void Activated() override;
    void Deactivated() override;

    void ResetLastResourceReceived();
    void OverrideResource(Resource* resource) { resource_ = resource; }
    void SetProgress(int coinsAmount);

    int LastReceived() const { return lastReceived_; }
    Resource* CurrentResource() const { return resource_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FollowProgress(bool on);
    engine::Routine CreditRoutine();

    int lastReceived_ = 0;
    int amount_ = 0;
    engine::RoutineHandle routineHandle_;
    Resource* resource_ = nullptr;
    engine::Handle<ui::UI_ParticlesProgress> followed_;
};

}  // namespace economy
