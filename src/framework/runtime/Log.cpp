/*
 * Sends log lines to two replaceable sinks, the crash log first and then the console when the
 * level reaches the threshold; formatted messages go to the console only. Both sinks live in one
 * process-wide object behind a mutex, and each call copies the sink out and runs the copy
 * unlocked. Whatever a sink throws is swallowed, so it does not reach the code that logs. A static
 * initializer at the end routes the engine's own diagnostics through the same two sinks.
 */
#include "framework/runtime/Log.h"

#include "engine/io/CompositeFormat.h"
#include "platform/CrashLog.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace framework {
namespace {

constexpr int kLogLevel = 1;
constexpr bool kLogCrashlytics = true;
constexpr std::string_view kTemporaryCodeMessage = "This feature is still Work in Progress!";

void DefaultConsole(engine::LogSeverity severity, std::string_view text) {
    const char* tag = severity == engine::LogSeverity::Error     ? "error"
                      : severity == engine::LogSeverity::Warning ? "warning"
                                                                 : "info";
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

// Once the crash log has gone with the process's statics, its lines go to
// stderr rather than nowhere (or into a destroyed object).
Log::CrashSink DefaultCrashSink() {
    return {[](std::string_view line) {
                if (platform::CrashLog* log = platform::CrashLog::Live()) log->Log(line);
                else std::fprintf(stderr, "[crash log] %.*s\n", static_cast<int>(line.size()), line.data());
            },
            [](const std::exception& e) {
                if (platform::CrashLog* log = platform::CrashLog::Live()) log->RecordException(e);
                else std::fprintf(stderr, "[crash log] %s\n", e.what());
            }};
}

struct Sinks {
    std::mutex lock;
    Log::CrashSink crash = DefaultCrashSink();
    Log::ConsoleSink console = DefaultConsole;
};

// Never destroyed, like the engine's sink: logging stays safe to the end.
Sinks& State() {
    // Allocated on first use, so logging from another file's static initializer finds the sinks
    // ready.
    static Sinks* sinks = new Sinks;
    return *sinks;
}

Log::CrashSink CurrentCrash() {
    std::lock_guard guard(State().lock);
    // Returns a copy, so the sink runs without the lock: it may itself log or replace a sink
    // without deadlocking on this non-recursive mutex, and a replacement made meanwhile does not
    // destroy the function being run.
    return State().crash;
}

Log::ConsoleSink CurrentConsole() {
    std::lock_guard guard(State().lock);
    return State().console;
}

// Logging must never take the caller down: a failing sink loses its line.
template <class F>
void Guarded(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

void CrashLine(std::string_view line) {
    if (!kLogCrashlytics) return;
    Guarded([&] {
        auto sink = CurrentCrash();
        if (sink.line) sink.line(line);
    });
}

void Console(engine::LogSeverity severity, std::string_view text) {
    Guarded([&] {
        auto sink = CurrentConsole();
        if (sink) sink(severity, text);
    });
}

void Write(engine::LogSeverity severity, std::string_view message, std::string_view prefix, int level) {
    std::string line;
    Guarded([&] {
        line.reserve(prefix.size() + 2 + message.size());
        // Prefix "Shop" and message "open" give "Shop: open"; the 2 in the reserve is for the
        // separator. If building the line throws, whatever was built so far is still sent.
        line.append(prefix).append(": ").append(message);
    });
    CrashLine(line);
    if (level >= kLogLevel) Console(severity, line);
}

}  // namespace

namespace detail {
// Copies the pattern from left to right, replacing placeholders by argument text; substituted text
// is not scanned again. With arguments "a" and "b", "{1}-{{0}}" becomes "b-{0}".
std::string SimpleFormat(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{" yields one literal brace and is
        // not taken as the start of an argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c == '{') {
            std::size_t close = pattern.find('}', i);
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool digits = false;
            // The bound on index stops a long run of digits from overflowing; such a number ends
            // up either malformed or past the argument list, and the text is kept as written.
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && index < 1000000) {
                index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
                digits = true;
                ++j;
            }
            // The digits must be followed directly by the closing brace, a colon or a comma.
            // "{0:D2}" is accepted with its spec ignored, since the arguments are already text,
            // while "{x}" and "{0x}" stay as they are.
            bool wellFormed = close != std::string_view::npos && digits &&
                              (j == close || pattern[j] == ':' || pattern[j] == ',');
            if (wellFormed && index < args.size()) {
                out += args[index];
                i = close + 1;
                continue;
            }
        }
        // A rejected placeholder loses nothing: only its opening brace is copied here, and the
        // rest follows as ordinary characters.
        out += c;
        ++i;
    }
    return out;
}
}  // namespace detail

int Log::LogLevel() { return kLogLevel; }

void Log::Message(std::string_view message, std::string_view prefix, int level) {
    Write(engine::LogSeverity::Info, message, prefix, level);
}

void Log::Warning(std::string_view message, std::string_view prefix, int level) {
    Write(engine::LogSeverity::Warning, message, prefix, level);
}

void Log::Error(std::string_view message, std::string_view prefix, int level) {
    Write(engine::LogSeverity::Error, message, prefix, level);
}

void Log::Exception(const std::exception& e, std::string_view, int level) {
    if (kLogCrashlytics) {
        // Guarded separately from the console part, so a crash sink that throws does not keep the
        // exception off the console.
        Guarded([&] {
            auto sink = CurrentCrash();
            if (sink.exception) sink.exception(e);
        });
    }
    if (level >= kLogLevel) {
        std::string text;
        Guarded([&] { text = Describe(e); });
        Console(engine::LogSeverity::Error, text);
    }
}

void Log::FormattedMessage(std::string_view message, std::string_view prefix, int level,
                           std::vector<engine::FormatArg> args) {
    // Tested before any formatting, so a call below the threshold does no formatting work.
    if (level < kLogLevel) return;
    std::string text;
    Guarded([&] {
        std::string pattern;
        // The prefix becomes part of the format pattern, so braces in it are interpreted just like
        // those in the message. If formatting throws, text stays empty and an empty line goes to
        // the console.
        pattern.append(prefix).append(": ").append(message);
        text = engine::Format(pattern, std::move(args));
    });
    Console(engine::LogSeverity::Info, text);
}

void Log::TemporaryCode(int level) {
    // The given level only decides whether to log at all; the message itself goes out at level 0,
    // below the threshold, and so reaches the crash log but not the console.
    if (level >= kLogLevel) Message(kTemporaryCodeMessage, "", 0);
}

void Log::InstallAsEngineSink() {
    engine::SetLogSink([](engine::LogSeverity severity, std::string_view message) {
        // Engine messages skip Write, so they get no prefix or separator and no level test.
        CrashLine(message);
        Console(severity, message);
    });
}

Log::CrashSink Log::SetCrashSink(CrashSink sink) {
    // The default returns only when both functions are empty. A sink with just one of them is
    // kept, and the other kind of entry is then dropped.
    if (!sink.line && !sink.exception) sink = DefaultCrashSink();
    std::lock_guard guard(State().lock);
    // The previous sink is handed back so that a caller can restore it later.
    CrashSink previous = std::move(State().crash);
    State().crash = std::move(sink);
    return previous;
}

Log::ConsoleSink Log::SetConsoleSink(ConsoleSink sink) {
    if (!sink) sink = DefaultConsole;
    std::lock_guard guard(State().lock);
    ConsoleSink previous = std::move(State().console);
    State().console = std::move(sink);
    return previous;
}

std::string Log::Describe(const std::exception& e) {
    // typeid on a reference to a polymorphic class gives the thrown object's own type, so a
    // std::runtime_error holding "boom" reads "std::runtime_error: boom" even though it arrives as
    // std::exception.
    const char* mangled = typeid(e).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter; when it fails,
    // the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string type = status == 0 && demangled ? demangled.get() : mangled;
    return type + ": " + e.what();
}

}  // namespace framework

namespace framework {
namespace {
// Engine diagnostics go through the facade from the start, in every program
// that links the framework.
const bool installedAsEngineSink = [] {
    Log::InstallAsEngineSink();
    return true;
}();
}  // namespace
}  // namespace framework
