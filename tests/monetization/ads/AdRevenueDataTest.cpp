/*
 * Checks how ad payments are summed per ad format and how the sums are kept in the preference
 * store. The first test drives one bucket alone, the second a whole record with a listener, and
 * the last two go through the stored variable under the key "AdRevenueData" across a Restart. A
 * single payment turns into a CPM by multiplying it by 1000.
 */
#include <gtest/gtest.h>

#include "../MonetizationFixture.h"
#include "monetization/ads/AdRevenueDataVariable.h"

namespace monetization {
namespace {

class AdRevenueDataTest : public testing::MonetizationFixture {
protected:
    void Build() override { record = Stored<AdRevenueDataVariable>("AdRevenueData", "AdRevenueData"); }
    AdRevenueDataVariable* record = nullptr;
};

TEST(AdRevenueByTypeTest, PaymentsKeepTheirCountTotalAndCpmRange) {
    struct Case {
        const char* name;
        std::vector<double> payments;
        AdRevenueByType expected;
        double average;
    };
    // Expected buckets list payments, total, maximum CPM and minimum CPM, in that order. Payments
    // of 0.002 and 0.001 total 0.003, so the average is 0.003 / 2 * 1000 = 1.5.
    const Case cases[] = {
        {"none", {}, {0, 0.0, 0.0, 0.0}, 0.0},
        {"one sets both ends", {0.002}, {1, 0.002, 2.0, 2.0}, 2.0},
        {"a lower one moves only the minimum", {0.002, 0.001}, {2, 0.003, 2.0, 1.0}, 1.5},
        {"a higher one moves only the maximum", {0.002, 0.005}, {2, 0.007, 5.0, 2.0}, 3.5},
        {"a free impression is the lowest", {0.002, 0.0}, {2, 0.002, 2.0, 0.0}, 1.0},
    };
    for (const Case& c : cases) {
        // Each case needs a new bucket: the first payment has to set both ends, or the initial 0.0
        // would stay as the minimum.
        AdRevenueByType bucket;
        for (double p : c.payments) bucket.Add(p);
        EXPECT_EQ(bucket.payments, c.expected.payments) << c.name;
        EXPECT_NEAR(bucket.total, c.expected.total, 1e-12) << c.name;
        EXPECT_NEAR(bucket.max_cpm, c.expected.max_cpm, 1e-9) << c.name;
        EXPECT_NEAR(bucket.min_cpm, c.expected.min_cpm, 1e-9) << c.name;
        EXPECT_NEAR(bucket.average_cpm(), c.average, 1e-9) << c.name;
    }
}

TEST(AdRevenueDataRecordTest, EachFormatHasItsBucketAndListenersHearEveryPayment) {
    AdRevenueData data;
    int heard = 0;
    static char tag = 0;
    data.OnRevenueChanged += framework::Listener<>::ForTarget(nullptr, &tag, [&] { ++heard; });
    data.AddRevenue(RevenueType::Banner, 0.001);
    data.AddRevenue(RevenueType::Interstitial, 0.01);
    data.AddRevenue(RevenueType::Rewarded, 0.02);
    data.AddRevenue(RevenueType::Rewarded, 0.03);
    data.AddRevenue(static_cast<RevenueType>(7), 1.0);  // no such format: no bucket moves
    EXPECT_EQ(data.banner->payments, 1);
    EXPECT_EQ(data.interstitial->payments, 1);
    EXPECT_EQ(data.rewarded->payments, 2);
    // 0.001 + 0.01 + 0.02 + 0.03 = 0.061. The 1.0 of the unknown format stays out of the total,
    // yet it still counts among the five listener calls.
    EXPECT_NEAR(data.TotalAdRevenue(), 0.061, 1e-12);
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(data.LoadBucket(), -1);  // 3 interstitial and rewarded payments
    // The fourth interstitial or rewarded payment is what yields a bucket from 1 to 3. The banner
    // payment does not count towards it, or there would have been four already.
    data.AddRevenue(RevenueType::Interstitial, 0.01);
    const int bucket = data.LoadBucket();
    EXPECT_TRUE(bucket >= 1 && bucket <= 3) << bucket;
}

TEST_F(AdRevenueDataTest, PaymentsSurviveARestart) {
    record->AddRevenue(RevenueType::Interstitial, 0.002);
    record->AddRevenue(RevenueType::Interstitial, 0.001);
    Restart();
    ASSERT_TRUE(record->Value());
    const AdRevenueByType& bucket = *record->Value()->interstitial;
    EXPECT_EQ(bucket.payments, 2);
    EXPECT_NEAR(bucket.max_cpm, 2.0, 1e-9);
    EXPECT_NEAR(bucket.min_cpm, 1.0, 1e-9);
    EXPECT_NEAR(record->TotalAdRevenue(), 0.003, 1e-12);
}

TEST_F(AdRevenueDataTest, AStoredRecordWithoutBucketsGainsAllThreeAndKeepsItsMinimumPayments) {
    engine::PreferenceStore::Instance().SetString("AdRevenueData", R"({"min_payments":6})");
    engine::PreferenceStore::Instance().Flush();
    Restart();
    ASSERT_TRUE(record->Value());
    // Loading alone does not create the buckets. The first payment does, and for all three
    // formats, not just the one that was paid.
    EXPECT_FALSE(record->Value()->banner);
    record->AddRevenue(RevenueType::Banner, 0.004);
    const AdRevenueData& data = *record->Value();
    ASSERT_TRUE(data.banner && data.interstitial && data.rewarded);
    EXPECT_EQ(data.banner->payments, 1);
    EXPECT_EQ(data.rewarded->payments, 0);
    EXPECT_EQ(data.min_payments, 6);
    Restart();
    EXPECT_EQ(record->Value()->min_payments, 6);
    EXPECT_EQ(record->Value()->banner->payments, 1);
}

}  // namespace
}  // namespace monetization
