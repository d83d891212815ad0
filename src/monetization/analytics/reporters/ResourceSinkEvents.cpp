/*
 * Turns change notices of six wallets into "resource_sink" reports. Loading starts the listening,
 * at once or when onSystemsInitialized is raised. Enable then stores each wallet's balance in
 * last_ and subscribes, and a notice reaches OnChanged with the wallet's index. OnChanged compares
 * the new balance with last_ and asks Reporting whether to send. One index links subscribed_,
 * last_, initialized_, kTagsOf and kTags, so their order must agree.
 */
#include "monetization/analytics/reporters/ResourceSinkEvents.h"

#include "monetization/analytics/reporters/ReportValues.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ResourceSinkEvents);

namespace {
// Only the addresses of these elements are used: they tell this object's wallet listeners apart,
// so Unsubscribe finds the right one without the original callback.
const int kTagsOf[ResourceSinkEvents::kWallets] = {0, 1, 2, 3, 4, 5};
}  // namespace

void ResourceSinkEvents::OnLoaded() {
    if (!onSystemsInitialized) {
        Enable();
        return;
    }
    // Static so that both ForTarget calls, the second made later from inside the callback, pass
    // the same address.
    static constexpr char kStart = 0;
    onSystemsInitialized->Subscribe(framework::Listener<>::ForTarget(this, &kStart, [this] {
        Enable();
        onSystemsInitialized->Unsubscribe(framework::Listener<>::ForTarget(this, &kStart, [] {}));
    }));
}

void ResourceSinkEvents::Enable() {
    if (enabled_) return;
    enabled_ = true;
    // A copy of the pointers, so Disable unsubscribes from the wallets used here even if the
    // public fields change meanwhile.
    subscribed_ = Wallets();
    for (int i = 0; i < kWallets; ++i) {
        economy::Resource* wallet = subscribed_[i];
        if (!wallet) continue;
        last_[i] = wallet->Value();
        wallet->Subscribe(framework::Listener<>::ForTarget(this, &kTagsOf[i], [this, i] { OnChanged(i); }));
    }
}

void ResourceSinkEvents::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    for (int i = 0; i < kWallets; ++i)
        if (economy::Resource* wallet = subscribed_[i])
            wallet->Unsubscribe(framework::Listener<>::ForTarget(this, &kTagsOf[i], [] {}));
    subscribed_ = {};
}

bool ResourceSinkEvents::Reporting() const {
    if (!uiSystem || !gameplayState || uiSystem->CurrentState() != gameplayState) return false;
    return levelManager && levelManager->CurrentGameType == gameplay::GameType::Progress;
}

void ResourceSinkEvents::OnChanged(int index) {
    if (index < 0 || index >= kWallets || !subscribed_[index]) return;
    // Arming leaves last_ alone: enabled at 100, a first notice at 90 sends nothing and a second
    // at 70 reports 70 with 100 before.
    if (!initialized_[index]) {
        initialized_[index] = true;
        return;
    }
    const int balance = subscribed_[index]->Value();
    // The comparison is with the remembered balance, not the previous notice: with 70 remembered,
    // 120 and then 110 send nothing, and 60 reports 60 with 70 before.
    if (balance > last_[index]) return;
    if (Reporting()) {
        ReportValues::Send(
            "resource_sink",
            {{"game_mode", gameModeController ? gameModeController->GetAnalyticsGameMode() : std::string()},
             {"special_mode", levelChangedEvent ? levelChangedEvent->SpecialMode() : std::string()},
             {"levels_played", ReportValues::Int(currentLevel ? currentLevel->Value() : 0)},
             {"currency", std::string(kTags[index])},
             {"currency_amount", ReportValues::Int(balance)},
             {"pre_sink_balance", ReportValues::Int(last_[index])}});
    }
    last_[index] = balance;
}

void ResourceSinkEvents::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_coinsOwned", coinsOwned);
    v.Field("_restartsOwned", restartsOwned);
    v.Field("_undosOwned", undosOwned);
    v.Field("_hintsOwned", hintsOwned);
    v.Field("_extraTubesOwned", extraTubesOwned);
    v.Field("_inversionsOwned", inversionsOwned);
    v.Field("_currentLevel", currentLevel);
    v.Field("_gameplayState", gameplayState);
    v.Field("_uiSystem", uiSystem);
    v.Field("_levelManager", levelManager);
    v.Field("_gameModeController", gameModeController);
    v.Field("_levelChangedEvent", levelChangedEvent);
    v.Field("_onSystemsInitialized", onSystemsInitialized);
}

}  // namespace monetization
