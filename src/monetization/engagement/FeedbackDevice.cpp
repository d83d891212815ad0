/*
 * Gathers the details for a feedback message into one record. The device, the screen and the
 * attribution id fill it first, then the levels and the language are written on top from the
 * game's variables.
 */
#include "monetization/engagement/FeedbackDevice.h"

#include "engine/core/Engine.h"
#include "framework/extensions/EnumExtensions.h"
#include "framework/variables/IntVariable.h"
#include "monetization/audio/PerformanceAdjustmentSystem.h"
#include "platform/AttributionClient.h"
#include "platform/LinuxDeviceInfo.h"
#include "services/localization/LanguageVariable.h"

namespace monetization {

FeedbackDetails FeedbackDevice::Read(PerformanceAdjustmentSystem* performance, const framework::IntVariable* lastLevel,
                                     const framework::IntVariable* playingLevel,
                                     const services::LanguageVariable* language) {
    // Built on the first call and shared by later ones. It is read when no performance system is
    // given; otherwise that system's Device decides, including its test device and profile.
    static const platform::LinuxDeviceInfo machine{platform::DeviceFigures{}};
    const platform::IDeviceInfo& device = performance ? performance->Device() : machine;
    FeedbackDetails d = FeedbackDetails::Read(device, engine::Engine::Current().GetBackend().Screen(),
                                              platform::AttributionClient::Instance().GetAdid());
    d.lastLevelUnlocked = lastLevel ? lastLevel->Value() : 0;
    d.playingLevel = playingLevel ? playingLevel->Value() : 0;
    // A value without an enum name becomes "Unknown". Without a language variable the field keeps
    // what FeedbackDetails::Read gave it.
    if (language) d.language = std::string(framework::EnumExtensions::Name(language->Value()).value_or("Unknown"));
    return d;
}

}  // namespace monetization
