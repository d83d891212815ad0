/*
 * Sends the reports on reward popups and credited rewards. The show and action reporters get chest
 * notices through the subscriptions made in Enable, while their close-shop methods, and both
 * methods of ResourceSourceEvents, are plain calls for the owner of the moment to make. Popup
 * reports take their common values from RewardPopupParameters, and the "resource_source" report
 * uses the same Level and CurrencyName helpers, so level and currency read alike in the three
 * events. Disable works on the pointers remembered by Enable, not on the public fields.
 */
#include "monetization/analytics/reporters/RewardReports.h"

#include "framework/runtime/Log.h"
#include "monetization/analytics/reporters/ReportValues.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(RewardPopupShowEvent);
VIALMIX_REGISTER_TYPE(RewardPopupActionEvent);
VIALMIX_REGISTER_TYPE(ResourceSourceEvents);

namespace {
// Shared by the three reporters, so a chest or close-shop report carries the same "type" in each
// event.
constexpr const char* kProgress = "progress";
constexpr const char* kCloseShop = "close_shop";

// An absent mapper and a resource without a name both give an empty string, so a report still goes
// out with an empty "currency".
std::string CurrencyName(const economy::EventRewardMapper* mapper, const economy::Resource* resource) {
    if (!mapper) return {};
    return mapper->GetRewardNameByResourceType(resource).value_or(std::string());
}

// A missing variable counts as level 0; the wider return type is the integer form the parameters
// take.
long long Level(const framework::IntVariable* currentLevel) { return currentLevel ? currentLevel->Value() : 0; }
}  // namespace

// Reads nothing but its arguments, so both popup reporters can share it. The amount is the base
// one: a reward with base 50 and total 100 is sent as 50.
platform::AnalyticsParams RewardPopupParameters(const economy::ResourceReward& reward, bool adsFill,
                                                const std::string& type, const framework::IntVariable* currentLevel,
                                                const economy::EventRewardMapper* mapper) {
    return {{"ads_fill", ReportValues::Bool(adsFill)},
            {"type", type},
            {"levels_played", Level(currentLevel)},
            {"currency", CurrencyName(mapper, reward.baseReward.resourceItem)},
            {"currency_amount", ReportValues::Int(reward.baseReward.amount)}};
}

// ---- RewardPopupShowEvent

void RewardPopupShowEvent::Enable() {
    // subscribed_ doubles as the enabled mark. A call made while winChestHandler is null leaves it
    // unset, so a later Enable can still subscribe.
    if (subscribed_ || !winChestHandler) return;
    subscribed_ = winChestHandler;
    winChestHandler->OnRewardShow +=
        framework::Listener<economy::ChestItem*, bool>::Bind(this, &RewardPopupShowEvent::OnChestRewardShow);
}

void RewardPopupShowEvent::Disable() {
    if (!subscribed_) return;
    // Goes through subscribed_ because winChestHandler may have been set to another handler since
    // Enable.
    subscribed_->OnRewardShow -=
        framework::Listener<economy::ChestItem*, bool>::Bind(this, &RewardPopupShowEvent::OnChestRewardShow);
    // Cleared so that a second Disable does nothing and a later Enable subscribes anew.
    subscribed_ = nullptr;
}

void RewardPopupShowEvent::OnChestRewardShow(economy::ChestItem* item, bool adsFill) {
    if (!item) return;
    // One report for each non-null reward: a prize holding two rewards sends two reports that
    // share adsFill and level.
    for (const auto& reward : item->rewardItems)
        if (reward)
            ReportValues::Send("reward_popup_show",
                               RewardPopupParameters(*reward, adsFill, kProgress, currentLevel, rewardMapper));
}

// Enable does not subscribe this method; whoever opens the offer has to call it.
void RewardPopupShowEvent::LogCloseShopShow(const economy::ResourceReward& reward, bool rewardedAdReady) {
    ReportValues::Send("reward_popup_show",
                       RewardPopupParameters(reward, rewardedAdReady, kCloseShop, currentLevel, rewardMapper));
}

void RewardPopupShowEvent::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_currentLevel", currentLevel);
    v.Field("_rewardMapper", rewardMapper);
    v.Field("_winChestHandler", winChestHandler);
}

// ---- RewardPopupActionEvent

namespace {
using RewardBool = framework::RewardBoolEvent::ListenerType;
}  // namespace

void RewardPopupActionEvent::Enable() {
    if (enabled_) return;
    // Set even when both events are null, so the message below appears once per enabling and not
    // on each call.
    enabled_ = true;
    // Remembered before subscribing, null or not; Disable checks each pointer and skips the null
    // ones.
    subscribedCollected_ = onRewardCollected;
    subscribedDouble_ = onRewardDouble;
    if (!onRewardCollected || !onRewardDouble)
        framework::Log::Message(Name() + ": no collect or double event in this build; those actions are not reported");
    if (onRewardCollected) onRewardCollected->Subscribe(RewardBool::Bind(this, &RewardPopupActionEvent::OnRewardCollected));
    if (onRewardDouble) onRewardDouble->Subscribe(RewardBool::Bind(this, &RewardPopupActionEvent::OnRewardDouble));
}

void RewardPopupActionEvent::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    // The listener is built again from the same object and method, which is what identifies the
    // one to remove.
    if (auto* e = subscribedCollected_) e->Unsubscribe(RewardBool::Bind(this, &RewardPopupActionEvent::OnRewardCollected));
    if (auto* e = subscribedDouble_) e->Unsubscribe(RewardBool::Bind(this, &RewardPopupActionEvent::OnRewardDouble));
    subscribedCollected_ = subscribedDouble_ = nullptr;
}

// The common end of the chest and close-shop actions. It takes a pointer because the chest events
// deliver one, and a null reward sends nothing.
void RewardPopupActionEvent::Send(const economy::ResourceReward* reward, bool adsFill, const std::string& type,
                                  const std::string& action) {
    if (!reward) return;
    auto params = RewardPopupParameters(*reward, adsFill, type, currentLevel, rewardMapper);
    // Added after the five shared parameters, so the first five match those of the show report for
    // the same input.
    params.emplace_back("action", action);
    ReportValues::Send("reward_popup_action", std::move(params));
}

// The reference-to-pointer and reference-to-bool parameters follow the listener type of
// RewardBoolEvent; Bind relies on that form.
void RewardPopupActionEvent::OnRewardCollected(economy::ResourceReward* const& reward, const bool& adsFill) {
    Send(reward, adsFill, kProgress, "collect");
}

void RewardPopupActionEvent::OnRewardDouble(economy::ResourceReward* const& reward, const bool& adsFill) {
    Send(reward, adsFill, kProgress, "double");
}

// Called directly, not through an event subscribed here. The reference means there is always a
// reward, so the null check in Send matters only for the chest handlers.
void RewardPopupActionEvent::LogCloseShopAction(const economy::ResourceReward& reward, bool rewardedAdReady,
                                                const std::string& action) {
    Send(&reward, rewardedAdReady, kCloseShop, action);
}

void RewardPopupActionEvent::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_currentLevel", currentLevel);
    v.Field("_onRewardCollected", onRewardCollected);
    v.Field("_onRewardDouble", onRewardDouble);
    v.Field("_rewardMapper", rewardMapper);
}

// ---- ResourceSourceEvents

void ResourceSourceEvents::Log(const economy::ResourceReward& reward, const std::string& type) {
    const economy::Resource* resource = reward.baseReward.resourceItem;
    // The balance now, with the credit already in it; a reward without a resource counts as
    // balance 0.
    const int balance = resource ? resource->Value() : 0;
    // The amount is the base and the subtraction uses the total: with 300 now, a base of 40 and a
    // total of 80, it sends 40 and a balance before of 220. Called before the credit, at 220, it
    // would give 140.
    ReportValues::Send("resource_source", {{"type", type},
                                           {"levels_played", Level(currentLevel)},
                                           {"currency", CurrencyName(rewardMapper, resource)},
                                           {"currency_amount", ReportValues::Int(reward.baseReward.amount)},
                                           {"pre_source_balance", ReportValues::Int(balance - reward.TotalAmount())}});
}

void ResourceSourceEvents::LogResourcesOnChestOpen(const economy::ResourceReward& reward) {
    // The game has one game type, Progress; its name in lower case.
    Log(reward, kProgress);
}

// Same order of calls as for the chest: credit first, then report.
void ResourceSourceEvents::LogResourcesOnCloseShop(const economy::ResourceReward& reward) { Log(reward, kCloseShop); }

void ResourceSourceEvents::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_currentLevel", currentLevel);
    v.Field("_levelManager", levelManager);
    v.Field("_rewardMapper", rewardMapper);
}

}  // namespace monetization
