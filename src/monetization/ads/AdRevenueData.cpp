/*
 * Keeps running ad revenue figures per format and converts them to and from JSON. Buckets are
 * optional: Init creates the absent ones before a payment is added or payments are counted, while
 * totals and saving simply pass over them.
 */
#include "monetization/ads/AdRevenueData.h"

#include "engine/core/Random.h"
#include "framework/runtime/ActionExtensions.h"

namespace monetization {

void AdRevenueByType::Add(double revenue) {
    const double cpm = revenue * 1000.0;
    // The count is tested because min_cpm starts at 0, which no positive CPM would undercut.
    // Payments of 0.002 and then 0.005 give CPMs of 2 and 5, so the lowest stays 2 and the highest
    // becomes 5.
    if (payments == 0 || cpm < min_cpm) min_cpm = cpm;
    if (cpm > max_cpm) max_cpm = cpm;
    total += revenue;
    ++payments;
}

void AdRevenueData::Init() {
    if (!banner) banner.emplace();
    if (!interstitial) interstitial.emplace();
    if (!rewarded) rewarded.emplace();
}

void AdRevenueData::AddRevenue(RevenueType type, double revenue) {
    Init();
    switch (type) {
        case RevenueType::Banner: banner->Add(revenue); break;
        case RevenueType::Interstitial: interstitial->Add(revenue); break;
        case RevenueType::Rewarded: rewarded->Add(revenue); break;
    }
    // Fired after the bucket is updated, so listeners that ask for the total see the new payment.
    framework::ActionExtensions::Fire(OnRevenueChanged);
}

double AdRevenueData::TotalAdRevenue() const {
    double sum = 0.0;
    // Walks pointers to the optionals, so no bucket is copied and an absent one adds nothing.
    for (const auto* bucket : {&banner, &interstitial, &rewarded})
        if (*bucket) sum += (*bucket)->total;
    return sum;
}

int AdRevenueData::LoadBucket() {
    Init();
    // Init has just filled both optionals, which makes these dereferences valid.
    if (interstitial->payments + rewarded->payments < 4) return -1;
    return engine::Random::Range(1, 4);
}

int AdRevenueData::DetermineBucket() { return engine::Random::Range(1, 4); }

void to_json(nlohmann::json& j, const AdRevenueByType& r) {
    j = {{"payments", r.payments}, {"total", r.total}, {"max_cpm", r.max_cpm}, {"min_cpm", r.min_cpm}};
}

void from_json(const nlohmann::json& j, AdRevenueByType& r) {
    // Missing keys fall back to zero, so a partial bucket still loads.
    r.payments = j.value("payments", 0);
    r.total = j.value("total", 0.0);
    r.max_cpm = j.value("max_cpm", 0.0);
    r.min_cpm = j.value("min_cpm", 0.0);
}

void to_json(nlohmann::json& j, const AdRevenueData& r) {
    j = nlohmann::json::object();
    j["min_payments"] = r.min_payments;
    // An absent bucket writes no key, so it is still absent after a reload.
    if (r.banner) j["banner"] = *r.banner;
    if (r.interstitial) j["interstitial"] = *r.interstitial;
    if (r.rewarded) j["rewarded"] = *r.rewarded;
}

void from_json(const nlohmann::json& j, AdRevenueData& r) {
    r.min_payments = j.value("min_payments", 0);
    auto bucket = [&j](const char* name, std::optional<AdRevenueByType>& into) {
        const auto it = j.find(name);
        // A missing or non-object entry, such as null, leaves the target bucket as it was.
        if (it != j.end() && it->is_object()) into = it->get<AdRevenueByType>();
    };
    bucket("banner", r.banner);
    bucket("interstitial", r.interstitial);
    bucket("rewarded", r.rewarded);
}

}  // namespace monetization
