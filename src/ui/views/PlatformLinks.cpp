/*
 * Checks web and mail addresses against a narrow set of accepted forms and hands the accepted ones
 * to an opener. OpenURL is the gate: both checks run there before anything is launched, and the
 * log receives an address only up to its query. The opener is one replaceable function shared by
 * the whole process; while it is empty, the desktop's own browser command is started instead.
 */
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

// The cast matters: isalnum is undefined for negative char values, which non-ASCII bytes can be.
bool HostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }
// Query, fragment and percent characters are left out, so a web address containing them is
// refused.
bool PathChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~/").find(c) != std::string_view::npos;
}

bool AcceptableHost(std::string_view host) {
    // Without a colon, substr takes the whole text as the name. "a.b:8080" splits into "a.b" and
    // "8080"; a second colon would fail the digit test.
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

bool MailChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("._+-").find(c) != std::string_view::npos;
}
bool PercentEncoded(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-_.~").find(c) != std::string_view::npos)
            continue;
        // Both hex digits must lie inside the text: "%41" passes, while "%4" stops at the length
        // test. A raw space or "&" is refused, and an empty text passes.
        if (c != '%' || i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return false;
        i += 2;
    }
    return true;
}

void SystemBrowser(const std::string& address) {
    // The address travels as one argument of its own with no shell between, so none of its
    // characters are read as shell syntax.
    const char* argv[] = {"xdg-open", address.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        engine::LogError("Cannot start the system browser for " + address.substr(0, address.find('?')));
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
    // Refuses two dots in a row anywhere in the path, in "/a..b" as well as in "/../a".
    return rest.substr(slash).find("..") == std::string_view::npos;
}

bool PlatformLinks::IsAcceptableMailto(std::string_view address) {
    constexpr std::string_view scheme = "mailto:";
    if (address.substr(0, scheme.size()) != scheme) return false;
    std::string_view rest = address.substr(scheme.size());
    const auto query = rest.find('?');
    const std::string_view mailbox = rest.substr(0, query);
    const auto at = mailbox.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    for (char c : mailbox.substr(0, at))
        if (!MailChar(c)) return false;
    const std::string_view host = mailbox.substr(at + 1);
    // AcceptableHost would allow a port, which a mailbox cannot have, so a colon is excluded
    // first. A second "@" fails as a host character.
    if (host.find(':') != std::string_view::npos || !AcceptableHost(host)) return false;
    if (query == std::string_view::npos) return true;
    // "subject=..." then "body=...", each at most once, in that order.
    std::string_view parts = rest.substr(query + 1);
    // Stays true until a field has been read, so a bare "?" is refused. "subject=A&body=B" uses up
    // both fields and passes, as does "body=B" alone. For "body=B&subject=A" the loop skips
    // subject, reads body and ends with "subject=A" left over, which is refused.
    bool first = true;
    for (std::string_view name : {std::string_view("subject="), std::string_view("body=")}) {
        if (parts.empty()) break;
        if (parts.substr(0, name.size()) != name) continue;
        parts.remove_prefix(name.size());
        const auto amp = parts.find('&');
        if (!PercentEncoded(parts.substr(0, amp))) return false;
        parts = amp == std::string_view::npos ? std::string_view() : parts.substr(amp + 1);
        first = false;
        // A trailing "&" with nothing after it is refused.
        if (amp != std::string_view::npos && parts.empty()) return false;
    }
    return !first && parts.empty();
}

std::string PlatformLinks::PageAddress(std::string_view host, std::string_view path) {
    if (!AcceptableHost(host)) return {};
    std::string address = "https://" + std::string(host) + std::string(path);
    // The joined text is checked again as a whole because the path has not been looked at yet; an
    // empty result means refusal.
    return IsAcceptableAddress(address) ? address : std::string();
}

// True means the address was accepted and handed on; a browser that fails to start shows only in
// the log.
bool PlatformLinks::OpenURL(const std::string& address) {
    if (!IsAcceptableAddress(address) && !IsAcceptableMailto(address)) {
        // Up to the query only: a mail's body carries the player's details.
        engine::LogError("Refusing to open the address \"" + address.substr(0, address.find('?')) +
                         "\": not an https page or mail address");
        return false;
    }
    if (CurrentOpener()) CurrentOpener()(address);
    else SystemBrowser(address);
    return true;
}

// Returns the earlier opener so that a caller can put it back; setting an empty one brings back
// the system browser.
PlatformLinks::Opener PlatformLinks::SetOpener(Opener opener) {
    Opener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}

}  // namespace ui
