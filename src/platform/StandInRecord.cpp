/*
 * Keeps each entry in memory as given and, while a file is open, writes a copy of it stamped with
 * time and consent.
 */
#include "platform/StandInRecord.h"

#include "engine/core/EngineLog.h"

namespace platform {

void StandInRecord::Add(nlohmann::ordered_json entry) {
    if (file_.IsOpen()) {
        nlohmann::ordered_json line;
        line["time"] = JsonLinesFile::UtcNow();
        line["consent"] = consent_;
        // update() overwrites equal keys, so a "time" or "consent" inside the entry replaces the
        // stamp.
        line.update(entry);
        file_.Append(line);
    }
    // Moved last, since the file line above still reads the entry.
    entries_.push_back(std::move(entry));
}

std::vector<nlohmann::ordered_json> StandInRecord::Calls(const std::string& call) const {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& e : entries_)
        if (e.value("call", std::string()) == call) found.push_back(e);
    return found;
}

bool StandInRecord::SetFile(const std::filesystem::path& path) {
    if (path.empty()) {
        file_.Close();
        return true;
    }
    if (file_.Open(path)) return true;
    engine::LogError(path.string() + ": cannot open the record file");
    return false;
}

}  // namespace platform
