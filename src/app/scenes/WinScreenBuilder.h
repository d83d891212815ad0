#pragma once
// The win screen of the main scene: confetti, the "Level complete!" strip, the
// "Well done!" ribbon, three stars with glows, the chest bar, the two unlock
// bars and the next-level button, their sounds, the fade-out before a
// leaderboard and the prize view, with the conductor on the shell object and
// adapters from the chest and the simulated leaderboard to what the screen
// reads. Call while the UI root and the shell are still inactive.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "ui/states/UISystem.h"

namespace ui {
class IUnlockTable;
class WinScreenAnimator;
class SecventialFader;
}

namespace app {

struct WinScreenParts {
    engine::SceneObject* uiRoot = nullptr;
    engine::SceneObject* shell = nullptr;
    ui::UISystem* uiSystem = nullptr;
    // The gameplay buttons faded out and in around the win screen.
    ui::SecventialFader* gameplayButtons = nullptr;
    // The unlock tables; none: that bar never shows.
    ui::IUnlockTable* bottleSkins = nullptr;
    ui::IUnlockTable* backgrounds = nullptr;
    // The preview sprite of an unlock, shown on its bar; none: the bar keeps its icon.
    std::function<std::string(const std::string& key)> bottlePreview, backgroundPreview;
};

ui::WinScreenAnimator* BuildWinScreen(const WinScreenParts& parts);

}  // namespace app
