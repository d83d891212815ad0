/*
 * Changes a balance and tells its listeners and analytics. TrySpend and Award work out the new
 * balance from the old, queue an event with both numbers, then write through SetValue, which
 * notifies at once. Deserialize replaces unusable stored text before the base class reads it.
 */
#include "economy/resources/Resource.h"

#include <cstdint>
#include <optional>

#include "economy/resources/Resource_HardCurrency.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "platform/AnalyticsClient.h"

namespace economy {

namespace {
// Balances are 32-bit and unchecked: a sum past the range wraps as the
// balance type does instead of being undefined.
int WrappingAdd(int a, int b) {
    // Unsigned arithmetic is defined to wrap, so 2147483647 plus 1 gives -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
int WrappingSubtract(int a, int b) {
    // TrySpend calls this only with an amount from 0 up to the balance, so its result lies between
    // 0 and the balance.
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

void Resource::SetValue(int value) {
    // Stored and marked before Notify, so a callback that reads the balance gets the new one.
    // There is no comparison with the old value: writing the same number notifies too.
    StoredValue() = value;
    SetIsDirty(true);
    Notify();
}

void Resource::Deserialize() {
    if (const framework::StoredText& text = Serialized()) {
        const std::optional<int> stored = framework::StringExtensions::TryIntParse(*text);
        if (!stored || *stored < 0) {
            // "-5" parses but is negative, so it reads as 0; "abc" does not parse and gives the
            // default value.
            const int kept = stored ? 0 : DefaultValue();
            framework::Log::Warning("Stored " + Key() + " \"" + *text +
                                        "\" is not a whole number from 0 to 2147483647; it reads as " +
                                        std::to_string(kept),
                                    {}, 1);
            // Only the text is replaced; the base class below then reads it like any other stored
            // number.
            SetSerializedText(std::to_string(kept));
        }
    }
    Base::Deserialize();
}

bool Resource::IsHardCurrency() const { return IsA<Resource_HardCurrency>(); }

bool Resource::TrySpend(int amount, std::string_view source) {
    // Tested before the balance, because a negative amount would pass that test: with 10 held and
    // -5 asked, 10 is not below -5 and the subtraction would give 15.
    if (amount < 0) {
        framework::Log::Error("[Resource] - LocalizationKey: " + LocalizationKey +
                              " - TrySpend refused a negative amount: " + std::to_string(amount));
        return false;
    }
    const int balance = Value();
    if (balance < amount) return false;
    const int after = WrappingSubtract(balance, amount);
    // Queued before the write, since SetValue runs callbacks at once: a spend or award made by one
    // of them then queues its event after this one.
    if (autoReportAnalyticsData) Report(kResourceSinkEvent, after, amount, balance, source);
    SetValue(after);
    return true;
}

void Resource::Award(int amount, std::string_view source) {
    const int balance = Value();
    const int after = WrappingAdd(balance, amount);
    // Awarding 25 on a balance of 40 reports balance 65, amount 25 and pre_sink_balance 40.
    if (autoReportAnalyticsData) Report(kResourceSourceEvent, after, amount, balance, source);
    SetValue(after);
}

void Resource::Report(const char* eventName, int balance, int amount, int previous, std::string_view source) {
    // The event is sent later, when these objects may be gone, so handles are captured instead of
    // raw pointers. The source and key are copied for the same reason; the event name is a
    // constant and can stay a pointer.
    engine::Handle<engine::Object> self(this);
    engine::Handle<engine::Object> extra(AdditionalAnalyticsData);
    const bool hasExtra = AdditionalAnalyticsData != nullptr;
    framework::Dispatcher::RunOnMain([self, extra, hasExtra, eventName, balance, amount, previous,
                                      source = std::string(source), key = LocalizationKey] {
        const bool sink = std::string_view(eventName) == kResourceSinkEvent;
        try {
            platform::AnalyticsParams params;
            params.emplace_back("currency", key);
            params.emplace_back("balance", static_cast<long long>(balance));
            params.emplace_back("amount", static_cast<long long>(amount));
            params.emplace_back("pre_sink_balance", static_cast<long long>(previous));
            params.emplace_back("source", source);
            if (hasExtra) {
                // When the extra data has gone in the meantime, the event is still sent, without
                // its entries.
                if (auto* data = static_cast<monetization::AdditionalAnalyticsData*>(extra.Get())) data->AppendTo(params);
            }
            platform::AnalyticsClient::Instance().LogEvent(eventName, std::move(params));
        } catch (const std::exception& e) {
            // A failure while building or sending the event ends here in the log, and the balance
            // change stands regardless.
            framework::Log::Error("[Resource] - LocalizationKey: " + key +
                                  (sink ? " - SendSinkEvent error: " : " - SendSourceEvent error: ") + e.what() +
                                  " -> " + framework::Log::Describe(e));
        }
        (void)self;
    });
}

void Resource::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("Image", Image);
    v.Field("LocalizationKey", LocalizationKey);
    v.Field("AdditionalAnalyticsData", AdditionalAnalyticsData);
    v.Field("_autoReportAnalyticsData", autoReportAnalyticsData);
}

}  // namespace economy
