/*
 * Drives the audio service on simulated time and reads the outcome from the device's play list,
 * the mixer levels, the pool's count and the analytics client. An entry's Play() goes through the
 * service to either a pooled source, which returns after use, or a dedicated one kept until
 * Stop(). Plays start with a later frame, so the tests run frames before they look. Two plain
 * tests cover the mixer and source helpers without the fixture.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "framework/runtime/LogCapture.h"
#include "monetization/audio/AudioMixerExtensions.h"
#include "monetization/audio/AudioSourceExtensions.h"

namespace monetization {
namespace {

using testing::AudioFixture;

// The volume is clamped to 0..1 and then mapped as dB = 80 * volume - 80, so 0.5 gives -40.
// Reading inverts it: -20 dB gives 60 / 80 = 0.75, and -120 dB would give -0.5 but is held at 0.
TEST(AudioMixerExtensions, VolumesMapLinearlyOntoMinus80To0Db) {
    engine::AudioSystem::Main().SetDevice(nullptr);
    engine::AudioMixerAsset mixer;
    mixer.AddGroup({"Sound", "Master", "SoundVolume", 0.f});
    struct Case { const char* name; float volume; float dB; };
    for (const Case& c : {Case{"half", 0.5f, -40.f}, Case{"above one", 1.7f, 0.f}, Case{"below zero", -2.f, -80.f},
                          Case{"silence", 0.f, -80.f}}) {
        AudioMixerExtensions::SetVolume(&mixer, "SoundVolume", c.volume);
        // Starts outside the -80..0 range, so a read that left it untouched would not pass for a
        // real level.
        float dB = 1.f;
        ASSERT_TRUE(mixer.GetFloat("SoundVolume", dB));
        EXPECT_FLOAT_EQ(dB, c.dB) << c.name;
    }
    struct Read { const char* name; float dB; float volume; };
    for (const Read& r : {Read{"-20 dB", -20.f, 0.75f}, Read{"below the floor", -120.f, 0.f}, Read{"0 dB", 0.f, 1.f}}) {
        mixer.SetFloat("SoundVolume", r.dB);
        EXPECT_FLOAT_EQ(AudioMixerExtensions::GetVolume(&mixer, "SoundVolume"), r.volume) << r.name;
    }
    EXPECT_FLOAT_EQ(AudioMixerExtensions::GetVolume(&mixer, "NoSuchVolume"), 0.f) << "a missing parameter reads 0";
}

class AudioSystemTest : public AudioFixture {};

// A skipped play moves the stamp too. If only audible plays stamped, the third call at 0.12 s
// would be past the 0.1 s gap and would sound. Repeated calls that stay closer than the gap
// therefore keep the entry quiet.
TEST_F(AudioSystemTest, DelayGateCountsFromEveryPlainPlayOnly) {
    system->Initialize();
    AudioData* tap = Entry("Tap", {{"tap"}}, {.gap = 0.1f});
    const std::size_t from = Device().Plays().size();
    tap->Play();  // t = 0: plays
    Seconds(0.05);
    tap->Play();  // 0.05 after the last stamp: skipped, stamps again
    Seconds(0.07);
    tap->Play();  // 0.12: 0.07 after the skipped one: skipped
    // Gives a queued play time to reach the device; checking straight after Play() would miss it.
    Frames(2);
    EXPECT_EQ(PlayedSince(from).size(), 1u);
    Seconds(0.16);
    tap->Play();  // 0.3: 0.18 after the last stamp
    Frames(2);
    EXPECT_EQ(PlayedSince(from).size(), 2u);

    // The callback form neither waits for the gate's stamp nor makes one;
    // it gets its source one frame after the call.
    const double stamped = tap->LastPlayed();
    Seconds(0.2);
    engine::AudioSource* handed = nullptr;
    int calls = 0;
    // The lambda writes to locals by reference, so the frame that calls it has to run before the
    // test ends.
    tap->Play([&](engine::AudioSource* s) {
        handed = s;
        ++calls;
    });
    EXPECT_EQ(calls, 0) << "not inside the call";
    Frames(1);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->clip, "tap");
    EXPECT_TRUE(handed->IsPlaying());
    // Exact comparison of doubles is right here, since the stamp must be the untouched old value.
    EXPECT_EQ(tap->LastPlayed(), stamped);
}

// Variant 0 holds "tap" and variant 1 holds "pour", so the clip that plays tells which variant was
// picked. A key that matches nothing, even by letter case alone, gives index 0, and the play goes
// ahead with an error logged.
TEST_F(AudioSystemTest, LanguageKeysPickTheirVariantAndUnknownOnesFallBackToTheFirst) {
    system->Initialize();
    AudioData* hello = Entry("Hello", {{"tap"}, {"pour"}}, {}, {"default", "French"});
    EXPECT_EQ(hello->GetSoundsIndex("French"), 1);
    // Must exist before the play below, whose error it collects.
    framework::testing::LogCapture log;
    EXPECT_EQ(hello->GetSoundsIndex("french"), 0) << "keys are exact";
    const std::size_t from = Device().Plays().size();
    hello->Play("Klingon");
    Frames(2);
    EXPECT_EQ(PlayedSince(from), std::vector<std::string>{"tap"});
    bool logged = false;
    for (const auto& line : log.crash) logged |= line.find("The sound with lang key Klingon does not exist") != std::string::npos;
    EXPECT_TRUE(logged);

    // A new starting point, so the "tap" from the fallback is not counted. The checks at 0.15 s
    // and 0.25 s lie on either side of the 0.2 s delay.
    const std::size_t delayed = Device().Plays().size();
    hello->PlayDelayed(0.2f, "French");
    Seconds(0.15);
    EXPECT_TRUE(PlayedSince(delayed).empty()) << "not yet";
    Seconds(0.1);
    EXPECT_EQ(PlayedSince(delayed), std::vector<std::string>{"pour"});
}

// Count() is the number of idle sources, so it falls as plays take them. The clip lasts 1 s: at
// about 0.91 s both sources are still out, at about 1.11 s both are back and no play is in flight.
TEST_F(AudioSystemTest, PooledPlaysTakeTheirOwnSourcesAndAllComeBackAfterTheClip) {
    system->Initialize();
    ASSERT_EQ(pool->Count(), 2);
    AudioData* pour = Entry("Pour", {{"pour"}});
    pour->Play();
    pour->Play();
    Frames(1);
    EXPECT_EQ(pool->Count(), 0) << "one source each";
    EXPECT_TRUE(system->IsPlayingClip("pour"));
    Seconds(0.9);
    EXPECT_EQ(pool->Count(), 0) << "still playing";
    Seconds(0.2);
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_FALSE(system->IsPlayingClip("pour"));
    EXPECT_EQ(system->PlaysInFlight(), 0u);
}

// A second Play() on a dedicated entry reuses its source and starts the clip again; it does not
// add another. Stop() ends the loop, hands the source to the pool and forgets the link, all within
// the call.
TEST_F(AudioSystemTest, DedicatedLoopRestartsOnItsOneSourceUntilStopped) {
    system->Initialize();
    AudioData* theme = Entry("Theme", {{"theme"}}, {.dedicated = true, .loop = true, .channel = "Music"});
    const std::size_t from = Device().Plays().size();
    theme->Play();
    Frames(1);
    framework::AudioSourceComponent* source = system->DedicatedSource(theme, "theme");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->mixerGroup, "Music");
    Seconds(1.0);
    theme->Play();
    Frames(1);
    EXPECT_EQ(system->DedicatedSource(theme, "theme"), source);
    EXPECT_EQ(system->DedicatedCount(), 1u);
    EXPECT_EQ(PlayedSince(from).size(), 2u);
    // Without the restart the position would be about 1 s, far into the 20 s clip.
    EXPECT_LT(source->Source()->Time(), 0.05f) << "restarted from the beginning";
    // Read just before Stop(), so the difference of one is the source handed back.
    const int idle = pool->Count();
    theme->Stop();
    EXPECT_EQ(pool->Count(), idle + 1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(system->DedicatedSource(theme, "theme"), nullptr);
}

// A dedicated source is found by entry and clip together. With the clip alone as the key, A and B
// would share a source and stopping A would silence B.
TEST_F(AudioSystemTest, EntriesSharingAClipKeepTheirOwnDedicatedSources) {
    system->Initialize();
    AudioData* a = Entry("A", {{"theme"}}, {.dedicated = true, .loop = true});
    AudioData* b = Entry("B", {{"theme"}}, {.dedicated = true, .loop = true});
    a->Play();
    b->Play();
    Frames(1);
    ASSERT_NE(system->DedicatedSource(a, "theme"), system->DedicatedSource(b, "theme"));
    framework::AudioSourceComponent* kept = system->DedicatedSource(b, "theme");
    a->Stop();
    Frames(1);
    EXPECT_TRUE(kept->IsPlaying());
}

// A pooled play is not tied to its entry in a way Stop() can use, so the call only logs. The clip
// loops so that it cannot end by itself and hide a wrong stop.
TEST_F(AudioSystemTest, StoppingAPooledEntryLogsAndStopsNothing) {
    system->Initialize();
    AudioData* pour = Entry("Pour", {{"pour"}}, {.loop = true});
    pour->Play();
    Frames(1);
    framework::testing::LogCapture log;
    pour->Stop();
    ASSERT_FALSE(log.crash.empty());
    EXPECT_NE(log.crash.back().find(AudioData::kStopWithoutSourcesMessage), std::string::npos);
    EXPECT_TRUE(system->IsPlayingClip("pour"));
}

// A looping source has no end time, so its return depends on whether it still plays. After 3 s of
// a 1 s clip one of the two is still out; it comes back in the frame after it is stopped directly.
TEST_F(AudioSystemTest, ALoopingPooledSourceComesBackOnceItStops) {
    system->Initialize();
    AudioData* pour = Entry("Pour", {{"pour"}}, {.loop = true});
    engine::AudioSource* playing = nullptr;
    pour->Play([&](engine::AudioSource* s) { playing = s; });
    Frames(1);
    ASSERT_NE(playing, nullptr);
    Seconds(3.0);
    EXPECT_EQ(pool->Count(), 1) << "loops past its length";
    playing->Stop();
    Frames(1);
    EXPECT_EQ(pool->Count(), 2);
}

// Each pass lasts 0.03 s, so a tap of 0.1 s overlaps about three later ones. Some four taps and
// three pours at once need seven sources, and a pool that grows by two reaches eight.
TEST_F(AudioSystemTest, ASoakOfPooledAndLoopingPlaysKeepsThePoolAtItsHighWaterMark) {
    system->Initialize();
    AudioData* tap = Entry("Tap", {{"tap"}});
    AudioData* pour = Entry("Pour", {{"pour"}}, {.loop = true});
    std::vector<engine::AudioSource*> loops;
    std::size_t highWater = 0;
    for (int i = 0; i < 1000; ++i) {
        // The callback fills the list during the frames run below, so the size check after them
        // already sees the new loop.
        if (i % 10 == 0) pour->Play([&](engine::AudioSource* s) { loops.push_back(s); });
        else tap->Play();
        Frames(3);
        if (loops.size() >= 3) {  // at most three pours going on at once
            loops.front()->Stop();
            loops.erase(loops.begin());
        }
        // Counts the sources ever made, idle or playing, at the halfway point. A source that
        // failed to come back would force new ones and raise the count by the end.
        if (i == 500) highWater = system->SourcesParent()->ChildCount();
    }
    Seconds(1.0);
    EXPECT_EQ(system->SourcesParent()->ChildCount(), highWater) << "no source made after the first half";
    EXPECT_LE(highWater, 8u);
}

// A fade lasts 0.5 s, so 0.25 s lands well between the two ends and 0.6 s is past the finish. The
// event goes out once per change of the switch, including the change that interrupts a running
// fade.
TEST_F(AudioSystemTest, SoundSwitchFadesFromTheLevelReachedAndReportsEachChange) {
    system->Initialize();
    EXPECT_FLOAT_EQ(Db("SoundVolume"), 0.f);
    EXPECT_TRUE(EventsNamed("sound_changed").empty()) << "starting sends nothing";
    sound->SetValue(false);
    Frames(1);  // the notification
    Seconds(0.25);
    const float midway = Db("SoundVolume");
    EXPECT_LT(midway, -10.f);
    EXPECT_GT(midway, -70.f);
    sound->SetValue(true);
    Frames(1);
    // A fade that began again from silence or from full level would be far outside these 8 dB; the
    // margin covers the frame that has already run.
    EXPECT_NEAR(Db("SoundVolume"), midway, 8.f) << "the new fade starts where the old one was";
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Db("SoundVolume"), 0.f);
    sound->SetValue(false);
    Frames(1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Db("SoundVolume"), -80.f);

    const auto events = EventsNamed("sound_changed");
    ASSERT_EQ(events.size(), 3u);
    // The switch values are sent as capitalised text, not as booleans, so std::get must ask for a
    // string.
    const std::string expected[] = {"False", "True", "False"};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(events[i].params.size(), 1u);
        EXPECT_EQ(events[i].params[0].first, "is_on");
        EXPECT_EQ(std::get<std::string>(events[i].params[0].second), expected[i]);
    }
    // Music has its own mixer parameter and event name; the sound events above do not count
    // towards it.
    music->SetValue(false);
    Frames(1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Db("MusicVolume"), -80.f);
    ASSERT_EQ(EventsNamed("music_changed").size(), 1u);
    EXPECT_EQ(std::get<std::string>(EventsNamed("music_changed")[0].params[0].second), "False");
}

// The switch goes off and its notification passes before the service listens. Initialize() then
// has to read the value itself and set the level directly: -80 dB is checked before any frame
// could move a fade.
TEST_F(AudioSystemTest, StartingWithSoundOffIsSilentAtOnceWithoutAnEvent) {
    sound->SetValue(false);
    Frames(1);
    system->Initialize();
    EXPECT_FLOAT_EQ(Db("SoundVolume"), -80.f);
    Seconds(1.0);
    EXPECT_TRUE(EventsNamed("sound_changed").empty());
}

// A known channel replaces the source's group, an unknown one falls back to Master, and an empty
// one changes nothing.
TEST_F(AudioSystemTest, RoutingFollowsTheChannelAndUnknownGroupsPlayThroughMaster) {
    system->Initialize();
    framework::AudioSourceComponent* source = system->InstantiateAudioSource("tap");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, "tap");
    source->mixerGroup = "Music";
    system->SetMixer(source, "");
    EXPECT_EQ(source->mixerGroup, "Music") << "an empty channel leaves it";
    system->SetMixer(source, "Sound");
    EXPECT_EQ(source->mixerGroup, "Sound");
    system->SetMixer(source, "Effects");
    EXPECT_EQ(source->mixerGroup, "Master");

    // Built to give one problem of each kind, in this order: an unnamed clip in the first variant,
    // a second variant with no clips, and a channel the mixer lacks.
    AudioData* odd = Entry("Odd", {{"tap", ""}, {}}, {.channel = "Effects"});
    const auto problems = odd->Problems();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("'Odd'"), std::string::npos);
    EXPECT_NE(problems[0].find("clip without a name"), std::string::npos);
    EXPECT_NE(problems[1].find("no clips"), std::string::npos);
    EXPECT_NE(problems[2].find("'Effects'"), std::string::npos);
}

// Each case starts from the volume the last one left. From 0.5, 0.54 is too close and is ignored,
// while 0.56 is applied; 0.52 is then only 0.04 away and is ignored as well. The cases depend on
// their order.
TEST(AudioSourceExtensions, VolumeChangesOnlyBeyondTheThreshold) {
    // There is no fixture here, so the test makes its own engine and scene, and resets the engine
    // again at the end for whatever runs next.
    engine::Engine::Reset();
    engine::Engine::Current().Scenes().CreateScene("main");
    auto* source = engine::NewObject("s")->AddComponent<framework::AudioSourceComponent>();
    source->SetVolume(0.5f);
    struct Case { float to; float expected; };
    for (const Case& c : {Case{0.54f, 0.5f}, Case{0.56f, 0.56f}, Case{0.52f, 0.56f}, Case{0.2f, 0.2f}}) {
        AudioSourceExtensions::SetVolume(source, c.to);
        EXPECT_FLOAT_EQ(source->Volume(), c.expected) << c.to;
    }
    EXPECT_TRUE(AudioSourceExtensions::SetLoop(source, true)->loop);
    engine::Engine::Reset();
}

}  // namespace
}  // namespace monetization
