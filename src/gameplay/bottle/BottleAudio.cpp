/*
 * Plays the pouring sound for one bottle and fades its volume while it runs. Start and stop arrive
 * through event channels carrying a bottle controller, and each handler ignores controllers other
 * than the wired one. PlaySound keeps the audio source it is handed so that StopSound can stop it
 * later.
 */
#include "gameplay/bottle/BottleAudio.h"

#include "engine/animation/TweenManager.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleAudio);

void BottleAudio::OnEnable() {
    if (wiring.onStartWaterPouringAudio)
        wiring.onStartWaterPouringAudio->Subscribe(
            framework::Listener<BottleController* const&>::Bind(this, &BottleAudio::PlaySound));
    if (wiring.onStopWaterPouringAudio)
        wiring.onStopWaterPouringAudio->Subscribe(
            framework::Listener<BottleController* const&>::Bind(this, &BottleAudio::StopSound));
}

void BottleAudio::OnDisable() {
    if (wiring.onStartWaterPouringAudio)
        wiring.onStartWaterPouringAudio->Unsubscribe(
            framework::Listener<BottleController* const&>::Bind(this, &BottleAudio::PlaySound));
    if (wiring.onStopWaterPouringAudio)
        wiring.onStopWaterPouringAudio->Unsubscribe(
            framework::Listener<BottleController* const&>::Bind(this, &BottleAudio::StopSound));
}

void BottleAudio::PlaySound(BottleController* bottle) {
    if (bottle != wiring.bottleController || !wiring.audioData) return;
    // The callback captures a handle instead of this, so a component destroyed before the source
    // is delivered is detected rather than dereferenced.
    engine::Handle<BottleAudio> self(this);
    wiring.audioData->Play([self](engine::AudioSource* source) {
        if (!self || !source) return;
        BottleAudio* me = self.Get();
        me->data_.audioSource = source;
        // The source gets its own handle because it may disappear during the fade; the setter then
        // does nothing.
        engine::Handle<engine::AudioSource> s(source);
        const float start = me->startVolume;
        // The getter returns startVolume, so each fade begins there whatever volume the source had
        // before.
        engine::TweenManager::Main()
            .To([start] { return start; },
                [s](float v) {
                    if (s) s->SetVolume(v);
                },
                me->stopVolume, me->transitionDuration)
            .SetEase(me->transitionEase)
            .SetTarget(me);
    });
}

void BottleAudio::StopSound(BottleController* bottle) {
    if (bottle != wiring.bottleController) return;
    // The handle yields null when nothing has played yet or the source is gone, and there is then
    // nothing to stop.
    if (engine::AudioSource* source = data_.audioSource.Get()) source->Stop();
}

}  // namespace gameplay
