/*
 * Answers questions about the machine from uname, /proc text, the thread library and malloc's
 * statistics. Memory size, clock and processor count come first from the profile: a figure of zero
 * or more is returned as it is, and a negative one means the system is asked. Nothing is cached,
 * so each call reads its source again. SystemMemorySize goes through ReadSystemMemory and turns
 * its exception into 0, while a direct caller of ReadSystemMemory gets the exception.
 */
#include "platform/LinuxDeviceInfo.h"

#include <malloc.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/InstallId.h"

namespace platform {
namespace {

constexpr std::int64_t kMegabyte = 1024 * 1024;

std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The value of the first "<key> : value" line of a /proc file; none when absent.
std::optional<std::string> ProcValue(const std::filesystem::path& file, const std::string& key) {
    // A file that does not open gives no lines, so it ends as nullopt just like an absent key.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        // The name is trimmed because cpuinfo pads it with tabs before the colon, and it must then
        // match whole.
        if (colon == std::string::npos || Trim(line.substr(0, colon)) != key) continue;
        return Trim(line.substr(colon + 1));
    }
    return std::nullopt;
}

// A meminfo figure ("12345 kB") in bytes.
std::int64_t MeminfoBytes(const std::filesystem::path& file, const std::string& key) {
    const auto value = ProcValue(file, key);
    if (!value) throw std::runtime_error(file.string() + " has no " + key);
    char* end = nullptr;
    // strtoll stops at the blank before the unit: "16384256 kB" gives 16384256, so 16777478144
    // bytes, which SystemMemorySize reports as 16000.
    const long long kilobytes = std::strtoll(value->c_str(), &end, 10);
    if (end == value->c_str() || kilobytes < 0)
        throw std::runtime_error(file.string() + ": " + key + " is not a number: " + *value);
    return static_cast<std::int64_t>(kilobytes) * 1024;
}

utsname Uname() {
    utsname names{};
    // A failed call may leave the struct half written, so a zeroed one is returned and its names
    // read as empty strings.
    if (uname(&names) != 0) return utsname{};
    return names;
}

}  // namespace

LinuxDeviceInfo::LinuxDeviceInfo(DeviceFigures profile, std::filesystem::path procFolder)
    : profile_(std::move(profile)), proc_(std::move(procFolder)) {}

int LinuxDeviceInfo::SystemMemorySize() const {
    if (profile_.systemMemorySize >= 0) return profile_.systemMemorySize;
    try {
        return static_cast<int>(ReadSystemMemory().total / kMegabyte);
    } catch (const std::runtime_error&) {
        return 0;
    }
}

std::string LinuxDeviceInfo::DeviceName() const { return Uname().nodename; }
std::string LinuxDeviceInfo::DeviceModel() const { return Uname().machine; }

std::string LinuxDeviceInfo::OperatingSystem() const {
    const utsname names = Uname();
    return std::string(names.sysname) + " " + names.release;
}

int LinuxDeviceInfo::ProcessorFrequency() const {
    if (profile_.processorFrequency >= 0) return profile_.processorFrequency;
    // The fastest core's current clock, as a phone reports its top frequency.
    std::ifstream in(proc_ / "cpuinfo");
    std::string line;
    double best = 0.0;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos || Trim(line.substr(0, colon)) != "cpu MHz") continue;
        // strtod skips the blanks after the colon. Without a "cpu MHz" line best stays 0, and a
        // best of 2899.998 is returned as 2899.
        best = std::max(best, std::strtod(line.c_str() + colon + 1, nullptr));
    }
    return static_cast<int>(best);
}

int LinuxDeviceInfo::ProcessorCount() const {
    if (profile_.processorCount >= 0) return profile_.processorCount;
    // The library returns 0 when it cannot tell the count, and that 0 is passed on.
    return static_cast<int>(std::thread::hardware_concurrency());
}

std::string LinuxDeviceInfo::ProcessorType() const {
    return ProcValue(proc_ / "cpuinfo", "model name").value_or("");
}

std::string LinuxDeviceInfo::DeviceUniqueIdentifier() const { return InstallId::Get(); }

AllocatorMemory LinuxDeviceInfo::ReadAllocatorMemory() const {
    const struct mallinfo2 info = mallinfo2();
    AllocatorMemory out;
    // Blocks that malloc maps directly are counted in hblkhd and not in arena, so they are added
    // to both sums. With arena 10, hblkhd 4, uordblks 7 and fordblks 3, reserved is 14, allocated
    // 11 and unusedReserved 3.
    out.reserved = static_cast<std::int64_t>(info.arena + info.hblkhd);
    out.allocated = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    out.unusedReserved = static_cast<std::int64_t>(info.fordblks);
    return out;
}

// Throws when either figure is absent or not a number.
SystemMemory LinuxDeviceInfo::ReadSystemMemory() const {
    const auto file = proc_ / "meminfo";
    SystemMemory out;
    out.total = MeminfoBytes(file, "MemTotal");
    out.available = MeminfoBytes(file, "MemAvailable");
    return out;
}

}  // namespace platform
