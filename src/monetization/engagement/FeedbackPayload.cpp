/*
 * Turns one snapshot of game and device details into two reports: a block of text for a mail and a
 * JSON body for the support form. FeedbackDetails::Read takes the device part, the caller fills in
 * the levels and the language, and then MailBlock or Make formats the result. Make turns the
 * figures into strings, which ToJson writes out under their field names. The details must be
 * complete before either formatter runs, since both copy what they find.
 */
#include "monetization/engagement/FeedbackPayload.h"

#include "engine/io/CompositeFormat.h"
#include "engine/io/Culture.h"
#include "engine/io/Json.h"
#include "platform/AppIdentity.h"
#include "platform/IDeviceInfo.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/PlatformLinks.h"

namespace monetization {

namespace {
std::string Whole(long long n) { return std::to_string(n); }
// The invariant culture keeps the decimal sign of the dpi the same in both reports, whatever
// language the player uses; RamText follows the current culture instead.
std::string Number(float f) { return engine::Format(engine::Culture::Invariant(), "{0}", {f}); }
}  // namespace

FeedbackDetails FeedbackDetails::Read(const platform::IDeviceInfo& device, const engine::ScreenInfo& screen,
                                      std::string advertisingId) {
    FeedbackDetails d;
    d.version = ui::PlatformLinks::ApplicationVersion();
    d.deviceModel = device.DeviceModel();
    d.screenWidth = screen.width;
    d.screenHeight = screen.height;
    d.dpi = screen.dpi;
    d.operatingSystem = device.OperatingSystem();
    d.processorType = device.ProcessorType();
    d.processorCount = device.ProcessorCount();
    d.graphicsVersion = device.GraphicsDeviceVersion();
    d.shaderLevel = device.GraphicsShaderLevel();
    d.systemMemoryMB = device.SystemMemorySize();
    d.deviceId = device.DeviceUniqueIdentifier();
    d.advertisingId = std::move(advertisingId);
    return d;
}

std::string FeedbackDetails::RamText() const {
    // Dividing by 1024.0 keeps the fraction that an integer division would drop: 1536 MB gives
    // 1.5, written as 1.50GB where the decimal sign is a point.
    return engine::Format(engine::Culture::Current(), "{0:N2}GB", {systemMemoryMB / 1024.0});
}

std::string FeedbackDetails::MailBlock(int coins, bool masked) const {
    // Masking replaces an id even when it is empty, so a masked block does not show whether there
    // was one.
    const std::string id = masked ? FeedbackPayload::kMaskedId : deviceId;
    const std::string adId = masked ? FeedbackPayload::kMaskedId : advertisingId;
    // Height comes before width here and in Make: a screen 1920 wide and 1080 high reads "1080 x
    // 1920".
    return "\nLevel: " + Whole(lastLevelUnlocked) + "\nLocalization: " + language + "\nCoins: " + Whole(coins) +
           "\nVersion: " + version + "\nDevice: " + deviceModel + "\nResolution:" + Whole(screenHeight) + " x " +
           Whole(screenWidth) + " @" + Number(dpi) + " dpi" + "\nOS: " + operatingSystem +
           "\nCpu type x cores: " + processorType + " x " + Whole(processorCount) + "\nRAM: " + RamText() +
           "\nGPU @ shader level: " + graphicsVersion + " @" + Whole(shaderLevel) + "\nDeviceId: " + id +
           "\nAdvertising id: " + adId;
}

// Numbers are stored as text, so level 12 reaches the JSON as the string "12" and not as a number.
// The player's text is moved in unchanged.
FeedbackPayload FeedbackPayload::Make(const FeedbackDetails& d, std::string feedback) {
    FeedbackPayload p;
    p.lastLevelUnlocked = Whole(d.lastLevelUnlocked);
    p.playingLevel = Whole(d.playingLevel);
    p.localization = d.language;
    p.version = d.version;
    p.device = d.deviceModel;
    p.resolution = Whole(d.screenHeight) + " x " + Whole(d.screenWidth) + " @" + Number(d.dpi) + " dpi";
    p.os = d.operatingSystem;
    p.cpu = "type x cores: " + d.processorType + " x " + Whole(d.processorCount);
    p.gpu = "graphicsDeviceVersion @ graphicsShaderLevel: " + d.graphicsVersion + " @" + Whole(d.shaderLevel);
    p.ram = d.RamText();
    p.device_id = d.deviceId;
    p.advertising_id = d.advertisingId;
    p.app = platform::kAppIdentifier;
    p.platform = ui::ZamrockGameConfig_BackButton::kCurrentPlatform;
    p.feedback = std::move(feedback);
    return p;
}

std::string FeedbackPayload::ToJson() const {
    engine::Json::Value j = engine::Json::Value::object();
    j["lastLevelUnlocked"] = lastLevelUnlocked;
    j["playingLevel"] = playingLevel;
    j["localization"] = localization;
    j["version"] = version;
    j["device"] = device;
    j["resolution"] = resolution;
    j["os"] = os;
    j["cpu"] = cpu;
    j["gpu"] = gpu;
    j["ram"] = ram;
    j["device_id"] = device_id;
    j["advertising_id"] = advertising_id;
    j["app"] = app;
    j["platform"] = platform;
    j["feedback"] = feedback;
    return engine::Json::Dump(j);
}

}  // namespace monetization
