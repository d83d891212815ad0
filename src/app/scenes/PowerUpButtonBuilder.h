#pragma once
// The gameplay screen's power-up buttons and their purchase: each button is a
// disc with its glyph, over four looks (the count on its circle, the
// watch-an-ad badge on the circle, and the price tag of the buy look). The
// looks lie under a canvas group that follows the disc's fade, so the power-up
// bar's own fade (by screen and popup) takes them along without showing a
// look that is meant to be hidden.
//
// The hint, extra-bottle, inversion and restart buttons buy one unit when
// pressed with none left (for coins or a rewarded ad); the restart only while
// restarts are monetised. The undo only counts.

#include <string>
#include <vector>

#include "app/scenes/UiKit.h"

namespace economy {
class Resource;
}

namespace app {

// A power-up button with its looks; returns the button. `kind` names the
// disc and glyph sprites ("button_" + kind, "glyph_" + kind).
engine::Button* PowerUpButton(engine::SceneObject* bar, const std::string& name, float x, const std::string& kind,
                              economy::Resource* stock);

struct PowerUpPurchaseParts {
    engine::Button* hint = nullptr;
    engine::Button* extraBottle = nullptr;
    engine::Button* inversion = nullptr;
    engine::Button* restart = nullptr;
};

// Call while the UI root is still inactive, after the buttons' own press
// listeners are wired (the purchase presses them again).
void BuildPowerUpPurchases(const PowerUpPurchaseParts& parts);

}  // namespace app
