#pragma once
// The player's country, from the device's public address through a geo-IP
// service at `_apiURL` (a remote-configurable setting, shipped empty). The
// first caller starts a lookup; a found code is cached for the process and
// stored with the country name. Every failure (no answer, an HTTP error, an
// answer without a usable code) reaches the waiting callers as (false, none),
// stores nothing and caches nothing, so the next call tries again.
//
// Only a "countryCode" of two ASCII letters counts; it is kept upper-case, so
// "de" is stored "DE". Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace framework {
class StringVariable;
class StringVariable_Configurable;
}  // namespace framework

namespace services {

class CountryLocalization : public engine::Asset {
    VIALMIX_TYPE(CountryLocalization, engine::Asset)
public:
    using Callback = std::function<void(bool success, std::optional<std::string> code)>;
    static constexpr double kAsyncTimeoutMilliseconds = 10000.0;

    // The answer's form; other members are ignored.
    struct GeoIpResponse {
        std::string countryCode;
        std::string country;
        // Null when the text is not a JSON object.
        static std::optional<GeoIpResponse> Parse(const std::string& text);
    };

    // What CalculateMyCountryAsync hands back: `done` is set once, then `code`
    // holds the code, none on failure, or "" when the time-out came first.
    struct Query {
        engine::Signal done;
        std::optional<std::string> code;
    };

    CountryLocalization() = default;
    explicit CountryLocalization(std::string name) : Asset(std::move(name)) {}

    // Data: "_countryCodeVariable", "_countryNameVariable", "_apiURL".
    void Fields(engine::FieldVisitor& v) override;

    const std::string& CountryCode() const { return cachedCountryCode_; }
    bool IsGDPR() const;

    void CalculateMyCountry(Callback onCountryCodeReceived);
    std::shared_ptr<Query> CalculateMyCountryAsync();

    framework::StringVariable* countryCodeVariable = nullptr;
    framework::StringVariable* countryNameVariable = nullptr;
    framework::StringVariable_Configurable* apiURL = nullptr;

    // Tests only: forget the cached code, as a new process would.
    void ClearCacheForTests() { cachedCountryCode_.clear(); }

private:
    engine::Routine Lookup();
    void Answer(bool success, const std::optional<std::string>& code);

    std::string cachedCountryCode_;
    std::vector<Callback> onCountryCodeReceived_;
    bool emptyUrlLogged_ = false;
};

}  // namespace services
