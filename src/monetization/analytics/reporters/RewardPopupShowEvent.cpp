/*
 * Sends "reward_popup_show" for chest prizes and for the close-shop offer, each announced by a
 * source that Enable subscribes to. Parameters and CurrencyName are static and read no state of
 * the object, so another reporter can build the same values through them. The two subscribed
 * pointers serve both as the mark that their source is in use and as the object Disable
 * unsubscribes from.
 */
#include "monetization/analytics/reporters/RewardPopupShowEvent.h"

#include "monetization/analytics/reporters/ReportValues.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(RewardPopupShowEvent);

// Gives an empty name both without a mapper and when the mapper has no name for the resource; the
// report is sent either way.
std::string RewardPopupShowEvent::CurrencyName(const economy::EventRewardMapper* mapper,
                                               const economy::Resource* resource) {
    if (!mapper) return {};
    return mapper->GetRewardNameByResourceType(resource).value_or(std::string());
}

// Without currentLevel the level is sent as 0.
platform::AnalyticsParams RewardPopupShowEvent::Parameters(const economy::ResourceReward& reward, bool adsFill,
                                                           const std::string& type, const framework::IntVariable* currentLevel,
                                                           const economy::EventRewardMapper* mapper) {
    return {{"ads_fill", ReportValues::Bool(adsFill)},
            {"type", type},
            {"levels_played", static_cast<long long>(currentLevel ? currentLevel->Value() : 0)},
            {"currency", CurrencyName(mapper, reward.baseReward.resourceItem)},
            {"currency_amount", ReportValues::Int(reward.baseReward.amount)}};
}

namespace {
using OfferShown = framework::Listener<const economy::ResourceReward&, bool>;
}  // namespace

void RewardPopupShowEvent::Enable() {
    // Handled apart from the chest and before its early return, so a null or already subscribed
    // winChestHandler does not keep the offer from being subscribed.
    if (askRewarded && !subscribedOffer_) {
        subscribedOffer_ = askRewarded;
        askRewarded->OnRewardedAdPopupShow += OfferShown::Bind(this, &RewardPopupShowEvent::LogCloseShopShow);
    }
    if (subscribed_ || !winChestHandler) return;
    subscribed_ = winChestHandler;
    winChestHandler->OnRewardShow +=
        framework::Listener<economy::ChestItem*, bool>::Bind(this, &RewardPopupShowEvent::OnChestRewardShow);
}

void RewardPopupShowEvent::Disable() {
    if (subscribedOffer_) {
        subscribedOffer_->OnRewardedAdPopupShow -= OfferShown::Bind(this, &RewardPopupShowEvent::LogCloseShopShow);
        subscribedOffer_ = nullptr;
    }
    // The offer is already released at this point, so this return skips only the chest part.
    if (!subscribed_) return;
    subscribed_->OnRewardShow -=
        framework::Listener<economy::ChestItem*, bool>::Bind(this, &RewardPopupShowEvent::OnChestRewardShow);
    subscribed_ = nullptr;
}

void RewardPopupShowEvent::OnChestRewardShow(economy::ChestItem* item, bool adsFill) {
    if (!item) return;
    // Null entries are skipped: a prize of three rewards with one null sends two reports, both
    // with the same adsFill.
    for (const auto& reward : item->rewardItems)
        if (reward)
            ReportValues::Send("reward_popup_show",
                               Parameters(*reward, adsFill, "progress", currentLevel, rewardMapper));
}

void RewardPopupShowEvent::LogCloseShopShow(const economy::ResourceReward& reward, bool rewardedAdReady) {
    ReportValues::Send("reward_popup_show",
                       Parameters(reward, rewardedAdReady, "close_shop", currentLevel, rewardMapper));
}

void RewardPopupShowEvent::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_currentLevel", currentLevel);
    v.Field("_askRewarded", askRewarded);
    v.Field("_rewardMapper", rewardMapper);
    v.Field("_winChestHandler", winChestHandler);
}

}  // namespace monetization
