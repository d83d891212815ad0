/*
 * Copies a device's figures and names into members, then computes the scores from those members
 * alone, so CalculateScores needs GetValues to have run first.
 */
#include "monetization/audio/DeviceRating.h"

namespace monetization {

void DeviceRating::DetectScore(const platform::IDeviceInfo& device) {
    GetValues(device);
    CalculateScores();
}

void DeviceRating::GetValues(const platform::IDeviceInfo& device) {
    gMem_ = static_cast<float>(device.GraphicsMemorySize());
    gShdr_ = static_cast<float>(device.GraphicsShaderLevel());
    gfxN_ = device.GraphicsDeviceName();
    mem_ = static_cast<float>(device.SystemMemorySize());
    totalRam_ = mem_;
    devName_ = device.DeviceName();
    devModel_ = device.DeviceModel();
    osS_ = device.OperatingSystem();
    procF_ = static_cast<float>(device.ProcessorFrequency());
    procC_ = static_cast<float>(device.ProcessorCount());
    procN_ = device.ProcessorType();
    osMult_ = ANDROID_OS_WEIGHT;
}

void DeviceRating::CalculateScores() {
    // With 2048 MB and shader level 50 this is 2 x 1.5625 + 2 x 1.25 = 5.625.
    graphicsScore_ = gMem_ * (1.f / 1024.f) * GRAPHICS_MEMORY_WEIGHT * MULTI_THREAD_WEIGHT +
                     gShdr_ / 25.f * GRAPHICS_SHADER_WEIGHT;
    memoryScore_ = mem_ * (1.f / 512.f) * MEMORY_WEIGHT;
    processorScore_ = procC_ * 0.75f * PROCESSOR_COUNT_WEIGHT + procF_ / 600.f * PROCESSOR_FREQUENCY_WEIGHT;
    // Adding 8 for 4096 MB of memory and 10 for eight cores at 2400 MHz gives 23.625, an average
    // of 3.9375.
    totalScore_ = (graphicsScore_ + (memoryScore_ + processorScore_)) * osMult_;
    averageScore_ = totalScore_ / 6.f;
}

}  // namespace monetization
