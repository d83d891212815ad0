/*
 * Turns a geo-IP answer into a two-letter country code and passes it to the waiting callers. A
 * request that finds no cached code queues its callback and starts Lookup, and each exit of Lookup
 * goes through Answer, which empties the whole queue at once. The awaitable form wraps the same
 * path: its callback and a timer share one Query, and the first to finish settles it. On success
 * the variables and the cache are filled before the callbacks run, so a callback can already read
 * them.
 */
#include "services/connectivity/CountryLocalization.h"

#include <nlohmann/json.hpp>

#include "engine/core/RoutineScheduler.h"
#include "engine/net/HttpRequest.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/runtime/Log.h"
#include "framework/variables/StringVariable.h"
#include "framework/variables/StringVariable_Configurable.h"

namespace services {

VIALMIX_REGISTER_TYPE(CountryLocalization);

namespace {
// Two ASCII letters, upper-cased; anything else is no code.
std::optional<std::string> NormalisedCode(const std::string& code) {
    // The plain ASCII ranges keep the locale out of the test. "gB" becomes "GB", while "USA" fails
    // on its length and "d1" on its second character.
    if (code.size() != 2) return std::nullopt;
    std::string out;
    for (char c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return std::nullopt;
        out.push_back(c);
    }
    return out;
}
}  // namespace

std::optional<CountryLocalization::GeoIpResponse> CountryLocalization::GeoIpResponse::Parse(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, which is no object and
    // so ends as none. A missing or non-string member just leaves its field empty; an empty
    // countryCode is then turned down by NormalisedCode.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    GeoIpResponse r;
    if (auto it = json.find("countryCode"); it != json.end() && it->is_string()) r.countryCode = *it;
    if (auto it = json.find("country"); it != json.end() && it->is_string()) r.country = *it;
    return r;
}

void CountryLocalization::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_countryCodeVariable", countryCodeVariable);
    v.Field("_countryNameVariable", countryNameVariable);
    v.Field("_apiURL", apiURL);
}

bool CountryLocalization::IsGDPR() const {
    // False also covers a country not yet known, so it is an answer about the player only once
    // CountryCode() is non-empty.
    if (cachedCountryCode_.empty()) return false;
    return framework::StringExtensions::IsGDPRCountryCode(cachedCountryCode_);
}

void CountryLocalization::CalculateMyCountry(Callback onCountryCodeReceived) {
    // With a cached code the callback runs inside this call, before it returns; otherwise it waits
    // in the queue for Answer.
    if (!cachedCountryCode_.empty()) {
        if (onCountryCodeReceived) onCountryCodeReceived(true, cachedCountryCode_);
        return;
    }
    if (onCountryCodeReceived) onCountryCodeReceived_.push_back(std::move(onCountryCodeReceived));
    engine::RoutineScheduler::Main().Start(Lookup());
}

std::shared_ptr<CountryLocalization::Query> CountryLocalization::CalculateMyCountryAsync() {
    auto query = std::make_shared<Query>();
    if (!cachedCountryCode_.empty()) {
        query->code = cachedCountryCode_;
        query->done.Set();
        return query;
    }
    CalculateMyCountry([query](bool success, std::optional<std::string> code) {
        // Whichever of this callback and the timer below comes second finds `done` set and leaves
        // the code alone. Both hold the Query by shared pointer, so it outlives a caller that
        // drops it.
        if (query->done.IsSet()) return;
        query->code = success ? std::move(code) : std::nullopt;
        query->done.Set();
    });
    // The lookup goes on after the time-out: a late answer still caches.
    engine::RoutineScheduler::Main().CallDelayed(
        kAsyncTimeoutMilliseconds / 1000.0,
        [query] {
            if (query->done.IsSet()) return;
            // An empty string is still a value, which lets a waiter tell the time-out (10000 /
            // 1000 = 10 s) from a failure, where the optional holds none. The code is written
            // before `done` is set, so whoever wakes on it reads the final value.
            query->code = std::string();
            query->done.Set();
        },
        true);
    return query;
}

engine::Routine CountryLocalization::Lookup() {
    const std::string url = apiURL ? apiURL->Value() : std::string();
    if (url.empty()) {
        if (!emptyUrlLogged_) {
            emptyUrlLogged_ = true;
            framework::Log::Message("Country lookup off: the setting _apiURL of " + Name() +
                                    " (remote key geo_ip_url) is empty.");
        }
        Answer(false, std::nullopt);
        co_return;
    }
    auto request = engine::HttpRequest::Create(url);
    request->Send();
    co_await *request;
    if (request->Result() != engine::HttpResult::Success) {
        // The service's own words, cut short: an error page can be long.
        framework::Log::Error((request->Body().empty() ? request->Error() : request->Body()).substr(0, 500));
        Answer(false, std::nullopt);
        co_return;
    }
    const auto response = GeoIpResponse::Parse(request->Body());
    const auto code = response ? NormalisedCode(response->countryCode) : std::nullopt;
    if (!code) {
        framework::Log::Error("[GetCountryCode] no usable countryCode in the answer of " + url);
        Answer(false, std::nullopt);
        co_return;
    }
    // A code exists only if the response parsed, so reading response->country is valid here. The
    // name is optional: it may be stored empty beside a good code.
    if (countryCodeVariable) countryCodeVariable->SetValue(*code);
    if (countryNameVariable) countryNameVariable->SetValue(response->country);
    cachedCountryCode_ = *code;
    Answer(true, code);
}

void CountryLocalization::Answer(bool success, const std::optional<std::string>& code) {
    // The queue is emptied before the first callback runs. A callback that asks again after a
    // failure then adds to a fresh list instead of growing the one being walked, and no callback
    // runs twice.
    auto waiting = std::exchange(onCountryCodeReceived_, {});
    for (auto& callback : waiting) callback(success, code);
}

}  // namespace services
