/*
 * Sets up pooled bottles for a level, then reacts to pour-end and undo events until it is
 * destroyed. The shared state is data_.activeBottles: pool slots below it are the board, and the
 * slot at that index is the one an extra bottle takes. Awake subscribes the reactions in the order
 * they must run, and Initialize fills the slots that those reactions later scan. Results leave as
 * events and shared flags, so other components follow the board without being called from here.
 */
#include "gameplay/bottle/BottleManager.h"

#include <algorithm>

#include "framework/extensions/StringExtensions.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "gameplay/bottle/BottleSelector.h"
#include "gameplay/bottle/BottleSettings.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleManager);

namespace {
// A variable that is not wired reads as false, so a missing isGameOn blocks GiveExtraBottle, while
// a missing isCustomPosition lets Initialize run in full.
bool Read(const framework::BoolVariable* v) { return v && v->Value(); }
void Write(framework::BoolVariable* v, bool value) {
    if (v) v->SetValue(value);
}

// The skin number of an address "prefix/number[/...]"; 0 when unreadable.
int ModelNumber(const std::string& address) {
    // For "prefix/12/x" the slashes are at 6 and 9, so the slice starts at 7 and is 9 - 6 - 1 = 2
    // characters long, giving 12. Without a second slash the slice runs to the end of the string.
    const auto first = address.find('/');
    if (first == std::string::npos) return 0;
    const auto next = address.find('/', first + 1);
    return framework::StringExtensions::IntParse(
        std::string_view(address).substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1));
}
// The stock as the integer variable it is. Gameplay reaches the economy's
// wallets only through their framework base, so the programs that link
// gameplay without the economy (the level tools) never need its type data.
framework::Guarded_IntVariable* Stock(economy::Resource_SoftCurrency* resource) { return resource; }
}  // namespace

void BottleManager::Awake() {
    Write(wiring.isTransferring, false);
    Write(wiring.canPause, true);
    using L = framework::Listener<>;
    // The board report is subscribed last, so its listeners run after the completion check and the
    // drawn counts have caught up with the undone move.
    if (wiring.onLastCommandUndo) {
        wiring.onLastCommandUndo->Subscribe(L::Bind(this, &BottleManager::UndoCompletionCheck));
        wiring.onLastCommandUndo->Subscribe(L::Bind(this, &BottleManager::UndoDrawnCountReset));
        wiring.onLastCommandUndo->Subscribe(L::Bind(this, &BottleManager::ReportBoardModified));
    }
    // Bookkeeping goes before the win check, so the pour counter and flags are already updated
    // when the win event is raised.
    if (wiring.onTransferCompleted) {
        wiring.onTransferCompleted->Subscribe(L::Bind(this, &BottleManager::PourBookkeeping));
        wiring.onTransferCompleted->Subscribe(L::Bind(this, &BottleManager::WinCheck));
        wiring.onTransferCompleted->Subscribe(L::Bind(this, &BottleManager::ReportBoardModified));
    }
}

void BottleManager::OnDestroy() {
    using L = framework::Listener<>;
    // Both events go through the full set of handlers, so this list need not mirror which event
    // each was bound to. A handler added in Awake needs its line here too.
    for (auto* e : {wiring.onLastCommandUndo, wiring.onTransferCompleted}) {
        if (!e) continue;
        e->Unsubscribe(L::Bind(this, &BottleManager::UndoCompletionCheck));
        e->Unsubscribe(L::Bind(this, &BottleManager::UndoDrawnCountReset));
        e->Unsubscribe(L::Bind(this, &BottleManager::ReportBoardModified));
        e->Unsubscribe(L::Bind(this, &BottleManager::PourBookkeeping));
        e->Unsubscribe(L::Bind(this, &BottleManager::WinCheck));
    }
}

void BottleManager::Initialize(const LevelModel& levelModel, const std::vector<engine::Color>& colors,
                               std::uint8_t extraBottlesUsed) {
    // The flag is a one-shot request to skip the set-up: the call that finds it set clears it and
    // leaves data_, the pool and the events untouched, so the next call lays out the level
    // normally.
    if (Read(wiring.isCustomPosition)) {
        Write(wiring.isCustomPosition, false);
        return;
    }
    Write(wiring.isDisplayingCustomPosition, false);
    if (wiring.selectedBottleController) wiring.selectedBottleController->SetValue(nullptr);

    auto& pool = wiring.bottleControllers;
    // The level and colours are kept because GiveExtraBottle passes them to the bottle it adds
    // later.
    data_.extraBottlesUsed = extraBottlesUsed;
    data_.currentLevel = levelModel;
    data_.availableColors = colors;
    const int levelBottles = static_cast<int>(levelModel.Bottles.size());
    if (levelBottles > static_cast<int>(pool.size()))
        framework::Log::Error("The level has " + std::to_string(levelBottles) + " bottles but the pool holds " +
                              std::to_string(pool.size()) + "; the bottles beyond the pool are left out.");
    data_.activeBottles = std::min<int>(levelBottles, static_cast<int>(pool.size()));
    // Fired before the loop below, so listeners get the new count while the bottles have not yet
    // been given this level's contents.
    framework::ActionExtensions::Fire(onBottlesRepositioning_, pool, data_.activeBottles);

    for (int i = 0; i < data_.activeBottles; ++i) {
        const auto& entries = levelModel.Bottles[i].Colors;
        // True when the bottle starts with at least one layer: {0,0,3,3} gives true and {0,0,0,0}
        // false. A hidden layer, stored as -1, counts as well.
        const bool any = std::any_of(entries.begin(), entries.end(), [](int v) { return v != 0; });
        pool[i]->Initialize(levelModel, colors, i, any);
    }

    if (wiring.onShowBottles) wiring.onShowBottles->Invoke();
    Write(wiring.canSelect, true);
    ReportBoardModified();
    // A board that is already complete at the start raises the win event here, before the
    // initialized event below.
    WinCheck();
    framework::ActionExtensions::Fire(onBottlesInitialized_);
}

// Looks at the whole pool, not just the bottles in play.
bool BottleManager::AnyTransferring() const {
    return std::any_of(wiring.bottleControllers.begin(), wiring.bottleControllers.end(),
                       [](const BottleController* c) { return c && c->IsTransferring(); });
}

void BottleManager::PourBookkeeping() {
    // The function object is tested before it is called, because calling an empty std::function
    // throws.
    if (wiring.isValidTutorialStep && wiring.isValidTutorialStep() && wiring.onTutorialStep)
        wiring.onTutorialStep->Invoke();
    if (wiring.transferringBottles) {
        // With two pours running, the first end leaves 1 and changes nothing else; the second
        // leaves 0, and the flag is cleared before the event so that its listeners already read
        // false.
        const int left = wiring.transferringBottles->Value() - 1;
        wiring.transferringBottles->SetValue(left);
        if (left == 0) {
            Write(wiring.isTransferring, false);
            if (wiring.onAllTransfersCompleted) wiring.onAllTransfersCompleted->Invoke();
        }
    }
    // Pausing depends on the bottles' own state, not on the counter above.
    if (!AnyTransferring()) Write(wiring.canPause, true);
}

bool BottleManager::AreAllBottlesFilled() const {
    // While a custom position is displayed, the display supplies the count. It is then capped at
    // the pool size so the loop cannot index past the end. With a count of 0 the result is true.
    int n = data_.activeBottles;
    if (Read(wiring.isDisplayingCustomPosition) && wiring.bottleDisplay)
        n = wiring.bottleDisplay->CustomPositionActiveBottles();
    n = std::min<int>(n, static_cast<int>(wiring.bottleControllers.size()));
    for (int i = 0; i < n; ++i)
        if (!wiring.bottleControllers[i]->GetBottle()->IsBottleFilled()) return false;
    return true;
}

// Keeps no record of an earlier win, so each call on a completed board raises the event again.
void BottleManager::WinCheck() {
    if (AreAllBottlesFilled() && wiring.onAllBottlesFilled) wiring.onAllBottlesFilled->Invoke();
}

// Listeners receive the whole pool, so they need the count to know where the bottles in play end.
void BottleManager::ReportBoardModified() {
    if (wiring.onBottleModified) wiring.onBottleModified->Invoke(wiring.bottleControllers, data_.activeBottles);
}

void BottleManager::UndoCompletionCheck() {
    for (int i = 0; i < data_.activeBottles; ++i) {
        BottleController* c = wiring.bottleControllers[i];
        if (c->CheckBottleFilled(false) && wiring.onBottleFilled) wiring.onBottleFilled->Invoke(c);
    }
}

void BottleManager::UndoDrawnCountReset() {
    for (int i = 0; i < data_.activeBottles; ++i) {
        BottleController* c = wiring.bottleControllers[i];
        c->SetCurrentColorsInBottle(c->NumberOfColorsInBottle());
    }
}

// Every refusal returns before the stock is charged, so a refused request costs nothing. An empty
// stock turns the request into a buy request instead.
void BottleManager::GiveExtraBottle() {
    if (AnyTransferring() || !Read(wiring.isGameOn)) return;
    if (!wiring.extraBottlesOwned || Stock(wiring.extraBottlesOwned)->Value() <= 0) {
        if (wiring.onBuyResource) wiring.onBuyResource->Invoke(wiring.extraBottleCurrency);
        return;
    }
    if (data_.extraBottlesUsed >= BottleSettings::MAXIMUM_EXTRA_BOTTLES) return;
    auto& pool = wiring.bottleControllers;
    if (data_.activeBottles >= static_cast<int>(pool.size())) {
        framework::Log::Warning(kNeedMoreBottlesWarning);
        return;
    }
    if (wiring.highlighter) wiring.highlighter->StopHighlight();
    Stock(wiring.extraBottlesOwned)->SetValue(Stock(wiring.extraBottlesOwned)->Value() - 1);
    // The old count is the index of the first unused slot: with 10 bottles in play the new one is
    // slot 10 and the count becomes 11.
    const int index = data_.activeBottles;
    // The last argument is the flag Initialize works out from the level entries; false marks a
    // bottle that starts without layers.
    pool[index]->Initialize(data_.currentLevel, data_.availableColors, index, false);
    if (wiring.bottleDisplay) wiring.bottleDisplay->ShowBottle(index);
    if (wiring.bottleConfigurationManager)
        wiring.bottleConfigurationManager->SetBottleConfiguration(
            index, ModelNumber(wiring.selectedBottleModel ? wiring.selectedBottleModel->Value() : std::string()));
    // Both counts rise before the events below, so the repositioning already includes the new
    // bottle.
    ++data_.activeBottles;
    ++data_.extraBottlesUsed;
    if (wiring.selectedBottleController) wiring.selectedBottleController->SetValue(nullptr);
    framework::ActionExtensions::Fire(onBottlesRepositioning_, pool, data_.activeBottles);
    if (wiring.onExtraBottlesUsedModified) wiring.onExtraBottlesUsedModified->Invoke(data_.extraBottlesUsed);
    if (wiring.onAddExtraBottle) wiring.onAddExtraBottle->Invoke();
    ReportBoardModified();
}

void BottleManager::RestartLevel() {
    if (wiring.onLevelRestart) wiring.onLevelRestart->Invoke(wiring.bottleControllers);
}

// A missing selector, algorithm or selection, or a bottle outside the pool, all end in the same
// "none" index.
int BottleManager::GetSelectedBottleIndex() const {
    SelectionAlgorithm* algorithm = wiring.bottleSelector ? wiring.bottleSelector->CurrentSelectionAlgorithm() : nullptr;
    BottleController* selected = algorithm ? algorithm->SelectedBottleController() : nullptr;
    if (!selected) return BottleSettings::NO_BOTTLE_SELECTED_INDEX;
    const auto& pool = wiring.bottleControllers;
    auto it = std::find(pool.begin(), pool.end(), selected);
    return it == pool.end() ? BottleSettings::NO_BOTTLE_SELECTED_INDEX : static_cast<int>(it - pool.begin());
}

void BottleManager::RepositionBottles() {
    framework::ActionExtensions::Fire(onBottlesRepositioning_, wiring.bottleControllers, data_.activeBottles);
}

}  // namespace gameplay
