#pragma once
// What paid ad impressions have brought, per format: the number of payments,
// their total in US dollars and the highest and lowest CPM (revenue × 1000).
//
// Stored as JSON with the field names as keys:
//   {"banner":{"max_cpm":..,"min_cpm":..,"payments":..,"total":..},"interstitial":{..},
//    "min_payments":0,"rewarded":{..}}
// A bucket missing from a stored record is made on the next payment.
// `min_payments` is carried unchanged: nothing reads or changes it.

#include <optional>

#include <nlohmann/json.hpp>

#include "framework/events/Action.h"

namespace monetization {

enum class RevenueType : int { Banner = 0, Interstitial = 1, Rewarded = 2 };

struct AdRevenueByType {
    int payments = 0;
    double total = 0.0;
    double max_cpm = 0.0;
    double min_cpm = 0.0;

    // total / payments × 1000; 0 before the first payment.
    double average_cpm() const { return payments == 0 ? 0.0 : total / payments * 1000.0; }
    // One payment: the lowest CPM on the first payment or a lower one, the
    // highest on a higher one; then the total and the count.
    void Add(double revenue);

    friend bool operator==(const AdRevenueByType&, const AdRevenueByType&) = default;
};

struct AdRevenueData {
    // Raised after every payment added; not stored.
    framework::Action<> OnRevenueChanged;

    int min_payments = 0;
    std::optional<AdRevenueByType> banner;
    std::optional<AdRevenueByType> interstitial;
    std::optional<AdRevenueByType> rewarded;

    // Makes each missing bucket.
    void Init();
    // Init, one payment into the type's bucket (another type value changes
    // none), then OnRevenueChanged.
    void AddRevenue(RevenueType type, double revenue);
    // The three buckets' totals.
    double TotalAdRevenue() const;
    // Init; -1 while interstitial and rewarded hold fewer than 4 payments
    // together, else a draw from 1 to 3. Nothing in the game calls it.
    int LoadBucket();
    // A draw from 1 to 3. Nothing in the game calls it.
    static int DetermineBucket();
};

void to_json(nlohmann::json& j, const AdRevenueByType& r);
void from_json(const nlohmann::json& j, AdRevenueByType& r);
void to_json(nlohmann::json& j, const AdRevenueData& r);
void from_json(const nlohmann::json& j, AdRevenueData& r);

}  // namespace monetization
