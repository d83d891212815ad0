/*
 * Loads a sound entry from data and passes play and stop requests to its AudioSystem, with this
 * entry and a variant index. Loading has two steps: Fields fills the raw soundsData_, then
 * OnLoaded builds sounds from it and logs what Problems finds. Play and stop by language key first
 * turn the key into an index through GetSoundsIndex. The delayed forms wait on the main routine
 * scheduler and then call the ordinary ones.
 */
#include "monetization/audio/AudioData.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Log.h"
#include "monetization/audio/AudioSystem.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AudioData);

namespace {
double RealTime() { return engine::Engine::Current().GetTime().realtimeSinceStartup; }

// Returns false only for a malformed range. A missing key is fine and keeps the range the clip
// already has. Both numbers are checked before either is written, but their order is not: a
// minimum above the maximum passes.
bool ReadRange(const nlohmann::ordered_json& clip, const char* key, float (&range)[2]) {
    if (!clip.contains(key)) return true;
    const auto& r = clip[key];
    if (!r.is_array() || r.size() != 2 || !r[0].is_number() || !r[1].is_number()) return false;
    range[0] = r[0].get<float>();
    range[1] = r[1].get<float>();
    return true;
}
}  // namespace

void AudioData::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("audioSystem", audioSystem);
    // The raw JSON is visited here, not the sounds vector, so variants changed in code do not show
    // up in this field.
    v.Field("sounds", soundsData_);
    v.Field("mixerChannel", mixerChannel);
    v.Field("useDifferentAudioSource", useDifferentAudioSource);
    v.Field("isLoop", isLoop);
    v.Field("useDelayBetweenSounds", useDelayBetweenSounds);
    v.Field("delayBetweenSounds", delayBetweenSounds);
}

void AudioData::OnLoaded() {
    sounds.clear();
    // A null value passes this check and loops zero times, and Problems then reports that there
    // are no variants. Any other non-array stops here, before Problems runs.
    if (!soundsData_.is_null() && !soundsData_.is_array()) {
        ReportLoadError("sounds", "not an array of variants");
        return;
    }
    for (const auto& s : soundsData_) {
        Sounds variant;
        if (!s.is_object()) {
            ReportLoadError("sounds", "a variant is an object with \"langKey\" and \"clips\": " + s.dump());
            // A skipped variant moves the later ones down: if the first of three is not an object,
            // the second becomes index 0, the one that plain Play() uses.
            continue;
        }
        if (s.contains("langKey") && s["langKey"].is_string()) variant.langKey = s["langKey"].get<std::string>();
        for (const auto& c : s.value("clips", nlohmann::ordered_json::array())) {
            ClipData clip;
            // A clip without a name is still added, so that Problems can report it along with its
            // variant. Only a bad range or a non-object drops a clip.
            if (c.is_object() && c.contains("clip") && c["clip"].is_string()) clip.clip = c["clip"].get<std::string>();
            if (!c.is_object() || !ReadRange(c, "volumeRange", clip.volumeRange) ||
                !ReadRange(c, "pitchRange", clip.pitchRange)) {
                ReportLoadError("sounds", "a clip's ranges are two numbers each: " + c.dump());
                continue;
            }
            variant.clips.push_back(std::move(clip));
        }
        sounds.push_back(std::move(variant));
    }
    for (const std::string& problem : Problems()) framework::Log::Error(problem);
}

std::vector<std::string> AudioData::Problems() const {
    std::vector<std::string> problems;
    const std::string entry = "Sound entry '" + Name() + "': ";
    if (!audioSystem) problems.push_back(entry + "no audioSystem, so it plays nothing");
    if (sounds.empty()) problems.push_back(entry + "no variants, so it plays nothing");
    for (const Sounds& s : sounds) {
        if (s.clips.empty()) problems.push_back(entry + "variant '" + s.langKey + "' has no clips");
        for (const ClipData& c : s.clips)
            if (c.clip.empty()) problems.push_back(entry + "variant '" + s.langKey + "' has a clip without a name");
    }
    // The group can only be checked when both the audio system and its mixer are set; otherwise an
    // unknown name goes unreported here.
    if (!mixerChannel.empty() && audioSystem && audioSystem->mixer && !audioSystem->mixer->HasGroup(mixerChannel))
        problems.push_back(entry + "mixer group '" + mixerChannel + "' does not exist; it plays through Master");
    return problems;
}

void AudioData::Play() {
    if (audioSystem) audioSystem->PlayAudioData(this, 0, nullptr);
    // Stamped after the call, so PlayAudioData still sees the time of the previous play in
    // LastPlayed(). Stamping first would make every play look as if it came right after another.
    lastPlayed_ = RealTime();
}

void AudioData::Play(std::function<void(engine::AudioSource*)> callback) {
    if (audioSystem) audioSystem->PlayAudioData(this, 0, std::move(callback));
}

void AudioData::Play(std::string_view langKey) {
    const int element = GetSoundsIndex(langKey);
    if (audioSystem) audioSystem->PlayAudioData(this, element, nullptr);
}

void AudioData::PlayDelayed(float delay) {
    // The entry may be destroyed during the delay; the handle then tests false and the play is
    // dropped.
    engine::Handle<AudioData> self(this);
    engine::RoutineScheduler::Main().CallDelayed(delay, [self] {
        if (self) self->Play();
    });
}

void AudioData::PlayDelayed(float delay, std::string langKey) {
    engine::Handle<AudioData> self(this);
    // The lambda owns its copy of the key, since the caller's string may be gone by the time the
    // delay ends.
    engine::RoutineScheduler::Main().CallDelayed(delay, [self, langKey = std::move(langKey)] {
        if (self) self->Play(std::string_view(langKey));
    });
}

void AudioData::Stop() { StopElement(0); }
void AudioData::StopFirst() { StopElement(0); }
void AudioData::Stop(std::string_view langKey) { StopElement(GetSoundsIndex(langKey)); }

void AudioData::StopElement(int element) {
    // The message is only a warning: the stop request is still passed on.
    if (!useDifferentAudioSource) framework::Log::Error(kStopWithoutSourcesMessage, "", 0);
    if (audioSystem) audioSystem->StopAudioData(this, element);
}

int AudioData::GetSoundsIndex(std::string_view langKey) const {
    for (std::size_t i = 0; i < sounds.size(); ++i)
        if (sounds[i].langKey == langKey) return static_cast<int>(i);
    // An unknown key falls back to variant 0, so Play and Stop by key then act on the first
    // variant. The result is also 0 when sounds is empty, so it does not prove that a variant
    // exists.
    framework::Log::Error("The sound with lang key " + std::string(langKey) + " does not exist");
    return 0;
}

}  // namespace monetization
