#pragma once
// The reminder document, as remote configuration delivers it (key
// "local_notifs"):
//   {"texts": [{"id": 1, "title": "<key>", "message": "<key>", "extra": "1_daily;"}, ...],
//    "delays": [24, 72]}
// "title" and "message" are localisation keys; "extra" is the reminder's
// intent data as written (id "_" queue ";" reward data); each delay is hours
// after the start, one reminder per delay. A missing "texts" or "delays"
// reads as empty and is remembered, so the service can say so.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

struct NotificationText {
    int id = 0;
    std::string title;
    std::string message;
    std::string extra;
    friend bool operator==(const NotificationText&, const NotificationText&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NotificationText, id, title, message, extra)

struct LocalNotifData {
    std::vector<NotificationText> texts;
    std::vector<int> delays;
    bool missingTexts = false;
    bool missingDelays = false;
};

inline void to_json(nlohmann::json& j, const LocalNotifData& d) { j = {{"texts", d.texts}, {"delays", d.delays}}; }
inline void from_json(const nlohmann::json& j, LocalNotifData& d) {
    d.missingTexts = !j.contains("texts");
    d.missingDelays = !j.contains("delays");
    d.texts = d.missingTexts ? std::vector<NotificationText>{} : j.at("texts").get<std::vector<NotificationText>>();
    d.delays = d.missingDelays ? std::vector<int>{} : j.at("delays").get<std::vector<int>>();
}

}  // namespace services
