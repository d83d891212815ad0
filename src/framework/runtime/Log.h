#pragma once
// The one logging facade. Every line goes to the crash-report log as
// prefix + ": " + message (the separator also after an empty prefix) and, when
// its level is at least LogLevel() (1, fixed), to the console as well. The
// crash-log line is written before the console test, so a level-0 call (almost
// every call in the game) reaches the crash log only. Colour mark-up such as
// "<color=#FF0000>...</color>" is kept as given. Logging never throws and is
// safe from any thread.

#include "engine/core/EngineLog.h"
#include "engine/io/CompositeFormat.h"

#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace framework {

namespace detail {
// Replaces "{N}" and "{N:spec}" by argument N; anything malformed or out of
// range is kept as written.
std::string SimpleFormat(std::string_view pattern, const std::vector<std::string>& args);

// The argument as the composite formatter takes it: numbers stay numbers so a
// format such as "{0:D2}" or "{1:F1}" applies to them; anything else the
// formatter cannot take is written with its stream operator.
template <class T>
engine::FormatArg ToFormatArg(const T& value) {
    if constexpr (std::is_constructible_v<engine::FormatArg, const T&>) {
        return engine::FormatArg(value);
    } else {
        std::ostringstream out;
        out << value;
        return engine::FormatArg(out.str());
    }
}
}  // namespace detail

class Log {
public:
    // The console threshold.
    static int LogLevel();

    static void Message(std::string_view message, std::string_view prefix = {}, int level = 0);
    static void Warning(std::string_view message, std::string_view prefix = {}, int level = 0);
    static void Error(std::string_view message, std::string_view prefix = {}, int level = 0);
    // Records the exception itself in the crash log; when the level passes,
    // writes its type and message to the console as an error. The prefix is not
    // used anywhere.
    static void Exception(const std::exception& e, std::string_view prefix = {}, int level = 0);

    // Console only (nothing reaches the crash log): prefix + ": " + message used
    // as a composite format ("{0}", "{1:F1}", ...) with the arguments, which
    // keep their types so number formats apply.
    template <class A, class... More>
    static void Message(std::string_view message, std::string_view prefix, int level, const A& arg,
                        const More&... more) {
        FormattedMessage(message, prefix, level, {detail::ToFormatArg(arg), detail::ToFormatArg(more)...});
    }

    // Level at least the threshold: logs "This feature is still Work in Progress!".
    static void TemporaryCode(int level);

    // Makes engine diagnostics (engine::LogInfo and friends) reach the crash log
    // as their plain text and the console always, like a console line would.
    static void InstallAsEngineSink();

    // Where crash-log lines and exceptions go. The default is the platform crash
    // log; tests put a recorder here. Setting an empty sink restores the default.
    struct CrashSink {
        std::function<void(std::string_view line)> line;
        std::function<void(const std::exception& e)> exception;
    };
    static CrashSink SetCrashSink(CrashSink sink);

    // Where console lines go. The default writes to stderr; empty restores it.
    using ConsoleSink = std::function<void(engine::LogSeverity, std::string_view)>;
    static ConsoleSink SetConsoleSink(ConsoleSink sink);

    // "Type: message" of an exception, as the console shows it.
    static std::string Describe(const std::exception& e);

private:
    static void FormattedMessage(std::string_view message, std::string_view prefix, int level,
                                 std::vector<engine::FormatArg> args);
};

}  // namespace framework
