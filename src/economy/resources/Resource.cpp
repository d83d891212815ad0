#include "economy/resources/Resource.h"

#include "economy/resources/Resource_HardCurrency.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "platform/AnalyticsClient.h"

namespace economy {

void Resource::SetValue(int value) {
    StoredValue() = value;
    SetIsDirty(true);
    Notify();
}

bool Resource::IsHardCurrency() const { return IsA<Resource_HardCurrency>(); }

bool Resource::TrySpend(int amount, std::string_view source) {
    const int balance = Value();
    if (balance < amount) return false;
    if (autoReportAnalyticsData) Report(kResourceSinkEvent, balance - amount, amount, balance, source);
    SetValue(balance - amount);
    return true;
}

void Resource::Award(int amount, std::string_view source) {
    const int balance = Value();
    if (autoReportAnalyticsData) Report(kResourceSourceEvent, balance + amount, amount, balance, source);
    SetValue(balance + amount);
}

void Resource::Report(const char* eventName, int balance, int amount, int previous, std::string_view source) {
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
                if (auto* data = static_cast<monetization::AdditionalAnalyticsData*>(extra.Get())) data->AppendTo(params);
            }
            platform::AnalyticsClient::Instance().LogEvent(eventName, std::move(params));
        } catch (const std::exception& e) {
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
