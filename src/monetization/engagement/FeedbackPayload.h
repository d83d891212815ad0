#pragma once
// What a feedback report carries: the game's and the device's details and the
// player's text. Its fields, in order, are the members of the JSON the
// support form posts (each key the field's name); the mail's details block is
// written from the same details.
//
// The device id is this installation's own random id, never the machine's;
// it and the advertising id are empty when there is none. Log lines write
// kMaskedId in their place.

#include <string>

#include "engine/core/Backend.h"

namespace platform {
class IDeviceInfo;
}

namespace monetization {

// The figures both reports are made of, read once per report.
struct FeedbackDetails {
    int lastLevelUnlocked = 0;
    int playingLevel = 0;
    std::string language;  // the language's name ("English", ...)
    std::string version;
    std::string deviceModel;
    int screenWidth = 0, screenHeight = 0;
    float dpi = 0.f;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    std::string graphicsVersion;
    int shaderLevel = 0;
    int systemMemoryMB = 0;
    std::string deviceId;
    std::string advertisingId;

    // The device's figures and ids; the levels and language stay for the caller.
    static FeedbackDetails Read(const platform::IDeviceInfo& device, const engine::ScreenInfo& screen,
                                std::string advertisingId);
    // "{0:N2}GB" of the memory in gigabytes, in the current culture.
    std::string RamText() const;
    // The mail's block of details, every line starting with a line break;
    // with `masked` the ids read kMaskedId (for the log).
    std::string MailBlock(int coins, bool masked) const;
};

struct FeedbackPayload {
    static constexpr const char* kMaskedId = "***";

    std::string lastLevelUnlocked;
    std::string playingLevel;
    std::string localization;
    std::string version;
    std::string device;
    std::string resolution;
    std::string os;
    std::string cpu;
    std::string gpu;
    std::string ram;
    std::string device_id;
    std::string advertising_id;
    std::string app;
    std::string platform;
    std::string feedback;

    static FeedbackPayload Make(const FeedbackDetails& details, std::string feedback);
    // One line of JSON, members in field order.
    std::string ToJson() const;
};

}  // namespace monetization
