/*
 * Wires the level code from named assets and lets tests drive it through events and variables. A
 * level start reaches LayOut, which fills the bottles; Pour and GiveExtraBottle then change the
 * board, ReportBoard passes it on, and WinCheck announces a finished one. The level manager, the
 * save system and the command manager share the two slots, the connector and the isTransferring
 * flag. StartServices or FirstStart must run before a level is started, since the loader is
 * initialized there.
 */
#pragma once
// The level course on a headless engine: the storage service over a temporary
// data folder, the two save slots with their undo lists, the loader over a
// small enciphered level set written for the test, the level manager, the
// save system, a pool of bottles and the command manager. A small stand-in
// plays the bottle manager's part: it lays the level out at each level start
// and reports every board change. Restart() is a new process on the same
// data folder.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/events/BoolEvent.h"
#include "framework/storage/StorageTestSupport.h"
#include "framework/variables/Guarded_IntVariable.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/ColorHide.h"
#include "gameplay/level/CommandManager.h"
#include "gameplay/level/EncryptionSettings.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSetCipher.h"
#include "gameplay/level/LevelSetWriter.h"
#include "gameplay/level/LevelsLoader.h"
#include "gameplay/level/SaveSystem.h"

namespace gameplay::testing {

// Works the colours out from the index: entry 0 is {0.05, 0.9, 0, 1} and entry 11 is {0.82, 0.24,
// 0.8, 1}. The third component repeats every three entries, but the first two differ for each, so
// no two colours are equal.
inline std::vector<engine::Color> CoursePalette() {
    std::vector<engine::Color> p;
    for (int i = 0; i < 12; ++i) p.push_back({0.05f + 0.07f * i, 0.9f - 0.06f * i, (i % 3) * 0.4f, 1.f});
    return p;
}

// Level n of the test set: two mixed bottles and an empty one (level-data
// orientation, top first), seed n. Level 4 is missing from the set.
inline LevelModel CourseLevel(int n) {
    // The bottles are the same in each level, so only the number tells levels apart. With both
    // layers of a colour moving at once, three pours sort the board: 0 to 2, 1 to 0, then 1 to 2.
    return LevelModel{n, {{{1, 1, 2, 2}}, {{2, 2, 1, 1}}, {{0, 0, 0, 0}}}};
}

class LevelCourseFixture : public framework::testing::StorageFixture {
protected:
    // Also given to the level manager as maxBottles. A course level uses three bottles, which
    // leaves three for GiveExtraBottle.
    static constexpr int kPool = 6;

    void SetUp() override {
        // Runs before the base set-up, so the file is in place before the loader can be asked to
        // read it.
        WriteLevelSet();
        StorageFixture::SetUp();
    }

    void WriteLevelSet() {
        LevelSetWriter writer;
        // Leaves eleven levels in the set, 1 to 3 and 5 to 12, so a test can also ask for a number
        // inside the range that has no level.
        for (int n = 1; n <= 12; ++n)
            if (n != 4) writer.Add(n, CourseLevel(n));
        const auto settings = EncryptionSettings::Load(EncryptionSettings::DefaultFile());
        // Leaves only this function on failure, and SetUp carries on; googletest still skips the
        // test body because a fatal failure was recorded.
        ASSERT_TRUE(settings);
        // Binary mode keeps the enciphered bytes unchanged where text mode would translate line
        // ends. The stream is a temporary, so the file is flushed and closed when the statement
        // ends.
        std::ofstream(levelSetFile(), std::ios::binary) << LevelSetCipher::Encipher(writer.Finish(), *settings);
    }
    std::filesystem::path levelSetFile() const { return folder.path() / "levels.txt"; }

    template <class T>
    T* Asset(const std::string& name) {
        return Assets().Create<T>(name);
    }

    // Works in a fixed order: assets and events, then the objects that take pointers to them, then
    // the bottles and listeners, and the Enable calls at the end. A new asset has to be created
    // above the first object that is wired to it.
    void Build() override {
        StorageFixture::Build();
        colors = Asset<ColorsHandler>("ColorsHandler");
        colors->SetAvailableColors(CoursePalette());
        playingLevel = Variable<framework::IntVariable>("PlayerData_PlayingLevel");
        currentLevel = Variable<framework::IntVariable>("PlayerData_CurrentLevel");
        currentSlot = Variable<GameStateVariable>("PlayerData_CurrentLevelState");
        playingSlot = Variable<GameStateVariable>("PlayerData_PlayingLevelState");
        currentCommands = Variable<CommandsRegisteredVariable>("PlayerData_CurrentCommands");
        playingCommands = Variable<CommandsRegisteredVariable>("PlayerData_PlayingCommands");
        undosOwned = Variable<framework::Guarded_IntVariable>("PlayerData_Undos");
        restartsOwned = Variable<framework::Guarded_IntVariable>("PlayerData_Restarts");
        rewardProgress = Variable<framework::IntVariable>("PlayerData_RewardProgress");
        isGameOn = Asset<framework::BoolVariable>("IsGameOn");
        isTransferring = Asset<framework::BoolVariable>("IsTransferring");
        isCustomPosition = Asset<framework::BoolVariable>("IsDisplayingCustomPosition");
        rewardAvailable = Asset<framework::BoolVariable>("RewardAvailable");
        monetiseRestarts = Asset<framework::BoolVariable>("MonetiseRestarts");

        connector = Asset<SavingComponentConnector>("SavingConnector");
        // Pairs each slot with its own undo list. The level manager, the save system and the
        // command manager all get this connector, so they agree on which list belongs to which
        // slot; swapping the lists would join one game's undos to the other game's board.
        connector->savingComponents = {{currentSlot, currentCommands}, {playingSlot, playingCommands}};
        overrides = Asset<LevelsConfigurable>("LevelsConfigurable");
        overrides->SetKey("overwrote_levels");
        onFetch = Asset<framework::BoolEvent>("OnFetch");
        overrides->onFetch = onFetch;

        onStartLevelPress = Event<framework::SimpleEvent>("OnStartLevelPress");
        onAllBottlesFilled = Event<framework::SimpleEvent>("OnAllBottlesFilled");
        onLoadLevel = Event<framework::LoadLevelEvent>("OnLoadLevel");
        onLevelRestart = Event<framework::LevelRestartEvent>("OnLevelRestart");
        onResetLevelData = Event<framework::ResetLevelDataEvent>("OnResetLevelData");
        onResetExtraTubes = Event<framework::SimpleEvent>("OnResetExtraTubes");
        onAddExtraBottle = Event<framework::SimpleEvent>("OnAddExtraBottle");
        onStartNewLevel = Event<framework::SimpleEvent>("OnStartNewLevel");
        onLevelStart = Event<framework::SimpleEvent>("OnLevelStart");
        onLevelEnded = Event<framework::SimpleEvent>("OnLevelEnded");
        onCurrencyUiUpdate = Event<framework::SimpleEvent>("OnCurrencyUiUpdate");
        onBuyResource = Event<framework::BuyResourceEvent>("OnBuyResource");
        onBottleModified = Event<framework::BottleModifiedEvent>("OnBottleModified");
        onExtraBottlesUsedModified = Event<framework::ExtraBottlesUsedModifiedEvent>("OnExtraBottlesUsedModified");
        onUndosUsedModified = Event<framework::UndosRemainingModifiedEvent>("OnUndosUsedModified");
        onCommandsModified = Event<framework::CommandsRegisteredModifiedEvent>("OnCommandsRegisteredModified");
        onLastCommandUndo = Event<framework::SimpleEvent>("OnLastCommandUndo");
        onTransferStarted = Event<framework::SimpleEvent>("OnTransferStarted");
        onTransferCompleted = Event<framework::SimpleEvent>("OnTransferCompleted");

        loader = Asset<LevelsLoader>("LevelsLoader");
        loader->isGameOn = isGameOn;
        loader->currentLevelState = currentSlot;
        loader->levelsConfigurable = overrides;
        // An override of Build may replace this path afterwards, as long as it does so before
        // StartServices.
        loader->levelsJson = levelSetFile().string();
        loader->colorsHandler = colors;
        loader->onAddExtraBottle = onAddExtraBottle;
        loader->encryptionTool = encryption;

        manager = Asset<LevelManager>("LevelManager");
        manager->playingLevel = playingLevel;
        manager->currentLevel = currentLevel;
        manager->currentLevelState = currentSlot;
        manager->playingLevelState = playingSlot;
        manager->isGameOn = isGameOn;
        manager->isTransferring = isTransferring;
        manager->monetiseRestarts = monetiseRestarts;
        manager->restartsOwned = restartsOwned;
        manager->levelsLoader = loader;
        manager->colorsHandler = colors;
        manager->savingConnector = connector;
        // Equals the number of controllers built below, so the manager's limit and the real pool
        // agree. Change both through kPool.
        manager->maxBottles = kPool;
        manager->onStartLevelPress = onStartLevelPress;
        manager->onAllBottlesFilled = onAllBottlesFilled;
        manager->onLoadLevel = onLoadLevel;
        manager->onLevelRestart = onLevelRestart;
        manager->onResetLevelData = onResetLevelData;
        manager->onResetExtraTubes = onResetExtraTubes;
        manager->onAddExtraBottle = onAddExtraBottle;
        manager->onStartNewLevel = onStartNewLevel;
        manager->onLevelStart = onLevelStart;
        manager->onLevelEnded = onLevelEnded;
        manager->onCurrencyUiUpdate = onCurrencyUiUpdate;
        manager->onBuyResource = onBuyResource;

        saves = Asset<SaveSystem>("SaveSystem");
        saves->playingLevelState = playingSlot;
        saves->currentLevelState = currentSlot;
        saves->playingLevel = playingLevel;
        saves->currentLevel = currentLevel;
        saves->levelManager = manager;
        saves->colorsHandler = colors;
        saves->savingConnector = connector;
        // The same flag that Pour raises and AfterPour lowers, and that the other two managers are
        // given.
        saves->isTransferring = isTransferring;
        saves->isDisplayingCustomPosition = isCustomPosition;
        saves->rewardProgress = rewardProgress;
        saves->rewardAvailable = rewardAvailable;
        // ReportBoard raises this event, which is how the save system hears of board changes.
        saves->onBottleModified = onBottleModified;
        saves->onExtraBottlesUsedModified = onExtraBottlesUsedModified;
        saves->onResetExtraTubes = onResetExtraTubes;
        saves->onUndosRemainingModified = onUndosUsedModified;
        saves->onCommandsRegisteredModified = onCommandsModified;
        saves->onResetLevelData = onResetLevelData;

        // Without this, a second Build would add its controllers behind the earlier ones, and
        // pool[0] to pool[5] would still name the old bottles.
        pool.clear();
        for (int i = 0; i < kPool; ++i) {
            auto* object = engine::NewObject("Bottle" + std::to_string(i));
            object->AddComponent<Bottle>();
            object->AddComponent<ColorHide>();
            auto* c = object->AddComponent<BottleController>();
            // The bottles share these two events, so AfterPour runs whichever of them finishes a
            // pour.
            c->wiring.onTransferStarted = onTransferStarted;
            c->wiring.onTransferCompleted = onTransferCompleted;
            pool.push_back(c);
        }
        // The bottle manager's part, subscribed before the command manager as in the scene.
        manager->OnLevelStarted += framework::Listener<const LevelStartedData&>(
            [this](const LevelStartedData& d) { LayOut(d); });
        onTransferCompleted->Subscribe(framework::SimpleEvent::ListenerType([this] { AfterPour(); }));
        // An undo reports the board without a win check, unlike a finished pour.
        onLastCommandUndo->Subscribe(framework::SimpleEvent::ListenerType([this] { ReportBoard(); }));
        // Counts the event given to the level manager for the end of a level, not the one WinCheck
        // raises. A rise in wins therefore shows that the manager acted on the full board.
        onLevelEnded->Subscribe(framework::SimpleEvent::ListenerType([this] { ++wins; }));

        CommandManager::Wiring w;
        w.maxCommandsRegistered = 5;
        // The pool must be full by this point, since the command manager gets its bottles from
        // here.
        w.bottleControllers = pool;
        w.colorsHandler = colors;
        w.undosOwned = undosOwned;
        // A callback and not a value, so a test can change undoHint in the middle of a level and
        // the next query sees it.
        w.isUndoHint = [this] { return undoHint; };
        w.isGameOn = isGameOn;
        w.isTransferring = isTransferring;
        w.levelManager = manager;
        w.currentGameState = currentSlot;
        w.playingGameState = playingSlot;
        w.savingConnector = connector;
        w.onLastCommandUndo = onLastCommandUndo;
        w.onUndosUsedModifiedEvent = onUndosUsedModified;
        w.onCommandsRegisteredModified = onCommandsModified;
        w.onBuyResource = onBuyResource;
        commands = engine::NewObject("CommandManager")->AddComponent<CommandManager>(std::move(w));

        // Enabled only now, when the references are set and the listeners of the bottle manager's
        // part are in place.
        saves->Enable();
        manager->Enable();
        overrides->Enable();
        // Reset here as well as at the declarations, so that counts from before a repeated Build
        // do not carry over.
        active = 0;
        extraUsed = 0;
        wins = 0;
        starts = 0;
        undoHint = false;
    }

    template <class E>
    E* Event(const std::string& name) {
        return Asset<E>(name);
    }

    // Storage, then the loader service, as the initializer starts them.
    void StartServices() {
        Start();
        loader->Initialize();
        Frame();
    }
    // The first start of a game: counters at 1 and a stock of power-ups.
    void FirstStart(int undos = 3, int restarts = 2) {
        StartServices();
        // Only a counter that is not yet positive is set: a stored level of 5 stays 5. The undos
        // and restarts are written on each call, so calling this again on the same data refills
        // them.
        if (playingLevel->Value() <= 0) playingLevel->SetValue(1);
        if (currentLevel->Value() <= 0) currentLevel->SetValue(1);
        undosOwned->SetValue(undos);
        restartsOwned->SetValue(restarts);
        // Lets the notifications for the values set above go out before the test goes on.
        Frame();
    }

    // Keeps the start data for GiveExtraBottle and for the tests' checks, then initializes the
    // bottles the level has. Pool bottles beyond them are left as they are and lie outside active.
    void LayOut(const LevelStartedData& d) {
        lastStart = d;
        ++starts;
        // The saved state may be null, and the level then counts as having used no extra bottles.
        extraUsed = d.GameStateData ? d.GameStateData->ExtraBottlesUsed : 0;
        active = static_cast<int>(d.LevelModel.Bottles.size());
        for (int i = 0; i < active; ++i) {
            // Becomes true as soon as one layer is not 0, so {0, 0, 0, 0} gives false and {0, 0,
            // 0, 2} gives true.
            bool any = false;
            for (int v : d.LevelModel.Bottles[i].Colors) any |= v != 0;
            pool[i]->Initialize(d.LevelModel, d.Colors, i, any);
        }
        // The report goes before the win check because a win ends the level; the other way round,
        // the finished board would be reported after the level was over.
        ReportBoard();
        WinCheck();
    }
    // Sends the whole pool with the number in play, so a listener must stop at active.
    void ReportBoard() { onBottleModified->Invoke(pool, active); }
    void WinCheck() {
        // Stops at the first active bottle that is not filled, so the event needs all of them to
        // pass. With active at 0 there is nothing to stop it and the event is raised.
        for (int i = 0; i < active; ++i)
            if (!pool[i]->GetBottle()->IsBottleFilled()) return;
        onAllBottlesFilled->Invoke();
    }
    // Lowers the flag first, so listeners to the report and the win find no pour running. This is
    // also the path that ends each successful Pour.
    void AfterPour() {
        isTransferring->SetValue(false);
        ReportBoard();
        WinCheck();
    }

    // A whole pour, its animation skipped.
    void Pour(int source, int target) {
        // Receives the operation that finishes the transfer. The listener catches it as the
        // transfer starts, and calling it directly below takes the place of waiting for an
        // animation.
        BottleController::EndOperation end;
        framework::Listener<BottleController*, int, BottleController::EndOperation> keep(
            [&end](BottleController*, int, BottleController::EndOperation op) { end = std::move(op); });
        pool[source]->OnTransferStarted += keep;
        // Must be raised before the operation runs, since finishing the pour leads to AfterPour,
        // which lowers it.
        isTransferring->SetValue(true);
        pool[source]->StartColorTransfer(pool[target]);
        // The listener refers to the local variable end, so it is taken off before any way out of
        // this function. Left on, it would write to a dead variable at the next pour.
        pool[source]->OnTransferStarted -= keep;
        // The operation stays empty when no transfer started. The assertion leaves only Pour, so a
        // caller that makes several pours has to check HasFatalFailure.
        ASSERT_TRUE(end) << "pour " << source << " -> " << target << " refused";
        end(pool[target]);
    }
    // Puts the next bottle of the pool into play. A level must have been started, and active must
    // be below kPool on entry.
    void GiveExtraBottle() {
        // The old count is the index of the new bottle. The level has no entry there, hence false
        // for its colours.
        pool[active]->Initialize(lastStart.LevelModel, lastStart.Colors, active, false);
        // Both counts rise before the events, so listeners get the new values: from 3 bottles and
        // no extras, pool[3] is set up, active becomes 4 and the event carries 1.
        ++active;
        ++extraUsed;
        onExtraBottlesUsedModified->Invoke(static_cast<std::uint8_t>(extraUsed));
        onAddExtraBottle->Invoke();
        ReportBoard();
    }

    // Copies the shown layers of the bottles in play, so a result taken before a pour or an undo
    // can be compared with one taken after it.
    std::vector<LayerArray> Board() const {
        std::vector<LayerArray> b;
        for (int i = 0; i < active; ++i) b.push_back(pool[i]->Layers().shown);
        return b;
    }
    // What the game-data store would write when the game goes to the background.
    void SaveGame() { data->Save(); }

    ColorsHandler* colors = nullptr;
    framework::IntVariable *playingLevel = nullptr, *currentLevel = nullptr, *rewardProgress = nullptr;
    GameStateVariable *currentSlot = nullptr, *playingSlot = nullptr;
    CommandsRegisteredVariable *currentCommands = nullptr, *playingCommands = nullptr;
    framework::Guarded_IntVariable *undosOwned = nullptr, *restartsOwned = nullptr;
    framework::BoolVariable *isGameOn = nullptr, *isTransferring = nullptr, *isCustomPosition = nullptr,
                            *rewardAvailable = nullptr, *monetiseRestarts = nullptr;
    SavingComponentConnector* connector = nullptr;
    LevelsConfigurable* overrides = nullptr;
    framework::BoolEvent* onFetch = nullptr;
    framework::SimpleEvent *onStartLevelPress = nullptr, *onAllBottlesFilled = nullptr, *onResetExtraTubes = nullptr,
                           *onAddExtraBottle = nullptr, *onStartNewLevel = nullptr, *onLevelStart = nullptr,
                           *onLevelEnded = nullptr, *onCurrencyUiUpdate = nullptr, *onLastCommandUndo = nullptr,
                           *onTransferStarted = nullptr, *onTransferCompleted = nullptr;
    framework::LoadLevelEvent* onLoadLevel = nullptr;
    framework::LevelRestartEvent* onLevelRestart = nullptr;
    framework::ResetLevelDataEvent* onResetLevelData = nullptr;
    framework::BuyResourceEvent* onBuyResource = nullptr;
    framework::BottleModifiedEvent* onBottleModified = nullptr;
    framework::ExtraBottlesUsedModifiedEvent* onExtraBottlesUsedModified = nullptr;
    framework::UndosRemainingModifiedEvent* onUndosUsedModified = nullptr;
    framework::CommandsRegisteredModifiedEvent* onCommandsModified = nullptr;
    LevelsLoader* loader = nullptr;
    LevelManager* manager = nullptr;
    SaveSystem* saves = nullptr;
    CommandManager* commands = nullptr;
    std::vector<BottleController*> pool;
    // Data of the latest level start. GiveExtraBottle takes its level and colours from here.
    LevelStartedData lastStart;
    int starts = 0;
    // The bottles in play are pool[0] to pool[active - 1]; LayOut sets the count and
    // GiveExtraBottle raises it.
    int active = 0;
    int extraUsed = 0;
    int wins = 0;
    bool undoHint = false;
};

}  // namespace gameplay::testing
