#pragma once
// Auto-play, a developer tool: plays a complete solution on the board by
// itself, two taps per pour as a player would, each pour only after the last
// one ended; once the level is won and the win screen is ready it presses
// the next-level button. With the solver's auto-solve on, each new level is
// solved when laid out and played in turn, so the game plays the level set
// unattended. Main thread only.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/gui/Button.h"
#include "framework/events/BottleClickEvent.h"
#include "framework/events/LevelSolvedEvent.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/solver/Move.h"

namespace gameplay {

class MovesMaker : public engine::Component {
    VIALMIX_TYPE(MovesMaker, engine::Component)
public:
    bool makeMoves = true;
    float movingDuration = 0.1f;
    float rotationDuration = 0.35f;
    float dropDuration = 0.75f;
    framework::BottleClickEvent* onBottleClick = nullptr;
    framework::LevelSolvedEvent* onLevelSolved = nullptr;
    framework::SimpleEvent* onBottleTransferEnded = nullptr;
    framework::SimpleEvent* onWinScreenAnimationEnded = nullptr;
    engine::Handle<engine::Button> nextLevelButton;
    // True while the gameplay screen is the one in front (no popup over it).
    std::function<bool()> isOnGameplay;
    BottleManager* bottleManager = nullptr;

    // Plays `moves` (the solver's reverse play order: the last is played
    // first), replacing any solution being played. Nothing happens when the
    // tool is off or the gameplay screen is not in front.
    void MakeMoves(const std::vector<Move>& moves);
    void AllowMove() { canMove_ = true; }
    void AllowProceedToNextLevel() { canProceedToNextLevel_ = true; }
    // Stops playing the current solution.
    void StopMoves();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Play();
    void SetAnimationVariables();
    BottleController* Controller(int index) const;

    std::vector<Move> moves_;
    bool canMove_ = false;
    bool canProceedToNextLevel_ = false;
    engine::RoutineHandle routine_;
};

}  // namespace gameplay
