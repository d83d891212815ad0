#pragma once
// Localised duration texts of a few units (days, hours, minutes, seconds),
// with the unit formats taken from the key "time_format": four composite
// formats separated by ';' ("{0}d;{0}h;{0}m;{0}s" in English).
//
// Contract (main thread only; the formats and the text builder are shared
// and not guarded):
// - GetLocalizedTime writes at most `size` units in the order days, hours,
//   minutes, seconds, each as its format applied to the value and joined by
//   blanks. Leading zero units and zero units between shown units are
//   skipped; the last slot shows the next unit even when it is zero (and a
//   negative value as it is). Nothing to show, or size 0 or less: "".
// - A language's formats are read once per process. A "time_format" of fewer
//   than four parts (a missing key has none) takes the English formats,
//   logged once per language; when English has fewer too, the built-in
//   English formats.

#include <map>
#include <string>
#include <vector>

#include "framework/variables/SystemLanguageNames.h"

namespace services {

class LocalizationSystem;

class LocalizationExtensions {
public:
    static constexpr const char* kTimeFormatKey = "time_format";
    static constexpr const char* kBuiltInTimeFormat = "{0}d;{0}h;{0}m;{0}s";

    static std::string GetLocalizedTime(LocalizationSystem& localizationSystem, int size, int days, int hours,
                                        int minutes, int seconds);
    static void SetTimeFormat(LocalizationSystem& localizationSystem);
    // Forgets every language's formats (a new process, for tests).
    static void ResetForTests();

private:
    static std::map<framework::Language, std::vector<std::string>>& timeFormat();
    static std::string& localizationText();
};

}  // namespace services
