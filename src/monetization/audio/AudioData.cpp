#include "monetization/audio/AudioData.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AudioData);

void AudioData::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_clips", clips);
    v.Field("_volume", volume);
    v.Field("_loop", loop);
    v.Field("_separateSource", separateSource);
    v.Field("_mixerGroup", mixerGroup);
}

engine::AudioSource* AudioData::Start() {
    data_.lastPlay = engine::Engine::Current().GetBackend().RealTimeSinceStartup();
    if (clips.empty()) return nullptr;
    engine::AudioSystem& audio = engine::AudioSystem::Main();
    engine::AudioSource* source = nullptr;
    if (separateSource) {
        source = &audio.Acquire();
    } else {
        if (!data_.shared) data_.shared = &audio.Acquire();
        source = data_.shared.Get();
        source->Stop();
    }
    source->clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
    source->mixerGroup = mixerGroup;
    source->loop = loop;
    source->SetVolume(volume);
    source->Play();
    return source;
}

void AudioData::Play() { Start(); }

void AudioData::Play(std::function<void(engine::AudioSource*)> onSource) {
    engine::AudioSource* source = Start();
    if (!separateSource || !source || !onSource) return;
    engine::Handle<engine::AudioSource> handle(source);
    engine::RoutineScheduler::Main().CallNextFrame([handle, onSource = std::move(onSource)] {
        if (handle) onSource(handle.Get());
    });
}

}  // namespace monetization
