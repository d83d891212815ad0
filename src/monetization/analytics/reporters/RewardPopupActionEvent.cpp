/*
 * Reports what the player does with a reward popup as "reward_popup_action". Enable subscribes to
 * the collect and double events and to the offer's watch press. The three handlers end in Send,
 * which adds "action" to the parameters RewardPopupShowEvent builds, so show and action reports
 * describe a reward alike. The subscribed pointers remember the sources for Disable.
 */
#include "monetization/analytics/reporters/RewardPopupActionEvent.h"

#include "framework/runtime/Log.h"
#include "monetization/analytics/reporters/ReportValues.h"
#include "monetization/analytics/reporters/RewardPopupShowEvent.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(RewardPopupActionEvent);

namespace {
using RewardBool = framework::RewardBoolEvent::ListenerType;
using WatchPress = framework::Listener<const economy::ResourceReward&, bool, const std::string&>;
}  // namespace

void RewardPopupActionEvent::Enable() {
    // The flag, not the pointers, tells that the reporter is enabled, since each of the sources
    // may be null.
    if (enabled_) return;
    enabled_ = true;
    subscribedCollected_ = onRewardCollected;
    subscribedDouble_ = onRewardDouble;
    // One missing event does not stop the other: each is subscribed on its own below. A null
    // askRewarded is passed over without a message.
    if (!onRewardCollected || !onRewardDouble)
        framework::Log::Message(Name() + ": no collect or double event in this build; those actions are not reported");
    if (onRewardCollected) onRewardCollected->Subscribe(RewardBool::Bind(this, &RewardPopupActionEvent::OnRewardCollected));
    if (onRewardDouble) onRewardDouble->Subscribe(RewardBool::Bind(this, &RewardPopupActionEvent::OnRewardDouble));
    subscribedOffer_ = askRewarded;
    if (askRewarded) askRewarded->OnWatchRewardedAdPress += WatchPress::Bind(this, &RewardPopupActionEvent::LogCloseShopAction);
}

void RewardPopupActionEvent::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    // Bind with the same object and method identifies the listener added in Enable, so the
    // listener itself need not be kept.
    if (auto* e = subscribedCollected_) e->Unsubscribe(RewardBool::Bind(this, &RewardPopupActionEvent::OnRewardCollected));
    if (auto* e = subscribedDouble_) e->Unsubscribe(RewardBool::Bind(this, &RewardPopupActionEvent::OnRewardDouble));
    if (auto* offer = subscribedOffer_) offer->OnWatchRewardedAdPress -= WatchPress::Bind(this, &RewardPopupActionEvent::LogCloseShopAction);
    subscribedCollected_ = subscribedDouble_ = nullptr;
    subscribedOffer_ = nullptr;
}

void RewardPopupActionEvent::Send(const economy::ResourceReward* reward, bool adsFill, const std::string& type,
                                  const std::string& action) {
    // The chest events deliver a pointer; a null one sends nothing.
    if (!reward) return;
    auto params = RewardPopupShowEvent::Parameters(*reward, adsFill, type, currentLevel, rewardMapper);
    params.emplace_back("action", action);
    ReportValues::Send("reward_popup_action", std::move(params));
}

void RewardPopupActionEvent::OnRewardCollected(economy::ResourceReward* const& reward, const bool& adsFill) {
    Send(reward, adsFill, "progress", "collect");
}

void RewardPopupActionEvent::OnRewardDouble(economy::ResourceReward* const& reward, const bool& adsFill) {
    Send(reward, adsFill, "progress", "double");
}

// Runs on the watch press subscribed in Enable. The action text comes from the caller and is sent
// unchanged, unlike the fixed words of the two chest handlers.
void RewardPopupActionEvent::LogCloseShopAction(const economy::ResourceReward& reward, bool rewardedAdReady,
                                                const std::string& action) {
    Send(&reward, rewardedAdReady, "close_shop", action);
}

void RewardPopupActionEvent::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_currentLevel", currentLevel);
    v.Field("_onRewardCollected", onRewardCollected);
    v.Field("_onRewardDouble", onRewardDouble);
    v.Field("_askRewarded", askRewarded);
    v.Field("_rewardMapper", rewardMapper);
}

}  // namespace monetization
