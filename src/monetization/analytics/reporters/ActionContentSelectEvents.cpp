/*
 * Watches the interface system's state changes and sends one event when the new state is among
 * four known screens. Enable attaches the listener and remembers the system it went on, which is
 * also the sign of being enabled; Disable detaches from that same system. The state is recognised
 * by pointer, so the fields must hold the very objects the system passes.
 */
#include "monetization/analytics/reporters/ActionContentSelectEvents.h"

#include <string>

#include "framework/runtime/Log.h"
#include "monetization/analytics/reporters/ReportValues.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ActionContentSelectEvents);

namespace {
using StateListener = framework::Listener<ui::UIStateBase*, bool>;
}  // namespace

void ActionContentSelectEvents::Enable() {
    // Without an interface system nothing is attached and missing states are not logged; a later
    // Enable can still succeed.
    if (subscribed_ || !uiSystem) return;
    const std::pair<const char*, ui::UIStateBase*> states[] = {
        {"_mapState", mapState}, {"_themesState", themesState}, {"_shopState", shopState},
        {"_leaderboardState", leaderboardState}};
    for (const auto& [field, state] : states)
        if (!state) framework::Log::Message(Name() + ": " + field + " is not in this build; it is not reported");
    subscribed_ = uiSystem;
    uiSystem->onStateChanged += StateListener::Bind(this, &ActionContentSelectEvents::OnStateChanged);
}

void ActionContentSelectEvents::Disable() {
    if (!subscribed_) return;
    subscribed_->onStateChanged -= StateListener::Bind(this, &ActionContentSelectEvents::OnStateChanged);
    subscribed_ = nullptr;
}

void ActionContentSelectEvents::OnStateChanged(ui::UIStateBase* state, bool) {
    // Needed before the comparisons: a null state would equal a state field that is not set and be
    // reported as that screen.
    if (!state) return;
    const char* screen = nullptr;
    // The first match wins, should two fields hold the same state.
    if (state == mapState)
        screen = "progress";
    else if (state == themesState)
        screen = "collections";
    else if (state == shopState)
        screen = "shop";
    else if (state == leaderboardState)
        screen = "leaderboard";
    if (!screen) return;
    ReportValues::Send("action_select_content",
                       {{"screen", std::string(screen)},
                        {"levels_played", static_cast<long long>(currentLevel ? currentLevel->Value() : 0)},
                        {"coins", static_cast<long long>(coinsAvailable ? coinsAvailable->Value() : 0)}});
}

void ActionContentSelectEvents::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_currentLevel", currentLevel);
    v.Field("_coinsAvailable", coinsAvailable);
    v.Field("_shopState", shopState);
    v.Field("_themesState", themesState);
    v.Field("_mapState", mapState);
    v.Field("_leaderboardState", leaderboardState);
    v.Field("_uiSystem", uiSystem);
}

}  // namespace monetization
