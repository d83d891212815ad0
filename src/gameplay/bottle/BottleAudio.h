#pragma once
// This bottle's pouring sound: started when its stream starts (the shared
// start event names it as the source), its volume ramped from startVolume to
// stopVolume over transitionDuration, stopped with the stream. Events for
// other bottles are ignored; a stop without a playing sound does nothing.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/animation/Ease.h"
#include "framework/events/WaterPourAudioEvent.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/IPlayableSound.h"

namespace gameplay {

class BottleAudio : public engine::Component {
    VIALMIX_TYPE(BottleAudio, engine::Component)
public:
    float startVolume = 0.2f;
    float stopVolume = 0.8f;
    float transitionDuration = 0.4f;
    engine::Ease transitionEase = engine::Ease::OutQuad;

    struct Wiring {
        IPlayableSound* audioData = nullptr;  // the pouring sound
        BottleController* bottleController = nullptr;
        framework::WaterPourAudioEvent* onStartWaterPouringAudio = nullptr;
        framework::WaterPourAudioEvent* onStopWaterPouringAudio = nullptr;
    } wiring;

    void PlaySound(BottleController* bottle);
    void StopSound(BottleController* bottle);
    // The source of the last sound handed over, or null.
    engine::AudioSource* CurrentSource() const { return data_.audioSource.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Data {
        engine::Handle<engine::AudioSource> audioSource;
    } data_;
};

}  // namespace gameplay
