/*
 * Turns one set of device and player details into the two forms feedback takes, a text block for a
 * mail and a payload of strings, and checks their exact wording.
 */
#include <gtest/gtest.h>

#include "monetization/FakeDevice.h"
#include "monetization/engagement/FeedbackPayload.h"

namespace monetization {
namespace {

FeedbackDetails Details(const testing::FakeDevice& device) {
    // The second screen figure is printed first: 1080, 1920 comes out as 1920 x 1080.
    FeedbackDetails d = FeedbackDetails::Read(device, engine::ScreenInfo{1080, 1920, 420.f}, "ad-1");
    d.lastLevelUnlocked = 12;
    d.playingLevel = 9;
    d.language = "English";
    return d;
}

// The mail's details block, line by line, with the ids shown or masked.
TEST(FeedbackPayloadTest, TheMailBlockListsTheDetailsInOrder) {
    const testing::FakeDevice device;
    const std::string head =
        "\nLevel: 12\nLocalization: English\nCoins: 250\nVersion: 1.0.0\nDevice: Fake 1"
        "\nResolution:1920 x 1080 @420 dpi\nOS: FakeOS 1\nCpu type x cores: Fake CPU x 8\nRAM: 4.00GB"
        "\nGPU @ shader level: FakeGL 2.0 @50";
    EXPECT_EQ(Details(device).MailBlock(250, false), head + "\nDeviceId: fake-install-id\nAdvertising id: ad-1");
    // The flag masks both ids and leaves the rest of the block as it was.
    EXPECT_EQ(Details(device).MailBlock(250, true), head + "\nDeviceId: ***\nAdvertising id: ***");
}

TEST(FeedbackPayloadTest, ThePayloadFieldsTakeTheirForms) {
    testing::FakeDevice device;
    // RAM is shown as megabytes / 1024 with two decimals and a thousands separator: 1536000 / 1024
    // = 1500, so 1,500.00GB.
    device.systemMemory = 1536000;
    const FeedbackPayload p = FeedbackPayload::Make(Details(device), "text");
    EXPECT_EQ(p.lastLevelUnlocked, "12");
    EXPECT_EQ(p.playingLevel, "9");
    EXPECT_EQ(p.resolution, "1920 x 1080 @420 dpi");
    // The label is part of the field's value here, as it is for the gpu below.
    EXPECT_EQ(p.cpu, "type x cores: Fake CPU x 8");
    EXPECT_EQ(p.gpu, "graphicsDeviceVersion @ graphicsShaderLevel: FakeGL 2.0 @50");
    EXPECT_EQ(p.ram, "1,500.00GB");
    EXPECT_EQ(p.device_id, "fake-install-id");
    EXPECT_EQ(p.advertising_id, "ad-1");
    EXPECT_EQ(p.app, "com.vialmix.game");
    EXPECT_EQ(p.platform, "LinuxPlayer");
    EXPECT_EQ(p.feedback, "text");
}

}  // namespace
}  // namespace monetization
