#pragma once
// Shader names and amplitudes shared by the stream and the wave components.

#include <string_view>

namespace gameplay {

struct BottleWavesSettings {
    // The stream's colour.
    static constexpr std::string_view COLOR = "_Color";
    // The liquid's wave vector: x density, y amplitude, z direction (+1/-1), w unused.
    static constexpr std::string_view WAVE = "_Wave";
    static constexpr float START_Y_WAVE = 0.f;
    // Amplitude of a pouring bottle's waves.
    static constexpr float END_Y_WAVE_SEND = 0.1f;
    // Density of a receiving bottle's waves.
    static constexpr float WAVE_X_RECEIVE = 1.f;
};

}  // namespace gameplay
