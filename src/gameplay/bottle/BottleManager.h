#pragma once
// Owner of the board: a fixed pool of bottle controllers, of which the first
// ActiveBottles() are in play. It sets the bottles up at a level start, keeps
// the shared pour flags after every pour end, checks for the win, hands out
// extra bottles and turns a restart request into the restart event.
//
// It follows the level manager's level start (wiring.levelManager, subscribed
// at wake): every start, fresh, resumed or restarted, lays the bottles out
// from the LevelStartedData. Listeners run in subscription order, so this
// component must wake before the command manager: the board is set up before
// the undo stack is rebuilt.
//
// After each pour end (the shared pour-end event) it runs, in this order: the
// pour bookkeeping, the win check (which may raise the all-bottles-filled
// event, ending the level), then the board-modified event (the save system
// saves the board). After an undo: the completion check, the drawn-count
// reset, then the board-modified event.

#include <cstdint>
#include <functional>
#include <vector>

#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/core/Component.h"
#include "framework/events/BottleFilledEvent.h"
#include "framework/events/BottleModifiedEvent.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/events/ExtraBottlesUsedModifiedEvent.h"
#include "framework/events/LevelRestartEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/BottleControllerVariable.h"
#include "gameplay/bottle/IBottleDisplay.h"
#include "gameplay/bottle/IBottleManager.h"
#include "gameplay/bottle/IHighlighter.h"

namespace gameplay {

class BottleSelector;
class LevelManager;
struct LevelStartedData;

inline constexpr const char* kNeedMoreBottlesWarning = "You probably need to add more bottles.";

class BottleManager : public engine::Component, public IBottleManager {
    VIALMIX_TYPE(BottleManager, engine::Component)
public:
    // Scene wiring. The flag and counter assets are shared with selection.
    struct Wiring {
        std::vector<BottleController*> bottleControllers;  // the pool (at least the largest level + 2)
        economy::Resource_SoftCurrency* extraBottlesOwned = nullptr;
        economy::Resource* extraBottleCurrency = nullptr;  // named in the buy request
        framework::IntVariable* transferringBottles = nullptr;
        framework::BoolVariable* isTransferring = nullptr;
        framework::BoolVariable* canPause = nullptr;
        framework::BoolVariable* canSelect = nullptr;
        framework::BoolVariable* isGameOn = nullptr;
        framework::BoolVariable* isCustomPosition = nullptr;
        framework::BoolVariable* isDisplayingCustomPosition = nullptr;
        framework::StringVariable* selectedBottleModel = nullptr;  // "prefix/number"
        BottleControllerVariable* selectedBottleController = nullptr;
        framework::SimpleEvent* onShowBottles = nullptr;
        framework::SimpleEvent* onAddExtraBottle = nullptr;
        framework::SimpleEvent* onAllBottlesFilled = nullptr;
        framework::SimpleEvent* onTransferCompleted = nullptr;
        framework::SimpleEvent* onAllTransfersCompleted = nullptr;
        framework::SimpleEvent* onLastCommandUndo = nullptr;
        framework::SimpleEvent* onTutorialStep = nullptr;
        framework::BottleModifiedEvent* onBottleModified = nullptr;
        framework::BottleFilledEvent* onBottleFilled = nullptr;
        framework::LevelRestartEvent* onLevelRestart = nullptr;
        framework::ExtraBottlesUsedModifiedEvent* onExtraBottlesUsedModified = nullptr;
        framework::BuyResourceEvent* onBuyResource = nullptr;
        IBottleDisplay* bottleDisplay = nullptr;
        IBottleConfigurator* bottleConfigurationManager = nullptr;
        BottleSelector* bottleSelector = nullptr;
        IHighlighter* highlighter = nullptr;
        // Source of the level start; unset, the scene calls Initialize itself.
        LevelManager* levelManager = nullptr;
        std::function<bool()> isValidTutorialStep;  // the tutorial manager's current step wants the pour
    } wiring;

    // The level-start listener: each pool bottle's hidden-colour table is
    // emptied, then the bottles are set up from data.LevelModel with
    // data.Colors and the saved extra-bottle count of data.GameStateData.
    void Initialize(const LevelStartedData& levelStartedData);
    // The set-up itself, for callers that hold the parts of a level start.
    void Initialize(const LevelModel& levelModel, const std::vector<engine::Color>& colors,
                    std::uint8_t extraBottlesUsed);

    void GiveExtraBottle() override;
    // Raises the restart event with the pool; the level manager decides.
    void RestartLevel();
    // Pool index of the lifted bottle, or BottleSettings::NO_BOTTLE_SELECTED_INDEX.
    int GetSelectedBottleIndex() const;
    void RepositionBottles();

    framework::Action<>& OnBottlesInitialized() override { return onBottlesInitialized_; }
    framework::Action<const std::vector<BottleController*>&, int>& OnBottlesRepositioning() override {
        return onBottlesRepositioning_;
    }
    const std::vector<BottleController*>& BottleControllers() const override { return wiring.bottleControllers; }
    int ActiveBottles() const override { return data_.activeBottles; }
    void SetActiveBottles(int value) { data_.activeBottles = value; }
    std::uint8_t ExtraBottlesUsed() const { return data_.extraBottlesUsed; }
    const LevelModel& CurrentLevel() const { return data_.currentLevel; }

    // The win check: every bottle in play passes the filled test.
    bool AreAllBottlesFilled() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PourBookkeeping();
    void WinCheck();
    void ReportBoardModified();
    void UndoCompletionCheck();
    void UndoDrawnCountReset();
    bool AnyTransferring() const;

    framework::Action<> onBottlesInitialized_;
    framework::Action<const std::vector<BottleController*>&, int> onBottlesRepositioning_;
    LevelManager* subscribedLevelManager_ = nullptr;
    struct Data {
        int activeBottles = 0;
        std::uint8_t extraBottlesUsed = 0;
        LevelModel currentLevel;
        std::vector<engine::Color> availableColors;
    } data_;
};

}  // namespace gameplay
