#pragma once
// What an SDK stand-in was asked, kept in memory for tests and, once SetFile
// names a file, appended to it as JSON lines that also carry the time and
// the player's consent state when the call was made:
//   {"time":..,"consent":..,"call":..,...}
// Main thread only.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/JsonLinesFile.h"

namespace platform {

class StandInRecord {
public:
    void Add(nlohmann::ordered_json entry);
    // Records whose "call" is `call`, in order.
    std::vector<nlohmann::ordered_json> Calls(const std::string& call) const;
    const std::vector<nlohmann::ordered_json>& All() const { return entries_; }
    void Clear() { entries_.clear(); }

    void SetConsentState(std::string state) { consent_ = std::move(state); }
    const std::string& ConsentState() const { return consent_; }

    // An empty path stops writing. False, logged, when the file cannot be opened.
    bool SetFile(const std::filesystem::path& path);

private:
    std::vector<nlohmann::ordered_json> entries_;
    std::string consent_ = "unset";
    JsonLinesFile file_;
};

}  // namespace platform
