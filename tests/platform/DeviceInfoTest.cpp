/*
 * Checks where the figures about a Linux device come from. LinuxDeviceInfo takes a profile and the
 * folder to read meminfo and cpuinfo from, so a temporary folder can stand in for the real one,
 * and figures set in the profile win over those read. The last test reads a profile from the data
 * folder and checks that a bad one is rejected with a useful log line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/TempFolder.h"
#include "engine/core/EngineLog.h"
#include "platform/DeviceProfile.h"
#include "platform/LinuxDeviceInfo.h"

namespace platform {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is complete before the
    // caller reads it. A file already there is replaced, which the table of bad profiles relies
    // on.
    std::ofstream(file, std::ios::binary) << text;
}

constexpr const char* kMeminfo =
    "MemTotal:        8048576 kB\n"
    "MemFree:          123456 kB\n"
    "MemAvailable:    2097152 kB\n";
constexpr const char* kCpuinfo =
    "processor\t: 0\n"
    "model name\t: Test CPU 9000\n"
    "cpu MHz\t\t: 1800.250\n"
    "\n"
    "processor\t: 1\n"
    "model name\t: Test CPU 9000\n"
    "cpu MHz\t\t: 2400.999\n";

TEST(LinuxDeviceInfoTest, ReadsMeminfoCpuinfoAndTheProfile) {
    testing_support::TempFolder proc("proc");
    Write(proc.path() / "meminfo", kMeminfo);
    Write(proc.path() / "cpuinfo", kCpuinfo);
    DeviceFigures profile;
    profile.graphicsMemorySize = 3072;
    profile.graphicsShaderLevel = 45;
    profile.graphicsDeviceName = "Profile GPU";
    const LinuxDeviceInfo device(profile, proc.path());
    EXPECT_EQ(device.GraphicsMemorySize(), 3072);
    EXPECT_EQ(device.GraphicsShaderLevel(), 45);
    EXPECT_EQ(device.GraphicsDeviceName(), "Profile GPU");
    // 8048576 / 1024 = 7859.94, and the fraction is dropped, not rounded.
    EXPECT_EQ(device.SystemMemorySize(), 7859);  // 8048576 kB in whole MB
    // The fraction goes here too: 2400.999 becomes 2400.
    EXPECT_EQ(device.ProcessorFrequency(), 2400);  // the fastest core
    EXPECT_EQ(device.ProcessorType(), "Test CPU 9000");
    // The count depends on the machine running the test, so it is only checked to be positive.
    EXPECT_GT(device.ProcessorCount(), 0);
    EXPECT_EQ(device.OperatingSystem().rfind("Linux ", 0), 0u) << device.OperatingSystem();
    const SystemMemory memory = device.ReadSystemMemory();
    // ReadSystemMemory answers in bytes, hence kB * 1024, while SystemMemorySize is in megabytes.
    EXPECT_EQ(memory.total, 8048576LL * 1024);
    EXPECT_EQ(memory.available, 2097152LL * 1024);
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's allocator answers glibc's statistics with zeros
    EXPECT_GT(device.ReadAllocatorMemory().reserved, 0);
#endif
}

TEST(LinuxDeviceInfoTest, ProfileFiguresOverrideTheMachine) {
    testing_support::TempFolder proc("proc");
    Write(proc.path() / "meminfo", kMeminfo);
    Write(proc.path() / "cpuinfo", kCpuinfo);
    DeviceFigures profile;
    profile.systemMemorySize = 1000;
    profile.processorCount = 2;
    profile.processorFrequency = 1200;
    const LinuxDeviceInfo device(profile, proc.path());
    // meminfo is there and would give 7859, so 1000 shows that the profile goes first.
    EXPECT_EQ(device.SystemMemorySize(), 1000);
    EXPECT_EQ(device.ProcessorCount(), 2);
    EXPECT_EQ(device.ProcessorFrequency(), 1200);
}

// A missing file reads like an empty one and is reported as a missing MemTotal.
TEST(LinuxDeviceInfoTest, AMeminfoItCannotUseThrowsNamingWhatIsMissing) {
    struct Case {
        const char* name;
        const char* meminfo;  // null: no file
        const char* expected;
    };
    const Case cases[] = {
        {"no file", nullptr, "has no MemTotal"},
        {"no available figure", "MemTotal: 1024 kB\n", "has no MemAvailable"},
        {"not a number", "MemTotal: lots kB\nMemAvailable: 1 kB\n", "MemTotal is not a number: lots kB"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder proc("proc");
        if (c.meminfo) Write(proc.path() / "meminfo", c.meminfo);
        // The empty profile sets no memory size, so the figures have to come from meminfo.
        const LinuxDeviceInfo device({}, proc.path());
        try {
            device.ReadSystemMemory();
            // Reached when nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.name << ": " << e.what();
        }
        // The plain figure gives 0 where ReadSystemMemory throws. The second case shows that both
        // lines are needed: its MemTotal of 1024 kB would be 1 MB, yet the size is 0.
        EXPECT_EQ(device.SystemMemorySize(), 0) << c.name;
    }
}

TEST(DeviceProfileTest, ADataFolderProfileIsReadOrRejectedWithItsPathAndField) {
    testing_support::TempFolder folder("profile");
    const auto file = folder.path() / DeviceProfile::kFileName;
    EXPECT_FALSE(DeviceProfile::ReadFile(file));  // none there: nothing to say

    Write(file, R"([{"type":"DeviceProfile","name":"DeviceProfile","graphicsMemorySize":512,"systemMemorySize":1000}])");
    const auto read = DeviceProfile::ReadFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->graphicsMemorySize, 512);
    EXPECT_EQ(read->systemMemorySize, 1000);
    // A field the file leaves out stays at -1, the mark for not set.
    EXPECT_EQ(read->processorCount, -1);

    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    };
    const Case bad[] = {
        {"wrong kind", R"([{"type":"DeviceProfile","name":"P","systemMemorySize":"lots"}])", "field 'systemMemorySize'"},
        {"misspelt field", R"([{"type":"DeviceProfile","name":"P","systemMemorySise":1000}])", "systemMemorySise"},
        {"not JSON", "{", "malformed JSON"},
        {"no profile in it", "[]", "holds no DeviceProfile"},
    };
    for (const Case& c : bad) {
        Write(file, c.text);
        std::vector<std::string> errors;
        auto previous = engine::SetLogSink([&](engine::LogSeverity s, std::string_view text) {
            if (s == engine::LogSeverity::Error) errors.emplace_back(text);
        });
        // The sink above refers to the local list, so the previous one is put back right after
        // this read.
        EXPECT_FALSE(DeviceProfile::ReadFile(file)) << c.name;
        engine::SetLogSink(std::move(previous));
        // A single message has to carry the path, the problem and the note on the fallback; the
        // parts spread over several messages do not count.
        bool named = false;
        for (const auto& e : errors)
            named = named || (e.find(file.string()) != std::string::npos && e.find(c.logged) != std::string::npos &&
                              e.find("the shipped one is used") != std::string::npos);
        EXPECT_TRUE(named) << c.name;
    }
}

}  // namespace
}  // namespace platform
