/*
 * Attaches sound components to buttons that other builders have made, and creates the two audio
 * toggles. AddSounds walks the finished tree, so a button made after it stays silent, and a second
 * call would give each button a second sound component. The toggles are buttons too and get their
 * tap in that walk, provided they are built first.
 */
#include "app/scenes/SoundWiring.h"

#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "monetization/audio/AudioData.h"
#include "monetization/audio/AudioSystem.h"
#include "monetization/audio/UIButton_PlaySound.h"
#include "monetization/audio/UI_AudioButtonToggle.h"
#include "ui/views/LocalizationControl.h"

namespace app {

void BuildAudioToggles(engine::SceneObject* menu) {
    struct Entry { const char* name; const char* variable; const char* glyph; float x; };
    for (const Entry& e : {Entry{"SoundToggle", "Settings_Sound", "glyph_sound", -290.f},
                           Entry{"MusicToggle", "Settings_Music", "glyph_music", -460.f}}) {
        // The two centres of this row lie 170 apart and each button is 150 wide, which leaves a
        // gap of 20.
        engine::Button* button = kit::MakeRoundButton(menu, e.name, kit::At({1, 1}, {e.x, -130}, {150, 150}),
                                                      "button_audio", std::string(e.glyph) + "_on");
        auto* toggle = button->Owner()->AddComponent<monetization::UI_AudioButtonToggle>();
        toggle->SetButton(button);
        toggle->controlVariable = SceneAsset<framework::BoolVariable>(e.variable);
        // "Glyph" is the child name used by MakeRoundButton; the swap of on and off sprites
        // applies to it, not to the disc.
        toggle->targetGraphic = button->Owner()->FindChild("Glyph")->GetComponent<engine::Image>();
        toggle->enabledSprite = std::string(e.glyph) + "_on";
        toggle->disabledSprite = std::string(e.glyph) + "_off";
    }
}

void AddSounds(engine::SceneObject* uiRoot) {
    monetization::AudioData* tap = SceneAsset<monetization::AudioData>("Audio_ButtonTap");
    for (engine::Button* button : uiRoot->GetComponentsInChildren<engine::Button>(true)) {
        auto* sound = button->Owner()->AddComponent<monetization::UIButton_PlaySound>();
        sound->SetButton(button);
        sound->audioData = tap;
    }
    monetization::AudioData* select = SceneAsset<monetization::AudioData>("Audio_LanguageSelect");
    monetization::AudioSystem* system = SceneAsset<monetization::AudioSystem>("AudioSystem");
    for (ui::LocalizationControl* control : uiRoot->GetComponentsInChildren<ui::LocalizationControl>(true)) {
        // Asked at the time of use, as audio may become ready later. Without an audio system the
        // answer stays false.
        control->audioReady = [system] { return system && system->Initialized(); };
        control->playSelectSound = [select] {
            if (select) select->Play();
        };
    }
}

}  // namespace app
