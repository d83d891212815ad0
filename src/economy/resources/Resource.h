#pragma once
// The wallet of a currency or power-up stock: a persistent integer whose
// Value setter, unlike the other persistent variables, calls the change
// callbacks and then the display-text callbacks at once on the caller's
// thread (a view sees the new balance before the setter returns). A direct
// write reports nothing to analytics; only Award and TrySpend do, with
// "resource_source" / "resource_sink" queued to the dispatcher and sent with
// the numbers of the call:
//   "currency" (LocalizationKey), "balance" (after), "amount",
//   "pre_sink_balance" (before, in both events), "source" ("" for none),
//   then the entries of AdditionalAnalyticsData.
// Main thread only.

#include <string>
#include <string_view>

#include "framework/variables/Guarded_IntVariable.h"
#include "monetization/analytics/AdditionalAnalyticsData.h"

namespace economy {

inline constexpr const char* kResourceSourceEvent = "resource_source";
inline constexpr const char* kResourceSinkEvent = "resource_sink";

class Resource : public framework::Guarded_IntVariable {
    using Base = framework::Guarded_IntVariable;
    VIALMIX_TYPE(Resource, Base)
public:
    // Stores, marks dirty, calls the callbacks at once. No range check.
    void SetValue(int value) override;
    // A stored balance must be a whole number from 0 to 2147483647: a
    // negative one reads as 0, any other text (not a number, a fraction,
    // past 32 bits, empty) as the default value; both with a warning naming
    // the key. The rest is the plain integer's reading.
    void Deserialize() override;

    bool IsHardCurrency() const;

    // Spends `amount` when the balance covers it: reports the sink, lowers
    // the balance and returns true; otherwise returns false, changing and
    // reporting nothing. A negative amount would raise the balance through a
    // spend: it is refused the same way, with a logged error.
    virtual bool TrySpend(int amount, std::string_view source = {});
    // Adds `amount`, reporting the source.
    virtual void Award(int amount, std::string_view source = {});

    // Asset data.
    std::string Image;            // sprite name of the icon
    std::string LocalizationKey;  // the "currency" parameter; names the power-up in ad placements
    monetization::AdditionalAnalyticsData* AdditionalAnalyticsData = nullptr;
    bool autoReportAnalyticsData = true;

    void Fields(engine::FieldVisitor& v) override;

protected:
    Resource() = default;

private:
    void Report(const char* eventName, int balance, int amount, int previous, std::string_view source);
};

}  // namespace economy
