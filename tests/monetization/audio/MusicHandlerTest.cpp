/*
 * Checks how the music handler starts, fades and changes looping tracks on top of the audio
 * service. A start event plays the stored track while the handler raises the music level;
 * NextTrack() lowers it, swaps the tracks and raises it again. The handler and the service move
 * the same MusicVolume parameter, and the music switch decides whether the track can be heard.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"
#include "monetization/audio/MusicHandler.h"

namespace monetization {
namespace {

class MusicHandlerTest : public testing::AudioFixture {
protected:
    // The service is started before the handler, and the handler's fields and tracks are filled
    // before Enable(), so the start event finds everything in place. The clips last 30 s, longer
    // than any test here runs.
    void SetUp() override {
        AudioFixture::SetUp();
        Device().RegisterClip("track0", 30.f);
        Device().RegisterClip("track1", 30.f);
        Device().RegisterClip("track2", 30.f);
        system->Initialize();
        started = Assets().Create<framework::SimpleEvent>("Started");
        current = Assets().Create<framework::IntVariable>("CurrentTrack");
        handler = Assets().Create<MusicHandler>("Music");
        handler->whenToStart = started;
        handler->mixer = mixer;
        handler->musicVariable = music;
        handler->currentTrack = current;
        for (int i = 0; i < 3; ++i)
            handler->tracks.push_back(Entry("Track" + std::to_string(i), {{"track" + std::to_string(i)}},
                                            {.dedicated = true, .loop = true, .channel = "Music"}));
        handler->Enable();
    }
    // A track that is not playing may have no dedicated source at all, so the pointer is tested
    // before it is used.
    bool Playing(int track) {
        framework::AudioSourceComponent* s = system->DedicatedSource(handler->tracks[track], "track" + std::to_string(track));
        return s && s->IsPlaying();
    }

    framework::SimpleEvent* started = nullptr;
    framework::IntVariable* current = nullptr;
    MusicHandler* handler = nullptr;
};

// The fade in covers 80 dB in 1.5 s, so after 0.75 s the level is near -80 + 40 = -40 dB. Another
// 0.8 s takes it past the end.
TEST_F(MusicHandlerTest, StartsTheStoredTrackFromSilenceAndFadesIn) {
    current->SetValue(1);
    started->Invoke();
    EXPECT_FLOAT_EQ(Db("MusicVolume"), -80.f) << "silent at once";
    Frames(1);
    EXPECT_TRUE(Playing(1));
    Seconds(0.75);
    EXPECT_NEAR(Db("MusicVolume"), -40.f, 2.f) << "linear in dB, halfway after half the fade";
    Seconds(0.8);
    EXPECT_FLOAT_EQ(Db("MusicVolume"), 0.f);
}

// The swap falls between 0.3 s and 0.65 s after the call. Track 2 is the last of three, so the
// next is 0, and the index is stored at the swap.
TEST_F(MusicHandlerTest, NextTrackFadesDownSwapsToTheFirstAfterTheLastAndStoresIt) {
    current->SetValue(2);
    started->Invoke();
    Seconds(1.6);
    handler->NextTrack();
    Seconds(0.3);
    EXPECT_TRUE(Playing(2)) << "still fading down";
    EXPECT_LT(Db("MusicVolume"), -10.f);
    Seconds(0.35);
    EXPECT_FALSE(Playing(2));
    EXPECT_TRUE(Playing(0));
    EXPECT_EQ(current->Value(), 0);
    // Well above -80 dB: the new track does not begin from silence as the first start does.
    EXPECT_NEAR(Db("MusicVolume"), -64.f, 3.f) << "the fade in starts from the swap level";
    Seconds(1.6);
    EXPECT_FLOAT_EQ(Db("MusicVolume"), 0.f);
}

// The second call comes 0.2 s in, while the old track still fades down, and is absorbed by the
// change under way. Counting both would end on track 2 instead of 1.
TEST_F(MusicHandlerTest, TwoQuickChangesChangeTheTrackOnce) {
    started->Invoke();
    Seconds(1.6);
    handler->NextTrack();
    Seconds(0.2);
    handler->NextTrack();
    Seconds(2.5);
    EXPECT_EQ(current->Value(), 1);
    EXPECT_TRUE(Playing(1));
    EXPECT_FALSE(Playing(0));
}

// The two seconds outlast the 1.5 s fade in, so a handler that ignored the switch would be at 0 dB
// by then. The track runs all the same, and turning the switch on needs only a fade.
TEST_F(MusicHandlerTest, WithMusicOffTheTrackPlaysSilently) {
    music->SetValue(false);
    Frames(1);
    started->Invoke();
    Seconds(2.0);
    EXPECT_TRUE(Playing(0));
    EXPECT_FLOAT_EQ(Db("MusicVolume"), -80.f);
    music->SetValue(true);  // the audio service fades it up
    Frames(1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Db("MusicVolume"), 0.f);
}

// With three tracks, 7 gives 7 % 3 = 1 and 3 gives 0. A negative index does not count back from
// the end: -4 gives 0, not 2.
TEST_F(MusicHandlerTest, AStoredIndexOutsideTheListWraps) {
    struct Case { int stored; int plays; };
    for (const Case& c : {Case{7, 1}, Case{-4, 0}, Case{3, 0}}) {
        current->SetValue(c.stored);
        // Reading the track also corrects the variable, so this call has to come before the check
        // of the stored value.
        EXPECT_EQ(handler->CurrentTrack(), c.plays) << c.stored;
        EXPECT_EQ(current->Value(), c.plays) << "written back";
    }
    // Puts the bad index back, to show that the start event copes with it without an earlier
    // CurrentTrack() call.
    current->SetValue(7);
    started->Invoke();
    Frames(1);
    EXPECT_TRUE(Playing(1));
}

}  // namespace
}  // namespace monetization
