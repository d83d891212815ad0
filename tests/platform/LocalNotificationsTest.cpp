/*
 * Drives the process-wide notification device through scheduling, cancelling, refusal and storage.
 * With a folder set, the device keeps its scheduled set and a record of calls there, so a reset
 * followed by setting the same folder again plays the part of a new process. A channel has to be
 * registered before a note can be scheduled on it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/TempFolder.h"
#include "engine/io/Files.h"
#include "platform/LocalNotifications.h"

namespace platform {
namespace {

LocalNotification Note(const char* channel, const char* title = "", std::int64_t fireTime = 0) {
    LocalNotification n;
    n.channel = channel;
    n.title = title;
    n.fireTime = fireTime;
    return n;
}

class LocalNotificationsTest : public ::testing::Test {
protected:
    // The device is one shared instance, so it is reset on both sides of a test to keep channels,
    // notes and switches from reaching the next one.
    void SetUp() override { Device().ResetForTests(); }
    void TearDown() override { Device().ResetForTests(); }
    static LocalNotifications& Device() { return LocalNotifications::Instance(); }
    testing_support::TempFolder folder{"notifications"};
};

TEST_F(LocalNotificationsTest, TheScheduledSetOutlivesTheProcessAndEveryCallIsRecorded) {
    Device().SetFolder(folder.path());
    Device().RegisterChannel({"unmanaged", "unmanaged", "unmanaged", LocalNotifications::kImportanceHigh});
    const int first = Device().Schedule(Note("unmanaged", "a", 100));
    const int second = Device().Schedule(Note("unmanaged", "b", 200));
    EXPECT_NE(first, second);
    Device().Cancel(first);

    Device().ResetForTests();
    Device().SetFolder(folder.path());
    // Note "a" was cancelled before the reset, so only "b" may come back from the folder.
    ASSERT_EQ(Device().Scheduled().size(), 1u);
    EXPECT_EQ(Device().Scheduled()[0].title, "b");
    EXPECT_EQ(Device().Scheduled()[0].fireTime, 200);
    Device().RegisterChannel({"unmanaged", "unmanaged", "unmanaged", LocalNotifications::kImportanceHigh});
    EXPECT_GT(Device().Schedule(Note("unmanaged")), second) << "ids are not reused";
    const auto calls = engine::Files::ReadAll(folder.path() / LocalNotifications::kCallsFileName);
    ASSERT_TRUE(calls);
    for (const char* call : {"\"register_channel\"", "\"schedule\"", "\"cancel\""})
        EXPECT_NE(calls->find(call), std::string::npos) << call;
}

TEST_F(LocalNotificationsTest, ARefusedOrUnknownChannelScheduleThrowsAndSchedulesNothing) {
    Device().RegisterChannel({"managed", "managed", "managed", LocalNotifications::kImportanceHigh});
    Device().refuseNextSchedule = true;
    // This channel is registered, so the throw can only come from the switch. That uses the switch
    // up, and the next throw is due to the unknown channel.
    EXPECT_THROW(Device().Schedule(Note("managed")), std::runtime_error);
    EXPECT_THROW(Device().Schedule(Note("nowhere")), std::runtime_error);
    EXPECT_TRUE(Device().Scheduled().empty());
    EXPECT_NO_THROW(Device().Schedule(Note("managed"))) << "the switch refuses one";
}

TEST_F(LocalNotificationsTest, AnUnreadableStoredSetStartsEmpty) {
    // The stream is a temporary that closes at the end of this statement, so the broken text is on
    // disk before SetFolder reads it.
    std::ofstream(folder.path() / LocalNotifications::kScheduledFileName) << "{not a list";
    Device().SetFolder(folder.path());
    EXPECT_TRUE(Device().Scheduled().empty());
}

}  // namespace
}  // namespace platform
