#pragma once
// Sound in the main scene: the tap on every button, the language entries'
// select sound, and the main menu's sound and music icon toggles.

#include "engine/core/SceneObject.h"

namespace app {

// The sound and music switches as two icon buttons on the main menu's top
// bar, left of its settings button.
void BuildAudioToggles(engine::SceneObject* menu);
// Every button at or below `uiRoot` (inactive ones too) plays the tap, and
// every language entry there plays the select sound once audio is ready.
// Called once every button of the scene is built.
void AddSounds(engine::SceneObject* uiRoot);

}  // namespace app
