/*
 * Builds the events for ads, revenue, reviews, tutorials, downloads and memory and hands them to
 * the analytics client through Send; paid impressions and some clicks also go to the attribution
 * client. Initialize stamps a first open, then announces the system after a short random delay,
 * and Reset withdraws that pending call and the low-memory listener. Between calls the system
 * carries the attempt counts, the click count and the revenue not yet reported. Linked assets may
 * be absent, and the code then skips the step or sends a fallback such as -1 or "Unknown".
 */
#include "monetization/analytics/AnalyticsSystem.h"

#include <chrono>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SystemLanguage.h"
#include "engine/io/CompositeFormat.h"
#include "framework/runtime/ActionExtensions.h"
#include "monetization/analytics/AttributionSystem.h"
#include "monetization/audio/PerformanceAdjustmentSystem.h"
#include "platform/AttributionClient.h"
#include "services/connectivity/InternetReachability.h"
#include "services/localization/LanguageVariable.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AnalyticsSystem);

namespace {

using platform::AnalyticsClient;
using platform::AnalyticsParams;

std::string Bool(bool value) { return value ? "True" : "False"; }

// Float texts are data, not display: the invariant culture.
std::string FloatText(float value) { return engine::Format(engine::Culture::Invariant(), "{0}", {value}); }

std::string LanguageName(engine::SystemLanguage language) {
    for (const auto& [value, name] : engine::kSystemLanguageNames)
        if (value == language) return std::string(name);
    return "Unknown";
}

void Send(std::string name, AnalyticsParams params = {}) {
    AnalyticsClient::Instance().LogEvent(std::move(name), std::move(params));
}

// Widens to long long, the integer type that the parameter values hold and that
// GetMemoryParametersAsDictionary reads back.
long long Whole(int value) { return value; }

// Seconds to wait before the system is announced; Initialize draws an index, so its range must
// follow the length of this table.
constexpr float kFirstSessionDelays[] = {0.66f, 0.83f, 1.f};
// Click totals that send an event of their own, in addition to the plain click event.
constexpr int kClickMilestones[] = {1, 3, 7, 14};

}  // namespace

void AnalyticsSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_performanceAdjustmentSystem", performanceAdjustmentSystem);
    v.Field("_attribution", attribution);
    v.Field("_reachability", reachability);
    v.Field("_language", language);
    v.Field("_levelVariable", levelVariable);
    v.Field("_adsClickedVariable", adsClickedVariable);
    v.Field("_firstOpenTimestamp", firstOpenTimestamp);
    v.Field("_remoteConfigTestVariable", remoteConfigTestVariable);
    v.Field("_revenueTier", revenueTier);
    v.Field("_chachedRevenueGenerated", chachedRevenueGenerated);
}

void AnalyticsSystem::Initialize() {
    ZamrockSystem::Initialize();
    // A stored 0 means no first open has been recorded. Writing the time makes the value non-zero,
    // so the user properties are not set again while the variable keeps it.
    if (firstOpenTimestamp && firstOpenTimestamp->Value() == 0) {
        // Whole seconds since the system clock's epoch, not milliseconds.
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        firstOpenTimestamp->SetValue(now);
        SetFirstRunUserProperties(now);
    }
    // The upper bound has to be exclusive: draws 1, 2 and 3 pick indexes 0, 1 and 2, while a 4
    // would read past the table.
    const int draw = engine::Random::Range(1, 4);
    firstSessionInitDelay = kFirstSessionDelays[draw - 1];
    auto& scheduler = engine::RoutineScheduler::Main();
    // Drops a start still pending from an earlier Initialize, which would otherwise announce the
    // system twice.
    scheduler.Stop(delayedStart_);
    // Listeners hear of the system only after the delay, not when Initialize returns. The callback
    // holds a plain this pointer, so it must not outlive the system; Reset cancels it.
    delayedStart_ = scheduler.CallDelayed(firstSessionInitDelay, [this] {
        framework::ActionExtensions::Fire(onSystemInitialized);
        Send("remote_config_test",
             {{"result", remoteConfigTestVariable ? remoteConfigTestVariable->Value() : std::string()},
              {"delay", static_cast<double>(firstSessionInitDelay)}});
    });
    // Memory reports never hold up the start.
    try {
        // If this throws, the rest of the block is skipped and no low-memory listener is added.
        SendMemoryEvent("memory_start");
        auto& app = engine::Engine::Current().App();
        // Removing the earlier listener first keeps a repeated Initialize from sending memory_low
        // twice for one warning.
        if (lowMemoryListener_) app.lowMemory.Remove(lowMemoryListener_);
        lowMemoryListener_ = app.lowMemory.Add([this] { SendLowMemoryEvent(); });
    } catch (const std::exception&) {
    }
}

// Takes back what Initialize scheduled and registered, since both callbacks capture this. The
// attempt counts and the stored variables are left as they are.
void AnalyticsSystem::Reset() {
    ZamrockSystem::Reset();
    engine::RoutineScheduler::Main().Stop(delayedStart_);
    try {
        if (lowMemoryListener_) engine::Engine::Current().App().lowMemory.Remove(lowMemoryListener_);
    } catch (const std::exception&) {
    }
    // Cleared outside the try, so the old id is forgotten even if the removal throws; 0 stands for
    // no listener.
    lowMemoryListener_ = 0;
}

// Describes the device and assigns the test cohort at the first open. The cohort is drawn here and
// sent without being stored by this class, so a second call would draw another one.
void AnalyticsSystem::SetFirstRunUserProperties(std::int64_t timestamp) {
    auto& client = AnalyticsClient::Instance();
    const std::string stamp = std::to_string(timestamp);
    // With the exclusive upper bound that Initialize also relies on, this gives 1 to 100.
    const int cohort = engine::Random::Range(1, 101);
    const engine::ScreenInfo screen = engine::Engine::Current().GetBackend().Screen();
    const PerformanceAdjustmentSystem* tier = performanceAdjustmentSystem;
    // Calls the given getter on the performance system and formats the result with the invariant
    // culture, so a decimal comma never gets into the property. Without that system the text
    // stands for -1.
    auto score = [tier](float (PerformanceAdjustmentSystem::*read)() const) {
        return FloatText(tier ? (tier->*read)() : -1.f);
    };
    client.SetUserProperty("custom_first_open_a", stamp);
    client.SetUserProperty("custom_first_open_b", stamp);
    client.SetUserProperty("split_test_cohort", std::to_string(cohort));
    client.SetUserProperty("split_test_name", std::nullopt);
    // Height comes first: a screen 1080 wide and 2400 high is sent as "2400x1080".
    client.SetUserProperty("screen_resolution", std::to_string(screen.height) + "x" + std::to_string(screen.width));
    client.SetUserProperty("screen_dpi", FloatText(screen.dpi));
    client.SetUserProperty("performance_ram_total", score(&PerformanceAdjustmentSystem::TotalRam));
    client.SetUserProperty("performance_score_ram", score(&PerformanceAdjustmentSystem::MemoryScore));
    client.SetUserProperty("performance_score_cpu", score(&PerformanceAdjustmentSystem::ProcessorScore));
    client.SetUserProperty("performance_score_gpu", score(&PerformanceAdjustmentSystem::GraphicsScore));
    client.SetUserProperty("performance_score_average", score(&PerformanceAdjustmentSystem::AverageScore));
    client.SetUserProperty("performance_score_total", score(&PerformanceAdjustmentSystem::TotalScore));
}

// Without a level variable the events carry level -1.
int AnalyticsSystem::Level() const { return levelVariable ? levelVariable->Value() : -1; }

void AnalyticsSystem::AdRequestStartEvent(const std::string& guid, const std::string& adUnitId,
                                          const std::string& format) {
    Send("ad_request_start", {{"guid", guid}, {"format", format}, {"ad_unit_id", adUnitId}});
}

// Figures go out as numbers, latency and cpm as doubles and the line number as an integer, while
// is_exact goes out as the text "True" or "False".
void AnalyticsSystem::AdRequestEndEvent(const std::string& guid, const std::string& adUnitId,
                                        const std::string& format, const std::string& waterfallName,
                                        const std::string& status, int /*loadAttempts*/, double latency,
                                        const std::string& winnerNetwork, int winnerLineNumber, double cpm,
                                        bool isExact) {
    Send("ad_request_end", {{"guid", guid},
                            {"format", format},
                            {"ad_unit_id", adUnitId},
                            {"waterfall_name", waterfallName},
                            {"status", status},
                            {"latency", latency},
                            {"winner_network", winnerNetwork},
                            {"winner_line_number", Whole(winnerLineNumber)},
                            {"cpm", cpm},
                            {"is_exact", Bool(isExact)}});
}

void AnalyticsSystem::AdFirstLoadEvent(const std::string& format, double timerStartedAt, double timerSeconds) {
    Send("ad_firstload_" + format, {{"loaded_at", timerStartedAt}, {"load_called_at", timerSeconds}});
}

// The priority is sent as text, unlike the level and the counts in other events; AdShown_HighCPM
// does the same, so the two events stay comparable.
void AnalyticsSystem::AdLoaded_HighCPM(const std::string& format, int priority) {
    Send("high_cpm_loaded", {{"type", format}, {"priority", std::to_string(priority)}});
}

void AnalyticsSystem::AdShown_HighCPM(const std::string& format, int priority) {
    Send("high_cpm_shown", {{"type", format}, {"priority", std::to_string(priority)}});
}

void AnalyticsSystem::AdAttemptEvent(const std::string& guid, const std::string& adUnitId,
                                     const std::string& format, const std::string& waterfallName,
                                     const std::string& placement, int level, const std::string& status,
                                     int secondsSinceStart, int secondsSinceLastLoadCall,
                                     const std::string& creativeId, const std::string& network, int loadAttempts,
                                     bool asReward) {
    // Counts the attempts per format and placement, starting at 1, whatever the status, so a
    // failed show takes a number too. Reset does not restart the count.
    const int attempt = ++attempts_[format + "_" + placement];
    // Stands in when no timers are attached; it is a local that outlives the reference below,
    // which is used only within this call.
    const NoAdTimers none;
    const IAdTimers& timers = adTimers ? *adTimers : none;
    // An ad shown for a reward is measured against the last rewarded show, whatever format the
    // caller names.
    const float sinceLastAd =
        asReward ? timers.RewardedSecondsSinceLastShow() : timers.InterstitialSecondsSinceLastShow();
    // The seconds since the last ad lose their fraction, so 12.9 is sent as 12. Without a
    // reachability asset has_internet is reported as "False".
    Send("ad_show_attempt", {{"guid", guid},
                             {"format", format},
                             {"ad_unit_id", adUnitId},
                             {"waterfall_name", waterfallName},
                             {"placement", placement},
                             {"status", status},
                             {"network", network},
                             {"level", Whole(level)},
                             {"seconds_since_start", Whole(secondsSinceStart)},
                             {"seconds_since_last_ad", static_cast<long long>(sinceLastAd)},
                             {"seconds_since_last_load_call", Whole(secondsSinceLastLoadCall)},
                             {"attempt_number", Whole(attempt)},
                             {"creative_id", creativeId},
                             {"load_attempts", Whole(loadAttempts)},
                             {"has_internet", Bool(reachability && reachability->hasInternet)},
                             {"as_reward", Bool(asReward)}});
}

// Reports one paid impression three ways: as an event with its details, to the attribution client,
// and into the running total that SendRevenueEvents splits into steps. Call it once per
// impression, since a repeat would count the revenue again. The level is read here, so it is the
// one at payment, not at the attempt.
void AnalyticsSystem::SendPaidEvent(const AdInfo& ad, const std::string& source, const std::string& guid,
                                    const std::string& format, bool asReward) {
    Send("custom_ad_impression", {{AnalyticsClient::kParamAdFormat, format},
                                  {AnalyticsClient::kParamValue, ad.revenue},
                                  {AnalyticsClient::kParamCreativeName, ad.creativeIdentifier},
                                  {AnalyticsClient::kParamCurrency, std::string(USD)},
                                  {"guid", guid},
                                  {"ad_unit_id", ad.adUnitIdentifier},
                                  {"placement", source},
                                  {"level", Whole(Level())},
                                  {"network", ad.networkName},
                                  {"ad_info_network_placement", ad.networkPlacement},
                                  {"ad_info_placement", ad.placement},
                                  {"as_reward", Bool(asReward)},
                                  {"dsp", ad.dspName},
                                  {"waterfall_name", ad.waterfallName},
                                  {"waterfall_test_name", ad.waterfallTestName}});
    platform::AttributionClient::Instance().TrackAdRevenue(
        {platform::AttributionClient::kSourceMediation, ad.revenue, USD, ad.networkName, source});
    SendRevenueEvents(ad.revenue);
}

// Adds the revenue to the stored remainder and sends one event for each full step, a step being
// the tier divided by 1000. With tier 10 the step is 0.01: a stored 0.004 plus 0.018 makes 0.022,
// so revenue_10 is sent twice and about 0.002 is kept for the next call.
void AnalyticsSystem::SendRevenueEvents(double revenue) {
    if (!chachedRevenueGenerated) return;
    float remainder = chachedRevenueGenerated->Value() + static_cast<float>(revenue);
    const int tier = revenueTier ? revenueTier->Value() : 0;
    // A tier of 0 or less would give a step that never uses up the remainder. The revenue is then
    // only added up, and a later positive tier reports the whole backlog at once.
    if (tier > 0) {
        const float step = static_cast<float>(tier) / 1000.f;
        const std::string name = "revenue_" + std::to_string(tier);
        while (step <= remainder) {
            Send(name);
            const float next = remainder - step;
            // A remainder so large that a step no longer changes it would never run out.
            if (next >= remainder) break;
            remainder = next;
        }
    }
    // Written once after the loop, so the variable never shows the values in between.
    chachedRevenueGenerated->SetValue(remainder);
}

void AnalyticsSystem::OnAdsClicked(const AdInfo& ad, const std::string& guid, const std::string& format,
                                   const std::string& source) {
    // Without the counter variable every click counts as the first, and the first-click milestone
    // is sent each time.
    int clicks = 1;
    if (adsClickedVariable) {
        // The new total is stored before anything is sent, and the milestones and the token lookup
        // below use that same number.
        clicks = adsClickedVariable->Value() + 1;
        adsClickedVariable->SetValue(clicks);
    }
    // The third click sends c_ad_clicked_3 and the fourth sends no milestone. The values differ,
    // so one click matches at most one of them.
    for (int milestone : kClickMilestones)
        if (clicks == milestone) Send("c_ad_clicked_" + std::to_string(clicks));
    // The attribution client gets an event only when the configuration has a token for this exact
    // click total.
    if (attribution && attribution->config())
        if (auto token = attribution->config()->ClickEventToken(clicks))
            platform::AttributionClient::Instance().TrackEvent(*token);
    // Sent for every click, after a milestone event if there was one, so the milestones must not
    // be added to this count.
    Send("c_ad_clicked", {{"guid", guid},
                          {"network", ad.networkName},
                          {AnalyticsClient::kParamAdFormat, format},
                          {AnalyticsClient::kParamCreativeName, ad.creativeIdentifier},
                          {"ad_unit_id", ad.adUnitIdentifier},
                          {"placement", source}});
}

void AnalyticsSystem::SendAppReviewEvent(int stars) {
    Send("review", {{"level", Whole(Level())},
                    {"rating", Whole(stars)},
                    {"locale", language ? LanguageName(language->Value()) : LanguageName(engine::SystemLanguage::Unknown)}});
}

void AnalyticsSystem::TutorialCompleted(const std::string& tutorialName) { Send("tutorial_" + tutorialName); }

void AnalyticsSystem::LogAddressableDownload(bool success, const std::string& path) {
    Send("addressables_download", {{"success", Bool(success)}, {"path", path}});
}

void AnalyticsSystem::LogAddressableLoad(bool success, const std::string& path) {
    Send("addressables_load", {{"success", Bool(success)}, {"path", path}});
}

void AnalyticsSystem::SendMemoryEvent(const std::string& eventName) { Send(eventName, GetMemoryParameters()); }

void AnalyticsSystem::SendLowMemoryEvent() { SendMemoryEvent("memory_low"); }

// Gives the same figures by name. std::get throws if a value is not a long long, so a text or a
// double added to GetMemoryParameters would break this method.
std::map<std::string, std::int64_t> AnalyticsSystem::GetMemoryParametersAsDictionary() const {
    std::map<std::string, std::int64_t> out;
    for (const auto& [name, value] : GetMemoryParameters()) out[name] = std::get<long long>(value);
    return out;
}

platform::AnalyticsParams AnalyticsSystem::GetMemoryParameters() const {
    const PerformanceAdjustmentSystem* tier = performanceAdjustmentSystem;
    // The stated return type turns the 64-bit figure and the -1 fallback into long long on
    // platforms where std::int64_t is a different type, as the std::get above needs.
    auto figure = [tier](std::int64_t (PerformanceAdjustmentSystem::*read)() const) -> long long {
        return tier ? (tier->*read)() : -1;
    };
    return {{"total_reserved_memory", figure(&PerformanceAdjustmentSystem::TotalReservedMemory)},
            {"total_allocated_memory", figure(&PerformanceAdjustmentSystem::TotalAllocatedMemory)},
            {"total_unused_reserved_memory", figure(&PerformanceAdjustmentSystem::TotalUnusedReservedMemory)},
            {"total_memory", figure(&PerformanceAdjustmentSystem::TotalMemory)},
            {"available_memory", figure(&PerformanceAdjustmentSystem::AvailableMemory)}};
}

// Builds a text of random letters and digits, with a newly seeded generator for each call.
// Uniqueness rests on chance alone, so short lengths can repeat; a length of 0 or less gives an
// empty text.
std::string AnalyticsSystem::GenerateUniqueString(int length) {
    static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937 generator(std::random_device{}());
    // The bounds are inclusive and sizeof counts the closing zero: 63 bytes less 2 gives 61, the
    // index of the last of the 62 characters.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kCharacters) - 2);
    std::string out;
    for (int i = 0; i < length; ++i) out.push_back(kCharacters[pick(generator)]);
    return out;
}

}  // namespace monetization
