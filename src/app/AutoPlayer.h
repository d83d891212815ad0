#pragma once
// Plays the game through its input, as a player would: taps the main menu's
// play button, then, whenever the board is at rest, taps the two bottles of
// the next move of a solution the solver finds for the board as it stands.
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

    engine::FrameLoop& loop_;
    int handler_ = 0;
    std::vector<engine::PointerEvent> queued_;
    int wait_ = 0;
    int pours_ = 0;
    int plays_ = 0;
    int pendingTarget_ = -1;
    std::vector<gameplay::Move> plan_;
};

}  // namespace app
