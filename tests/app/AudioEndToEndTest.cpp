/*
 * Plays the game on a headless audio device and checks what was sounded. The device keeps a
 * growing list of plays: a test notes the list's size, drives the game by taps, switches or the
 * autoplayer, then looks for a clip among the later entries. Volumes are read back from the mixer
 * in decibels, and change events from the analytics client, a singleton that outlives a restart of
 * the game. The last test plays nothing and reads the sound data and the WAV files themselves.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/gui/Toggle.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/bottle/BottleAudio.h"
#include "monetization/audio/AudioData.h"
#include "platform/AnalyticsClient.h"

namespace app {
namespace {

class AudioEndToEndTest : public testing::GameFixture {
protected:
    // The second RunUntil has a condition that stays false, so it spends its whole limit of 30 and
    // lets the menu settle before a tap; its false result is expected and dropped.
    bool ReachMainMenu() {
        if (!RunUntil([] { return Screen() == "MainMenuState"; }, 600)) return false;
        RunUntil([] { return false; }, 30);
        return true;
    }
    static engine::HeadlessAudioDevice& Device() { return *engine::AudioSystem::Main().Headless(); }
    // from is a size of Plays() noted earlier, so it must not exceed the present size. Entries
    // before that mark are left out, which keeps an older play of the same clip from passing.
    static bool Played(std::size_t from, const std::string& clip) {
        const auto& plays = Device().Plays();
        return std::any_of(plays.begin() + static_cast<long>(from), plays.end(),
                           [&](const auto& p) { return p.clip == clip; });
    }
    // Starts at 1 so that a parameter the mixer leaves unwritten fails both values the tests
    // compare with, 0 and -80.
    static float Db(const char* parameter) {
        float dB = 1.f;
        engine::AudioSystem::Main().Mixer().GetFloat(parameter, dB);
        return dB;
    }
    static int EventCount(const std::string& name) {
        int n = 0;
        for (const auto& e : platform::AnalyticsClient::Instance().Events()) n += e.name == name;
        return n;
    }
};

// Music with the game, a tap from a button, pours and the filled bottles'
// celebration while the autoplayer wins a level.
TEST_F(AudioEndToEndTest, TheGameSoundsFromItsFirstScreen) {
    const std::size_t from = Device().Plays().size();
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_TRUE(Played(from, "music_1")) << "the stored track, 0 on a first start";
    RunUntil([] { return false; }, 120);
    EXPECT_FLOAT_EQ(Db("MusicVolume"), 0.f) << "faded in";
    EXPECT_FLOAT_EQ(Db("SoundVolume"), 0.f);

    // The later Played checks count from here, so sounds made before the tap on PLAY cannot
    // satisfy them.
    const std::size_t beforeTap = Device().Plays().size();
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    RunUntil([] { return false; }, 2);
    EXPECT_TRUE(Played(beforeTap, "tap"));

    const int level = PlayingLevel();
    ASSERT_TRUE(RunUntil([level] { return PlayingLevel() > level; }, 60 * 60, true));
    EXPECT_TRUE(Played(beforeTap, "pour"));
    EXPECT_TRUE(Played(beforeTap, "fireworks"));
    // A pour's source reached its bottle's volume ramp.
    int handed = 0;
    for (auto* audio : E().Scenes().GetSceneByName(kMainSceneName)->Find("Board")->GetComponentsInChildren<gameplay::BottleAudio>(true))
        handed += audio->CurrentSource() && audio->CurrentSource()->clip == "pour";
    EXPECT_GT(handed, 0);
    // The win screen: the confetti's jingle, each star landing, the chest bar filling.
    for (const char* clip : {"win", "star", "bar_fill"})
        EXPECT_TRUE(RunUntil([&] { return Played(beforeTap, clip); }, 60 * 8)) << clip;
    const auto& plays = Device().Plays();
    // Counts over the whole list, not from a mark, so a second start or a change of track at any
    // point shows as 2.
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(), [](const auto& p) { return p.clip.rfind("music_", 0) == 0; }), 1)
        << "one track, started once";
}

TEST_F(AudioEndToEndTest, SwitchesDriveTheMixerAndSoundOffHoldsAcrossARestartWithoutAnEvent) {
    ASSERT_TRUE(ReachMainMenu());
    // The settings panel's switch.
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/SettingsButton"));
    RunUntil([] { return false; }, 30);
    engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
    auto* musicSwitch = main->Find("UI/SettingsCanvas/Panel/MusicRow/Switch")->GetComponent<engine::Toggle>();
    musicSwitch->SetIsOn(false);
    RunUntil([] { return false; }, 60);
    // -80 dB is an amplitude factor of 10^(-80/20) = 0.0001, which is how the mixer shows a
    // switched-off channel.
    EXPECT_FLOAT_EQ(Db("MusicVolume"), -80.f);
    // A language entry plays its select sound.
    const std::size_t beforeLanguage = Device().Plays().size();
    main->Find("UI/SettingsCanvas/Panel/LangFrench")->GetComponent<engine::Toggle>()->SetIsOn(true);
    RunUntil([] { return false; }, 2);
    EXPECT_TRUE(Played(beforeLanguage, "coin"));
    ASSERT_TRUE(player->TapButton("UI/SettingsCanvas/Panel/CloseButton"));
    RunUntil([] { return Screen() == "MainMenuState"; }, 60);
    RunUntil([] { return false; }, 30);

    // The main menu's icon.
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/SoundToggle"));
    RunUntil([] { return false; }, 60);
    EXPECT_FALSE(Asset<framework::BoolVariable>("Settings_Sound")->Value());
    EXPECT_FLOAT_EQ(Db("SoundVolume"), -80.f);
    EXPECT_GE(EventCount("sound_changed"), 1);
    EXPECT_GE(EventCount("music_changed"), 1);

    NewProcess();
    // The analytics client still holds the first run's events, so they are dropped; the zero
    // counts below then speak for the restarted game alone.
    platform::AnalyticsClient::Instance().Clear();
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_FLOAT_EQ(Db("SoundVolume"), -80.f);
    EXPECT_FLOAT_EQ(Db("MusicVolume"), -80.f) << "the music starts silent and its fade in targets silence";
    // Loading a stored off setting is not a change by the player and must raise no event.
    EXPECT_EQ(EventCount("sound_changed"), 0);
    EXPECT_EQ(EventCount("music_changed"), 0);
}

// Every sound entry of the game names clips the build made, and the music
// tracks loop without a seam, last 30-45 s and sit below the effects.
TEST_F(AudioEndToEndTest, SoundDataAndTracksAreSound) {
    const auto sounds = BuiltAssetsFolder() / "sounds";
    for (monetization::AudioData* entry : E().Assets().FindAll<monetization::AudioData>()) {
        SCOPED_TRACE(entry->Name());
        // The streamed text is evaluated only when the expectation fails, so front() is not
        // reached on an empty list.
        EXPECT_TRUE(entry->Problems().empty()) << entry->Problems().front();
        for (const auto& variant : entry->sounds)
            for (const auto& clip : variant.clips)
                EXPECT_TRUE(std::filesystem::is_regular_file(sounds / (clip.clip + ".wav"))) << clip.clip;
    }
    // 16-bit mono PCM as the art tool writes it: samples after a 44-byte header.
    auto samples = [&](const std::string& name) {
        // A file that cannot be opened gives no bytes and so no samples. Its peak is then 0, and
        // as an effect it would make every track fail the loudness check below.
        std::ifstream in(sounds / (name + ".wav"), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> out;
        // Low byte first: bytes 00 C0 make 0xC000, which as int16 is -16384 and gives -0.5. The
        // unsigned char casts stop a byte of 0x80 or more from spreading its sign into the high
        // bits, and the i + 1 bound drops an odd last byte.
        for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
            out.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                    static_cast<unsigned char>(bytes[i + 1]) << 8) /
                          32768.f);
        return out;
    };
    auto peak = [](const std::vector<float>& s) {
        float m = 0.f;
        for (float v : s) m = std::max(m, std::fabs(v));
        return m;
    };
    float quietestEffect = 1.f;
    for (const char* effect : {"tap", "pour", "win", "coin", "fireworks", "star", "bar_fill"}) quietestEffect = std::min(quietestEffect, peak(samples(effect)));
    std::vector<float> lengths;
    for (const char* track : {"music_1", "music_2", "music_3"}) {
        SCOPED_TRACE(track);
        const std::vector<float> s = samples(track);
        // Ends the test before front(), back() and the percentile index are used on a missing or
        // tiny track.
        ASSERT_GT(s.size(), 1000u);
        const float seconds = engine::HeadlessAudioDevice::WavLength(sounds / (std::string(track) + ".wav"));
        EXPECT_GE(seconds, 30.f);
        EXPECT_LE(seconds, 45.f);
        lengths.push_back(seconds);
        EXPECT_LT(peak(s), quietestEffect);
        // The step from the last sample back to the first is no bigger than
        // the track's own larger steps.
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        // nth_element puts the 99th percentile in its sorted place without a full sort: 1001
        // samples give 1000 steps and index 990. The next check reads that same index.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        EXPECT_LE(std::fabs(s.front() - s.back()), steps[steps.size() * 99 / 100]);
    }
    EXPECT_NE(lengths[0], lengths[1]);
    EXPECT_NE(lengths[1], lengths[2]);
}

}  // namespace
}  // namespace app
