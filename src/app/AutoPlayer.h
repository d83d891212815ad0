#pragma once
// Plays the game through its input, as a player would: taps the main menu's
// play button, then, whenever the board is at rest, taps the two bottles of
// the next move of a solution the solver found; after a win, the win screen's
// next-level button once it takes a press, and an ended leaderboard
// event's prize view's collect button. A reminder's coin present
// at the main menu is accepted; an onboarding's highlighted button is
// tapped. It keeps one solution and plays it to its end, searching again
// only when the board is not the position that solution expects (a resumed,
// undone or restarted level, a hidden layer revealed): a fresh search after
// every pour can choose the move back and play the same two positions for
// ever. A bottle already
// lifted (the tap on the play button can land on one) is put down first
// unless it is the next move's source.
// Taps are added to the frame's input right after the backend's poll (so they
// work with or without a window), at screen positions taken from the UI
// rectangles and, for bottles, from the main camera. Used by the autoplay runs
// and the end-to-end tests.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "gameplay/solver/Move.h"
#include "gameplay/solver/SolverHelper.h"

namespace gameplay {
class BottleManager;
}

namespace app {

class AutoPlayer {
public:
    explicit AutoPlayer(engine::FrameLoop& loop);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Pours left to make (negative: no limit). Each pour tapped spends one.
    int pourBudget = -1;
    // Frames to wait after a tap before the next one.
    int tapSpacingFrames = 20;

    // Call once a frame (after the frame ran). Returns what it did.
    std::string Tick();

    int PoursTapped() const { return pours_; }
    // Solutions searched for (one per level when nothing interferes).
    int Searches() const { return searches_; }
    int MenuPlays() const { return plays_; }
    // No pour is animating or waiting to end.
    static bool BoardAtRest(const gameplay::BottleManager& manager);

    // A tap (down and up) delivered with the next frame's input.
    void Tap(float x, float y);
    // Taps the centre of the main scene's button at `sceneObjectPath` when it
    // is active and interactable; false otherwise.
    bool TapButton(const std::string& sceneObjectPath);

private:
    bool PlayMove(gameplay::BottleManager& manager);
    // The next move of the kept solution for `board`, searching anew when
    // `board` is not the position it expects; false when none is found.
    bool NextMove(const gameplay::Grid& board, gameplay::Move& move);

    engine::FrameLoop& loop_;
    int handler_ = 0;
    std::vector<engine::PointerEvent> queued_;
    int wait_ = 0;
    int pours_ = 0;
    int plays_ = 0;
    int searches_ = 0;
    int pendingTarget_ = -1;
    // The solution being played, last move first, and the board it expects
    // before its next move.
    std::vector<gameplay::Move> plan_;
    gameplay::Grid expected_;
};

}  // namespace app
