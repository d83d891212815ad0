/*
 * Gives each audio test a fresh engine, scene, device and service, and resets the shared
 * singletons both before and after. SetUp() stops short of starting the service, so a test can
 * change a switch first and then call Initialize() itself. Entry() makes sounds bound to that
 * service, Frames() and Seconds() move time, and PlayedSince(), Db() and EventsNamed() read what
 * came of it.
 */
#pragma once
// The audio service on the headless engine with a fixed 10 ms step: a mixer
// with "Sound" and "Music", the two switches, a pool growing by two, and
// clips of known lengths. Entries are made in code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/TweenManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Dispatcher.h"
#include "monetization/audio/AudioData.h"
#include "monetization/audio/AudioSystem.h"
#include "platform/AnalyticsClient.h"

namespace monetization::testing {

// Meant for designated initialisers such as {.dedicated = true, .loop = true}. These must follow
// the declaration order, so moving a field breaks the tests that name several.
struct EntryOptions {
    bool dedicated = false;
    bool loop = false;
    float gap = -1.f;  // the delay gate; off when negative
    std::string channel = "Sound";
};

class AudioFixture : public ::testing::Test {
protected:
    // Used both to set the backend's step and to turn seconds into frames; the two have to agree
    // or the timings in the tests drift.
    static constexpr double kStep = 0.01;

    // The order matters: old routines and tweens are cleared before the engine is replaced, and
    // the scene exists before the first object is made.
    void SetUp() override {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::TweenManager::Main().KillAll(false);
        engine::Engine& e = engine::Engine::Reset();
        // The cast is unchecked and holds only while a reset engine runs on the headless backend.
        static_cast<engine::HeadlessBackend&>(e.GetBackend()).SetStep(kStep);
        e.Scenes().CreateScene("main");
        engine::AudioSystem::Main().SetDevice(nullptr);
        // Lengths in seconds. The tests' waits are chosen around them, for example 0.9 s and then
        // 0.2 s around the end of "pour".
        Device().RegisterClip("tap", 0.1f);
        Device().RegisterClip("pour", 1.f);
        Device().RegisterClip("theme", 20.f);
        engine::NewObject("Services")->AddComponent<framework::Dispatcher>();

        mixer = Assets().Create<engine::AudioMixerAsset>("Mixer");
        mixer->AddGroup({"Sound", "Master", "SoundVolume", 0.f});
        mixer->AddGroup({"Music", "Master", "MusicVolume", 0.f});
        sound = Switch("Sound");
        music = Switch("Music");
        pool = Assets().Create<framework::AudioSourcePool>("Pool");
        // The pool tests count on this step: two idle sources after the start, and growth in
        // pairs.
        pool->extendAmount = 2;
        system = Assets().Create<AudioSystem>("Audio");
        system->audioSourcePool = pool;
        system->mixer = mixer;
        system->soundVariable = sound;
        system->musicVariable = music;
        // The tests wait 0.6 s to be sure a fade is over, so a longer fade here means longer waits
        // there.
        system->fadeDuration = 0.5f;
        Frames(1);  // the switches' first notifications go by before the service listens
        // Comes after the frame, so anything sent during setup is dropped and a test counts from
        // zero.
        platform::AnalyticsClient::Instance().Clear();
    }
    // Tweens and routines go before the engine, so none is left to run against objects of the
    // engine being replaced.
    void TearDown() override {
        engine::TweenManager::Main().KillAll(false);
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
        platform::AnalyticsClient::Instance().Clear();
    }

    static engine::AssetDatabase& Assets() { return engine::Engine::Current().Assets(); }
    static engine::HeadlessAudioDevice& Device() { return *engine::AudioSystem::Main().Headless(); }
    static void Frames(int n) { engine::Engine::Current().Loop().RunFrames(n); }
    // Adding 0.5 rounds to the nearest frame. The cast alone cuts off, so a quotient of 34.999
    // from inexact division would run 34 frames instead of 35.
    static void Seconds(double s) { Frames(static_cast<int>(s / kStep + 0.5)); }

    static framework::BoolVariable* Switch(const std::string& name) {
        auto* v = Assets().Create<framework::BoolVariable>(name);
        v->SetValue(true);
        return v;
    }

    // An entry with one variant per list of clips, the first "default".
    AudioData* Entry(const std::string& name, std::vector<std::vector<std::string>> variants, EntryOptions o = {},
                     std::vector<std::string> langKeys = {}) {
        auto* entry = Assets().Create<AudioData>(name);
        entry->audioSystem = system;
        for (std::size_t i = 0; i < variants.size(); ++i) {
            Sounds s;
            // A variant without a matching key keeps the key that Sounds starts with, so most
            // tests can leave the list out.
            if (i < langKeys.size()) s.langKey = langKeys[i];
            for (const auto& clip : variants[i]) s.clips.push_back({clip, {0.8f, 0.8f}, {1.f, 1.f}});
            entry->sounds.push_back(std::move(s));
        }
        entry->useDifferentAudioSource = o.dedicated;
        entry->isLoop = o.loop;
        // Zero counts as a gate that is on; a negative gap turns it off, and the negative delay
        // stored below then goes with a cleared flag.
        entry->useDelayBetweenSounds = o.gap >= 0.f;
        entry->delayBetweenSounds = o.gap;
        entry->mixerChannel = o.channel;
        return entry;
    }

    // Clips the device started since `from` plays.
    static std::vector<std::string> PlayedSince(std::size_t from) {
        // Callers take Plays().size() as the starting index before they act. If nothing has played
        // since, the loop does not run and the list is empty.
        std::vector<std::string> clips;
        const auto& plays = Device().Plays();
        for (std::size_t i = from; i < plays.size(); ++i) clips.push_back(plays[i].clip);
        return clips;
    }
    static float Db(const char* parameter) {
        // Lies above the 0 dB top level, so an unknown parameter name shows up as 1 and is not
        // mistaken for full volume.
        float dB = 1.f;
        engine::AudioSystem::Main().Mixer().GetFloat(parameter, dB);
        return dB;
    }
    static std::vector<platform::AnalyticsEvent> EventsNamed(const std::string& name) {
        // Holds copies, so the result stays usable after the client is cleared.
        std::vector<platform::AnalyticsEvent> out;
        for (auto& e : platform::AnalyticsClient::Instance().Events())
            if (e.name == name) out.push_back(e);
        return out;
    }

    engine::AudioMixerAsset* mixer = nullptr;
    framework::BoolVariable* sound = nullptr;
    framework::BoolVariable* music = nullptr;
    framework::AudioSourcePool* pool = nullptr;
    AudioSystem* system = nullptr;
};

}  // namespace monetization::testing
