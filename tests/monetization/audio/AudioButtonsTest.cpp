/*
 * Wires gui and particle components to the audio service and checks what they do to a switch, an
 * icon or the device's list of plays. Input is simulated by pressing buttons and raising
 * collisions, and frames are then run so that notifications and queued plays take effect.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/scene2d/ParticleSystem.h"
#include "monetization/audio/UIButton_PlaySound.h"
#include "monetization/audio/UI_AudioButtonToggle.h"
#include "monetization/audio/UI_ParticlesAudio.h"

namespace monetization {
namespace {

class AudioButtonsTest : public testing::AudioFixture {
protected:
    // The base class creates and wires the service, so Initialize() can only follow it.
    void SetUp() override {
        AudioFixture::SetUp();
        system->Initialize();
    }
};

// Two paths lead to the icon. A press changes the switch and the icon within the same call, with
// no frame run in between; a change made elsewhere arrives with the variable's notification, one
// frame later.
TEST_F(AudioButtonsTest, ToggleFlipsItsSwitchAndItsIconFollowsEveryChange) {
    engine::SceneObject* o = engine::NewObject("SoundToggle");
    o->SetActive(false);  // wired before it wakes, as the scene builders do
    auto* button = o->AddComponent<engine::Button>();
    auto* icon = engine::NewObject("Glyph", o)->AddComponent<engine::Image>();
    auto* toggle = o->AddComponent<UI_AudioButtonToggle>();
    toggle->controlVariable = sound;
    toggle->targetGraphic = icon;
    toggle->enabledSprite = "speaker_on";
    toggle->disabledSprite = "speaker_off";
    // The icon is already right on the next line without a frame, so waking the toggle is what
    // sets the first sprite.
    o->SetActive(true);
    EXPECT_EQ(icon->sprite, "speaker_on");
    button->Press();
    EXPECT_FALSE(sound->Value());
    EXPECT_EQ(icon->sprite, "speaker_off") << "at once";
    sound->SetValue(true);  // the settings panel's switch
    Frames(1);
    EXPECT_EQ(icon->sprite, "speaker_on");
}

// The entry has no delay gate, so the second click sounds although it comes one frame after the
// first, while the 0.1 s clip is still going.
TEST_F(AudioButtonsTest, PlaySoundButtonsPlayOnEveryClick) {
    AudioData* tap = Entry("Tap", {{"tap"}});
    auto* button = engine::NewObject("Button")->AddComponent<engine::Button>();
    button->Owner()->AddComponent<UIButton_PlaySound>()->audioData = tap;
    Frames(1);
    // Taken after the setup frame, so that only plays caused by the clicks are counted.
    const std::size_t from = Device().Plays().size();
    button->Press();
    Frames(1);
    button->Press();
    Frames(1);
    EXPECT_EQ(PlayedSince(from), (std::vector<std::string>{"tap", "tap"}));
}

// The collisions fall at 0, 0.05 and 0.15 s. With a delay of 0.1 s the second is dropped and the
// third, 0.15 s after the one that played, sounds again: two plays in all.
TEST_F(AudioButtonsTest, ParticleCollisionsPlayAtMostOncePerDelay) {
    AudioData* coin = Entry("Coin", {{"tap"}});
    engine::SceneObject* o = engine::NewObject("Coins");
    auto* particles = o->AddComponent<engine::ParticleSystem>();
    auto* audio = o->AddComponent<UI_ParticlesAudio>();
    audio->sfx = coin;
    audio->delay = 0.1f;
    Frames(1);
    const std::size_t from = Device().Plays().size();
    particles->onParticleCollision.Raise({0.f, 0.f});
    Seconds(0.05);
    particles->onParticleCollision.Raise({0.f, 0.f});
    Seconds(0.1);
    particles->onParticleCollision.Raise({0.f, 0.f});
    Frames(1);
    EXPECT_EQ(PlayedSince(from).size(), 2u);
}

}  // namespace
}  // namespace monetization
