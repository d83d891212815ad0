/*
 * Plays registered clips on a headless audio system and follows gain, playback time and source
 * reuse as time is advanced by hand. Sources come from a pool, take a clip and an optional mixer
 * group, and get a voice when played. Mixer parameters are set in decibels by name, and their
 * effect is read from the voice after the next advance.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"

namespace {

using engine::AudioSystem;

TEST(AudioSystem, SourcesPlayPoolAndFollowTheMixer) {
    AudioSystem audio;
    audio.Headless()->RegisterClip("pour", 1.5f);
    audio.Headless()->RegisterClip("music", 10.f);
    ASSERT_TRUE(audio.Mixer().AddGroup("Sfx", "SfxVolume"));
    // The third argument names the parent group, so Pour is also affected by the volume of Sfx.
    // The parent must already exist, which is why the next call is refused.
    ASSERT_TRUE(audio.Mixer().AddGroup("Pour", "PourVolume", "Sfx"));
    EXPECT_FALSE(audio.Mixer().AddGroup("Orphan", "X", "Nowhere"));

    // The reference is still used after further calls to Acquire, so it has to stay valid while
    // the pool grows.
    engine::AudioSource& pour = audio.Acquire();
    pour.clip = "pour";
    pour.mixerGroup = "Pour";
    pour.SetVolume(0.5f);
    ASSERT_TRUE(pour.Play());
    EXPECT_FLOAT_EQ(pour.ClipLength(), 1.5f);

    // A second request while the first plays gets a new source.
    engine::AudioSource& music = audio.Acquire();
    EXPECT_NE(&music, &pour);
    music.clip = "music";
    music.loop = true;
    ASSERT_TRUE(music.Play());

    ASSERT_TRUE(audio.Mixer().SetFloat("SfxVolume", -6.0206f));
    audio.Advance(0.5);
    // -6.0206 dB is a factor of 10^(-6.0206 / 20), about 0.5. It is set on the parent group and
    // multiplied by the source's own volume of 0.5, which gives 0.25.
    EXPECT_NEAR(audio.Headless()->Gain(pour.Voice()), 0.25f, 1e-3f);
    EXPECT_NEAR(pour.Time(), 0.5f, 1e-5f);
    audio.Mixer().SetFloat("MasterVolume", -80.f);
    audio.Advance(0.5);
    // -80 dB has to count as full silence. Converted plainly it would be 0.0001, which this
    // comparison with 0 would reject.
    EXPECT_FLOAT_EQ(audio.Headless()->Gain(music.Voice()), 0.f);
    // The total is now 1.6 s, past the 1.5 s clip. The looping 10 s clip plays on, and its time
    // kept running while it was silent.
    audio.Advance(0.6);
    EXPECT_FALSE(pour.IsPlaying()) << "a one-shot ends with its clip";
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 1.6f, 1e-4f);

    EXPECT_EQ(&audio.Acquire(), &pour) << "a finished source is reused";
    EXPECT_EQ(audio.PoolSize(), 2u);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());

    engine::AudioSource& unknown = audio.Acquire();
    unknown.clip = "missing";
    EXPECT_FALSE(unknown.Play());
    EXPECT_FALSE(unknown.IsPlaying());
    float db = 0.f;
    // The value comes back in decibels, as it was set. Turning down the master did not change it.
    EXPECT_TRUE(audio.Mixer().GetFloat("SfxVolume", db));
    EXPECT_NEAR(db, -6.0206f, 1e-4f);
    EXPECT_FALSE(audio.Mixer().SetFloat("NoSuchParameter", 0.f));
}

}  // namespace
