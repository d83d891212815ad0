#pragma once
// The application's version and the opening of a web page in the system
// browser, as the settings screen needs them.
//
// Contract: OpenURL accepts only "https://" addresses whose host is letters,
// digits, '.', '-' and an optional ":port", followed by a path of URL-safe
// characters, and "mailto:" addresses of one plain address (letters, digits,
// '.', '_', '+', '-', an '@' and a host name without port) with, optionally,
// "?subject=" and "&body=" parts that are percent-encoded (letters, digits,
// '-', '_', '.', '~' and %XX only); anything else is refused with a logged
// error and opens nothing.
// The browser is started as a program with the address as its one argument
// (never through a shell). Tests install their own opener.

#include <functional>
#include <string>
#include <string_view>

namespace ui {

class PlatformLinks {
public:
    static constexpr const char* kApplicationVersion = "1.0.0";

    static std::string ApplicationVersion() { return kApplicationVersion; }
    // "https://" + host + path; empty when the host or path is not acceptable.
    static std::string PageAddress(std::string_view host, std::string_view path);
    // False when refused.
    static bool OpenURL(const std::string& address);
    static bool IsAcceptableAddress(std::string_view address);
    static bool IsAcceptableMailto(std::string_view address);

    using Opener = std::function<void(const std::string&)>;
    // Replaces the browser (null: the system browser). Returns the previous one.
    static Opener SetOpener(Opener opener);
};

}  // namespace ui
