#include "ui/views/PlatformLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/core/EngineLog.h"

extern char** environ;

namespace ui {

namespace {

PlatformLinks::Opener& CurrentOpener() {
    static PlatformLinks::Opener opener;
    return opener;
}

bool HostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }
bool PathChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~/").find(c) != std::string_view::npos;
}

bool AcceptableHost(std::string_view host) {
    const auto colon = host.find(':');
    std::string_view name = host.substr(0, colon);
    if (name.empty() || name.front() == '.' || name.front() == '-') return false;
    for (char c : name)
        if (!HostChar(c)) return false;
    if (colon != std::string_view::npos) {
        std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

void SystemBrowser(const std::string& address) {
    const char* argv[] = {"xdg-open", address.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        engine::LogError("Cannot start the system browser for " + address);
    else
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reaped without holding the game
}

}  // namespace

bool PlatformLinks::IsAcceptableAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.substr(0, scheme.size()) != scheme) return false;
    std::string_view rest = address.substr(scheme.size());
    const auto slash = rest.find('/');
    if (!AcceptableHost(rest.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    for (char c : rest.substr(slash))
        if (!PathChar(c)) return false;
    return rest.substr(slash).find("..") == std::string_view::npos;
}

std::string PlatformLinks::PageAddress(std::string_view host, std::string_view path) {
    if (!AcceptableHost(host)) return {};
    std::string address = "https://" + std::string(host) + std::string(path);
    return IsAcceptableAddress(address) ? address : std::string();
}

bool PlatformLinks::OpenURL(const std::string& address) {
    if (!IsAcceptableAddress(address)) {
        engine::LogError("Refusing to open the address \"" + address + "\": not an https page address");
        return false;
    }
    if (CurrentOpener()) CurrentOpener()(address);
    else SystemBrowser(address);
    return true;
}

PlatformLinks::Opener PlatformLinks::SetOpener(Opener opener) {
    Opener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}

}  // namespace ui
