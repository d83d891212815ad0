// The audio service's frame cost: a headless frame in which 12 pooled plays
// start and 12 end (a 0.1 s clip played 12 times a frame), against the same
// scene's frame with nothing playing, measured in the same run. Reports heap
// allocations per frame once warm, which should stay at zero.
//
// Also how long the SDL mixer takes to load a music track at its first play
// (the dummy audio driver: the decode and conversion, not the sound card).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/sdl/SdlAudio.h"
#include "framework/runtime/AudioSourcePool.h"
#include "framework/runtime/Dispatcher.h"
#include "monetization/audio/AudioData.h"
#include "monetization/audio/AudioSystem.h"

#include "CountedAllocations.h"

namespace {

constexpr int kPlaysPerFrame = 12;

struct Rig {
    monetization::AudioData* tap = nullptr;

    Rig() {
        framework::Dispatcher::ResetForTests();
        engine::Engine& e = engine::Engine::Reset();
        e.Scenes().CreateScene("bench");
        engine::AudioSystem::Main().SetDevice(nullptr);
        engine::AudioSystem::Main().Headless()->RegisterClip("tap", 0.1f);
        auto& assets = e.Assets();
        auto* mixer = assets.Create<engine::AudioMixerAsset>("Mixer");
        mixer->AddGroup({"Sound", "Master", "SoundVolume", 0.f});
        auto* pool = assets.Create<framework::AudioSourcePool>("Pool");
        pool->extendAmount = 8;
        auto* system = assets.Create<monetization::AudioSystem>("Audio");
        system->audioSourcePool = pool;
        system->mixer = mixer;
        system->Initialize();
        tap = assets.Create<monetization::AudioData>("Tap");
        tap->audioSystem = system;
        tap->mixerChannel = "Sound";
        tap->sounds.push_back({"default", {{"tap", {0.7f, 0.9f}, {1.f, 1.f}}}});
    }
    ~Rig() {
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
    }
    void Frame(bool playing) {
        if (playing)
            for (int i = 0; i < kPlaysPerFrame; ++i) tap->Play();
        engine::Engine::Current().Loop().RunFrame();
        // The headless device keeps a record of every play; let it reuse its storage.
        if (engine::Engine::Current().GetTime().frameCount % 512 == 0)
            engine::AudioSystem::Main().Headless()->ClearPlays();
    }
};

void Run(benchmark::State& state, bool playing) {
    Rig rig;
    for (int i = 0; i < 600; ++i) rig.Frame(playing);  // every pool at its high-water mark
    const long long before = gAllocations.load();
    for (auto _ : state) rig.Frame(playing);
    state.counters["allocs_per_frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_FrameNothingPlaying(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_FrameNothingPlaying)->Unit(benchmark::kMicrosecond);

void BM_Frame12PooledPlaysStartAnd12End(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_Frame12PooledPlaysStartAnd12End)->Unit(benchmark::kMicrosecond);

// First play of a music track through the SDL mixer: the file is read and
// converted to the device's format then. A new mixer each time, so nothing
// is cached.
void BM_SdlMusicFirstPlay(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string sounds = std::string(VIALMIX_BINARY_DIR) + "/assets/sounds";
    for (auto _ : state) {
        engine::SdlAudio audio(sounds);
        if (!audio.Available()) {
            state.SkipWithError("no SDL audio driver");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const int voice = audio.Play("music_1", 1.f, true);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(voice);
        state.SetIterationTime(ms / 1000.0);
        audio.StopAll();
    }
}
BENCHMARK(BM_SdlMusicFirstPlay)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
