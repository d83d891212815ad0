/*
 * Checks how bottles pass layers to each other and what they announce, draw and log while doing
 * so. Most tests lay out a board, start a pour, look at both bottles halfway and then run the end
 * operation. That split matters because the target gains its layers at the start while the source
 * loses its own only at the end. The pour also produces a command, whose recorded layers the undo
 * test uses to put everything back. Layer arrays are written bottom first with 0 for an empty
 * slot, whereas raw level entries are written top first.
 */
#include "gameplay/bottle/BoardFixture.h"

#include <functional>
#include <string>

#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"
#include "gameplay/bottle/BottleControllerVariable.h"
#include "gameplay/bottle/BottleSettings.h"
#include "gameplay/bottle/ColorsHandler.h"

namespace gameplay::testing {
namespace {

using Layers = LayerArray;

// Lets a test hold a pour open between its start and its end, with no animation or frames
// involved. The test has to call the returned operation itself; until then both bottles count as
// transferring.
class BottleControllerTest : public BoardFixture {
protected:
    // Starts a pour and keeps its end operation instead of animating.
    BottleController::EndOperation StartPour(int source, int target) {
        // Stays empty unless OnTransferStarted fires inside StartColorTransfer, which is why
        // PourTable asserts it before calling it.
        BottleController::EndOperation end;
        auto listener = framework::Listener<BottleController*, int, BottleController::EndOperation>(
            [&end](BottleController*, int, BottleController::EndOperation op) { end = std::move(op); });
        controllers[source]->OnTransferStarted += listener;
        controllers[source]->StartColorTransfer(controllers[target]);
        // The listener writes to the local variable end by reference, so it must be gone before
        // the return. A later pour from the same source would otherwise write to a variable that
        // no longer exists.
        controllers[source]->OnTransferStarted -= listener;
        return end;
    }
};

TEST_F(BottleControllerTest, PourTable) {
    struct Case {
        const char* name;
        std::vector<int> source, target;
        bool accepted;
        Layers sourceAfter, targetAfter;
    };
    // The number of layers moved is the smaller of the source's top run and the target's room. In
    // the first row the run is 3 and the room 4 - 2 = 2, so 2 layers move and one layer of colour
    // 2 stays behind.
    const std::vector<Case> cases = {
        {"run of 3 into room 2 moves 2", {1, 2, 2, 2}, {3, 2}, true, {1, 2, 0, 0}, {3, 2, 2, 2}},
        {"full target refuses its own colour", {1, 2}, {1, 2, 2, 2}, false, {1, 2, 0, 0}, {1, 2, 2, 2}},
        {"empty target takes any colour", {1, 3}, {}, true, {1, 0, 0, 0}, {3, 0, 0, 0}},
        {"different top colour refuses", {1}, {2}, false, {1, 0, 0, 0}, {2, 0, 0, 0}},
        {"whole run moves when there is room", {4, 4}, {4}, true, {0, 0, 0, 0}, {4, 4, 4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpBottles({c.source, c.target});
        auto* s = controllers[0];
        auto* t = controllers[1];
        EXPECT_EQ(t->CanFillBottle(s->TopColor()), c.accepted);
        // Refused rows end here without starting a pour, so their two after columns are never
        // compared.
        if (!c.accepted) continue;
        auto end = StartPour(0, 1);
        ASSERT_TRUE(end);
        EXPECT_EQ(Shown(*t), c.targetAfter) << "the target changes at pour start";
        // The lists in the table can be shorter than four entries, so the missing slots are filled
        // with 0 before the comparison.
        EXPECT_EQ(Shown(*s), (Layers{c.source.size() > 0 ? c.source[0] : 0, c.source.size() > 1 ? c.source[1] : 0,
                                     c.source.size() > 2 ? c.source[2] : 0, c.source.size() > 3 ? c.source[3] : 0}))
            << "the source keeps its layers until the end";
        end(t);
        EXPECT_EQ(Shown(*s), c.sourceAfter);
        EXPECT_FALSE(s->IsTransferring());
        EXPECT_FALSE(t->IsTransferring());
    }
}

TEST_F(BottleControllerTest, LiftedBottleVariableNotifiesAtTheDrainAndIsNeverSaved) {
    // Reset here and again at the end, so this test does not use a dispatcher left by another one
    // and leaves none behind itself.
    framework::Dispatcher::ResetForTests();
    engine::NewObject("Dispatcher")->AddComponent<framework::Dispatcher>();
    auto* selected = engine::Engine::Current().Assets().Create<BottleControllerVariable>("SelectedBottleController");
    int notified = 0;
    selected->Subscribe(framework::Listener<>([&notified] { ++notified; }));
    SetUpBottles({{1, 2}, {}});

    selected->SetValue(controllers[0]);
    EXPECT_EQ(selected->Value(), controllers[0]);
    EXPECT_EQ(notified, 0) << "never inside the setter";
    // The change was only queued by the setter; running a frame lets the dispatcher deliver it,
    // once.
    engine::Engine::Current().Loop().RunFrame();
    EXPECT_EQ(notified, 1);

    EXPECT_EQ(selected->Serialized_Save(), "");
    // The loop loads an empty text, a text that looks like a bottle name and a default-constructed
    // one. All three must give the same result, so a name is not looked up.
    for (const framework::StoredText& text : {framework::StoredText(""), framework::StoredText("Bottle0"),
                                              framework::StoredText()}) {
        // A bottle is put back before each load; otherwise the null left by the previous round
        // would make the check pass by itself.
        selected->SetValue(controllers[1]);
        selected->Serialized_Load(text);
        EXPECT_EQ(selected->Value(), nullptr) << "a load holds no bottle";
    }

    selected->SetValue(controllers[1]);
    controllers[1]->Owner()->Destroy();
    engine::Engine::Current().Loop().RunFrame();
    EXPECT_EQ(selected->Value(), nullptr) << "a destroyed bottle reads as none";
    framework::Dispatcher::ResetForTests();
}

TEST_F(BottleControllerTest, ColourToleranceIsStrictlyBelowOneHundredth) {
    SetUpBottles({{5}});
    const engine::Color top = C(5);
    auto shifted = [&](float d, bool allChannels) {
        engine::Color c = top;
        c.r += d;
        // Alpha goes down while the other channels go up, so differences in both directions are
        // covered. The commas keep all three changes under the one condition.
        if (allChannels) c.g += d, c.b += d, c.a -= d;
        return c;
    };
    // A shift of 0.009 in all four channels still matches, although it adds up to 0.036, while
    // 0.011 in red alone does not. The limit therefore applies to each channel separately and not
    // to a sum.
    EXPECT_TRUE(controllers[0]->CanFillBottle(shifted(0.009f, true)));
    EXPECT_FALSE(controllers[0]->CanFillBottle(shifted(0.011f, false)));
    EXPECT_EQ(ColorsHandler::GetColorIndex(palette, shifted(0.009f, true)), 5);
    // Index 0 is the answer when no palette colour is close enough; it is also the number used for
    // an empty slot.
    EXPECT_EQ(ColorsHandler::GetColorIndex(palette, shifted(0.011f, false)), 0);
}

TEST_F(BottleControllerTest, PourAnnouncesStartAndEndInOrderWithTheCommand) {
    SetUpBottles({{1, 2, 2}, {2}});
    std::vector<std::string> log;
    onTransferStarted->Subscribe([&] { log.push_back("shared start"); });
    onTransferCompleted->Subscribe([&] { log.push_back("shared end"); });
    Command recorded;
    controllers[0]->OnCommandCompleted += framework::Listener<const Command&>([&](const Command& c) {
        recorded = c;
        log.push_back("command");
    });
    BottleController::EndOperation end;
    controllers[0]->OnTransferStarted += framework::Listener<BottleController*, int, BottleController::EndOperation>(
        [&](BottleController* target, int amount, BottleController::EndOperation op) {
            log.push_back("animate " + std::to_string(amount) + (target == controllers[1] ? " into 1" : " ?"));
            end = std::move(op);
        });
    controllers[0]->StartColorTransfer(controllers[1]);
    // Both bottles are lifted above the resting order of 10 during the pour, and the source at 14
    // is drawn over the target at 13.
    EXPECT_EQ(controllers[0]->GetBottle()->Graphics().contentSortingOrder, 14);
    EXPECT_EQ(controllers[1]->GetBottle()->Graphics().contentSortingOrder, 13);
    // A repeated start would add a second pair of entries to the log, so the exact comparison
    // below also proves that this call did nothing.
    controllers[0]->StartColorTransfer(controllers[1]);  // already pouring: ignored
    end(controllers[1]);
    // The animation listener runs before the shared start event, and the command is handed out
    // before the shared end event, so whoever reacts to the shared end finds the command already
    // delivered. The amount is 2 because the run of two fits into a room of three.
    EXPECT_EQ(log, (std::vector<std::string>{"animate 2 into 1", "shared start", "command", "shared end"}));
    EXPECT_EQ(recorded.StartBottleController, controllers[0]);
    EXPECT_EQ(recorded.EndBottleController, controllers[1]);
    EXPECT_EQ(recorded.ColorsAmountTransferred, 2);
    EXPECT_EQ(recorded.ColorTransferred, C(2));
    EXPECT_EQ(controllers[0]->GetBottle()->Graphics().contentSortingOrder, 10);
    EXPECT_EQ(controllers[1]->GetBottle()->Graphics().contentSortingOrder, 10);
    EXPECT_EQ(controllers[0]->TopColor(), C(1));
}

// The target starts with one layer and has room for three. The first pour takes two of those slots
// at once, so the second, whose run is also two layers long, can move only 4 - 3 = 1.
TEST_F(BottleControllerTest, TwoOverlappingPoursIntoOneTarget) {
    SetUpBottles({{3, 1, 1}, {4, 1, 1}, {1}});
    auto* t = controllers[2];
    std::vector<BottleController*> filled;
    onBottleFilled->Subscribe([&](BottleController* const& c) { filled.push_back(c); });

    auto end1 = StartPour(0, 2);
    EXPECT_EQ(controllers[0]->NumberOfColorsToTransfer(), 2);
    EXPECT_TRUE(t->CanFillBottle(C(1)));
    auto end2 = StartPour(1, 2);
    EXPECT_EQ(controllers[1]->NumberOfColorsToTransfer(), 1) << "limited by the room the first pour left";
    EXPECT_EQ(Shown(*t), (Layers{1, 1, 1, 1}));
    EXPECT_EQ(t->BottlesTransferringLiquid(), 2);
    EXPECT_EQ(t->GetBottle()->Graphics().contentSortingOrder, 13) << "raised once";
    // The target already shows four equal layers here, but both pours are still open, so it must
    // not count as complete yet.
    EXPECT_FALSE(t->GetBottle()->IsBottleFilled()) << "receiving bottles are not complete";

    end1(t);
    EXPECT_EQ(t->GetBottle()->Graphics().contentSortingOrder, 13) << "still receiving";
    EXPECT_TRUE(t->IsTransferring());
    // The filled event waits for the last open pour; announcing it after the first would report a
    // bottle that is still receiving.
    EXPECT_TRUE(filled.empty());
    end2(t);
    EXPECT_EQ(t->GetBottle()->Graphics().contentSortingOrder, 10) << "lowered by the last pour";
    EXPECT_EQ(t->GetBottle()->Graphics().marginSortingOrder, 9);
    EXPECT_EQ(Shown(*controllers[0]), (Layers{3, 0, 0, 0}));
    // The second source keeps one of its two layers, the one that found no room.
    EXPECT_EQ(Shown(*controllers[1]), (Layers{4, 1, 0, 0}));
    EXPECT_EQ(filled, (std::vector<BottleController*>{t}));
    EXPECT_TRUE(t->IsFilled());
}

TEST_F(BottleControllerTest, FilledTestTable) {
    SetUpBottles({{2, 2, 2, 2}, {2, 2, 2}, {}, {1, 1, 2, 2}, {}});
    EXPECT_TRUE(controllers[0]->GetBottle()->IsBottleFilled());
    EXPECT_TRUE(controllers[0]->GetBottle()->IsBottleFull());
    EXPECT_FALSE(controllers[1]->GetBottle()->IsBottleFilled());
    // An empty bottle counts as filled, since nothing is left to sort in it, but not as full,
    // which depends on the number of layers alone. Bottle 3 below has four layers of two colours
    // and is not filled either.
    EXPECT_TRUE(controllers[2]->GetBottle()->IsBottleFilled());
    EXPECT_FALSE(controllers[2]->GetBottle()->IsBottleFull());
    EXPECT_FALSE(controllers[3]->GetBottle()->IsBottleFilled());
    EXPECT_TRUE(controllers[0]->IsFilled()) << "set up complete: recorded without an event";
    auto end = StartPour(1, 4);
    EXPECT_FALSE(controllers[4]->GetBottle()->IsBottleFilled()) << "an empty bottle receiving a pour";
    end(controllers[4]);
}

TEST_F(BottleControllerTest, InversionAndItsRevert) {
    // The third constant is called Cc because C is the helper that turns a colour number into a
    // colour.
    const int A = 1, B = 2, Cc = 3;
    SetUpBottles({{A, A, B, Cc}, {A, A}, {}});
    Command recorded;
    controllers[0]->OnCommandCompleted += framework::Listener<const Command&>([&](const Command& c) { recorded = c; });
    ASSERT_TRUE(BottleController::CanInvert(controllers[0]));
    controllers[0]->InvertColors();
    // The bottom run moves to the top and the other layers slide down in their old order. This is
    // not a mirror image, which would give Cc, B, A, A.
    EXPECT_EQ(Shown(*controllers[0]), (Layers{B, Cc, A, A}));
    EXPECT_EQ(controllers[0]->GetBottle()->BottleColors()[3], C(A));
    EXPECT_EQ(controllers[0]->TopColor(), C(A));
    EXPECT_EQ(controllers[0]->NumberOfTopColorLayers(), 2);
    EXPECT_TRUE(recorded.IsInversion());
    EXPECT_EQ(recorded.ColorsAmountTransferred, 2);
    EXPECT_EQ(recorded.ColorTransferred, C(A));
    // The argument is the size of the run that was moved: the top two layers go back to the
    // bottom. It matches the amount in the recorded command, so the command is enough to undo an
    // inversion.
    controllers[0]->RevertColorsInversion(2);
    EXPECT_EQ(Shown(*controllers[0]), (Layers{A, A, B, Cc}));
    EXPECT_EQ(controllers[0]->GetBottle()->Graphics().colorSlots[3], C(Cc));

    // With a single colour the inversion would change nothing, so it is refused.
    EXPECT_FALSE(BottleController::CanInvert(controllers[1])) << "one colour";
    EXPECT_FALSE(BottleController::CanInvert(controllers[2])) << "empty";
    EXPECT_FALSE(BottleController::CanInvert(nullptr));

    std::vector<int> numbers{A, A, B, Cc};
    // The overload for plain numbers rearranges the list in place and returns the size of the run
    // it moved, here the two A at the bottom.
    EXPECT_EQ(BottleController::InvertColors(numbers, 4), 2);
    EXPECT_EQ(numbers, (std::vector<int>{B, Cc, A, A}));
}

TEST_F(BottleControllerTest, HiddenLayersAreRevealedWhenTheyComeToTheTop) {
    LevelModel l;
    // The first four entries are what is shown, top first, with -1 for a hidden layer; the last
    // four are the real colours in the same order. Bottom first the real colours are 2, 7, 5, 3,
    // and only the 3 is visible.
    l.Bottles.push_back({{3, -1, -1, -1, 3, 5, 7, 2}});
    l.Bottles.push_back({{0, 0, 0, 0}});
    l.Bottles.push_back({{0, 0, 0, 0}});
    l.Bottles.push_back({{0, 0, 0, 7}});
    l.Bottles.push_back({{0, 0, 0, 7}});
    l.Bottles.push_back({{0, 7, 1, 1}});
    SetUpLevel(l);
    auto* h = controllers[0];
    const engine::Color hide = h->GetComponent<ColorHide>()->HidenColor();
    EXPECT_EQ(h->GetComponent<ColorHide>()->RealColors().size(), 3u);
    EXPECT_EQ(h->GetBottle()->BottleColors()[2], hide);
    EXPECT_FALSE(h->GetBottle()->IsBottleFilled());

    // The 3 leaves, so index 2 comes to the top and shows its real 5. Its remembered colour is
    // dropped, which takes the count from three to two.
    StartPour(0, 1)(controllers[1]);
    EXPECT_EQ(h->GetBottle()->BottleColors()[2], C(5));
    EXPECT_EQ(h->GetBottle()->Graphics().colorSlots[2], C(5));
    EXPECT_EQ(h->GetComponent<ColorHide>()->RealColors().size(), 2u);
    StartPour(0, 2)(controllers[2]);
    EXPECT_EQ(h->GetBottle()->BottleColors()[1], C(7));
    EXPECT_EQ(h->GetBottle()->BottleColors()[0], hide);
    // Colour 7 poured in twice (indices 2 and 3), then one layer out again.
    StartPour(3, 0)(controllers[0]);
    StartPour(4, 0)(controllers[0]);
    EXPECT_EQ(Shown(*h), (Layers{-1, 7, 7, 7}));
    // Bottle 5 already holds three layers, so only one of the three 7s fits and two stay.
    StartPour(0, 5)(controllers[5]);
    EXPECT_EQ(Shown(*h), (Layers{-1, 7, 7, 0}));
    // Index 2 once hid a 5. Now that a poured layer lies there, the old colour must not come back
    // when that layer reaches the top.
    EXPECT_EQ(h->GetBottle()->BottleColors()[2], C(7));
    EXPECT_EQ(h->GetBottle()->BottleColors()[0], hide);
    // The run of 7 out: the last hidden layer is alone and comes to the top.
    StartPour(0, 3)(controllers[3]);
    EXPECT_EQ(Shown(*h), (Layers{2, 0, 0, 0}));
    EXPECT_EQ(h->GetBottle()->BottleColors()[0], C(2));
    EXPECT_EQ(h->GetBottle()->Graphics().colorSlots[0], C(2));
    // Nothing is hidden any more, so no remembered colour may be left over for a layer poured in
    // later.
    EXPECT_TRUE(h->GetComponent<ColorHide>()->RealColors().empty());
}

// Four hidden layers move as one run, and their real colours have to travel with them.
TEST_F(BottleControllerTest, HiddenRunPouredElsewhereKeepsItsRealColours) {
    LevelModel l;
    l.Bottles.push_back({{-1, -1, -1, -1, 4, 4, 4, 4}});
    l.Bottles.push_back({{0, 0, 0, 0}});
    SetUpLevel(l);
    EXPECT_FALSE(controllers[0]->GetBottle()->IsBottleFilled()) << "four hidden layers are not complete";
    auto end = StartPour(0, 1);
    EXPECT_EQ(controllers[1]->Layers().real, (Layers{4, 4, 4, 4}));
    end(controllers[1]);
    // The layers are still hidden after landing, so the target is not complete even though all
    // four real colours are 4.
    EXPECT_FALSE(controllers[1]->GetBottle()->IsBottleFilled());
    EXPECT_EQ(controllers[0]->NumberOfColorsInBottle(), 0);
}

// The undo primitives on a bottle; each row starts from its own layers.
// Refused calls leave the bottle and its drawing as they were and log why.
TEST_F(BottleControllerTest, UndoPrimitivesKeepToTheLimits) {
    const LayerRun twoOfColour2{2, {2, 2, 0, 0}, {2, 2, 0, 0}};
    // The run claims two layers, but its lowest shown slot is 0. Adding it would put a layer above
    // an empty slot, so it must be refused as a whole.
    const LayerRun withAHole{2, {0, 2, 0, 0}, {2, 2, 0, 0}};
    const std::string tooMany = ": You can't add more colors than the maximum number.";
    const std::string tooFew = ": You are trying to remove more colors than the bottle already has.";
    struct Case {
        const char* name;
        std::vector<int> start;  // bottom first
        std::function<void(BottleController&)> change;
        Layers after;
        int topRun;
        std::vector<std::string> log;
    };
    // The refused rows go just past a limit: 3 + 2 layers exceed four, and four cannot be taken
    // from three. The two accepted rows stay within it, one filling the bottle exactly with 3 + 1.
    const std::vector<Case> cases = {
        {"two layers of a colour onto three", {1, 2, 2}, [&](BottleController& b) { b.Add(2, C(2)); },
         {1, 2, 2, 0}, 2, {tooMany}},
        {"two layers with their real colours onto three", {1, 2, 2}, [&](BottleController& b) { b.Add(twoOfColour2); },
         {1, 2, 2, 0}, 2, {tooMany}},
        {"four layers off three", {1, 2, 2}, [](BottleController& b) { b.Clear(4); }, {1, 2, 2, 0}, 2, {tooFew}},
        {"a run with an empty slot in it", {1}, [&](BottleController& b) { b.Add(withAHole); }, {1, 0, 0, 0}, 1,
         {": Cannot add 2 layers."}},
        {"one layer onto three", {1, 2, 2}, [&](BottleController& b) { b.Add(1, C(2)); }, {1, 2, 2, 2}, 3, {}},
        {"three layers off four", {1, 2, 2, 2}, [](BottleController& b) { b.Clear(3); }, {1, 0, 0, 0}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpBottles({c.start});
        BottleController& b = *controllers[0];
        // Capturing starts after the set-up, so the log holds only what the change itself writes.
        // For the accepted rows it must stay empty.
        framework::testing::LogCapture log;
        c.change(b);
        EXPECT_EQ(Shown(b), c.after);
        EXPECT_EQ(log.crash, c.log);
        EXPECT_EQ(b.NumberOfTopColorLayers(), c.topRun);
        const int count = LayerCount(b.Layers());
        // The bottle's own count is compared with one worked out afresh from its layers, so the
        // two cannot drift apart unnoticed.
        EXPECT_EQ(b.CurrentColorsInBottle(), count);
        // Each slot above the layer count must be drawn clear; a colour left there after Clear
        // would still be seen.
        for (int i = 0; i < kMaxColorsInBottle; ++i)
            EXPECT_EQ(b.GetBottle()->Graphics().colorSlots[i], i < count ? C(c.after[i]) : Bottle::kClearColor)
                << "slot " << i;
    }
}

// Undo of a pour the way the undo stack makes it: the target loses the moved
// layers, the source takes them back. With the layers themselves (recorded in
// the command, or read off the target's top) a hidden run returns hidden with
// its true colours in its old order; a layer the pour revealed stays revealed.
TEST_F(BottleControllerTest, UndoOfAPourRestoresTheLayersWithTheirRealColours) {
    struct Case {
        const char* name;
        std::vector<int> sourceEntries;  // level data, top first; hidden with real colours
        bool fromTarget;                 // layers read off the target instead of the command
        LayerRun moved;                  // as they lay in the source, bottom first
        BottleLayers targetAfterPour;
        BottleLayers afterUndo;
        int topRunAfterUndo;
    };
    // The level lists the real colours top first as 4, 5, 6, 7, so bottom first in the source they
    // are 7, 6, 5, 4. The top layer is poured first and lands lowest, which turns the order round
    // in the target.
    const LayerRun hiddenRun{4, {-1, -1, -1, -1}, {7, 6, 5, 4}};
    const BottleLayers hiddenRunPoured{{-1, -1, -1, -1}, {4, 5, 6, 7}};
    const BottleLayers allHidden{{-1, -1, -1, -1}, {7, 6, 5, 4}};
    const std::vector<Case> cases = {
        {"a hidden run of four distinct real colours", {-1, -1, -1, -1, 4, 5, 6, 7}, false, hiddenRun,
         hiddenRunPoured, allHidden, 4},
        {"the same, layers read off the target", {-1, -1, -1, -1, 4, 5, 6, 7}, true, hiddenRun, hiddenRunPoured,
         allHidden, 4},
        {"a shown layer over hidden ones: the revealed layer stays revealed", {3, -1, -1, -1, 3, 5, 7, 2}, false,
         {1, {3, 0, 0, 0}, {3, 0, 0, 0}}, {{3, 0, 0, 0}, {3, 0, 0, 0}}, {{-1, -1, 5, 3}, {2, 7, 5, 3}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelModel l;
        l.Bottles.push_back({c.sourceEntries});
        l.Bottles.push_back({{0, 0, 0, 0}});
        SetUpLevel(l);
        BottleController* source = controllers[0];
        BottleController* target = controllers[1];

        std::vector<Command> recorded;
        auto record = framework::Listener<const Command&>([&](const Command& cmd) { recorded.push_back(cmd); });
        source->OnCommandCompleted += record;
        StartPour(0, 1)(target);
        // The listener goes before the second pour below, which would otherwise append to recorded
        // while cmd still refers to an element of it.
        source->OnCommandCompleted -= record;
        ASSERT_EQ(recorded.size(), 1u);
        const Command& cmd = recorded[0];
        EXPECT_EQ(cmd.ColorsAmountTransferred, c.moved.count);
        EXPECT_EQ(cmd.LayersTransferred, c.moved);
        EXPECT_EQ(target->Layers(), c.targetAfterPour);
        // Reading the run off the target has to turn it round again, so that it comes out as it
        // lay in the source.
        EXPECT_EQ(LayersPouredInto(target->Layers(), c.moved.count), c.moved);

        // The layers must be read before Clear, which removes them from the target.
        const LayerRun moved = c.fromTarget ? LayersPouredInto(target->Layers(), cmd.ColorsAmountTransferred)
                                            : cmd.LayersTransferred;
        target->Clear(cmd.ColorsAmountTransferred);
        source->Add(moved);
        EXPECT_EQ(source->Layers(), c.afterUndo);
        EXPECT_EQ(target->NumberOfColorsInBottle(), 0);
        EXPECT_EQ(source->CurrentColorsInBottle(), LayerCount(c.afterUndo));
        // Hidden layers count as one run whatever their real colours are, hence 4 in the first two
        // rows. In the third row the 3 lies on the revealed 5, so the top run is 1.
        EXPECT_EQ(source->NumberOfTopColorLayers(), c.topRunAfterUndo);

        // Poured again, the run lands as it did the first time.
        StartPour(0, 1)(target);
        EXPECT_EQ(target->Layers(), c.targetAfterPour);
    }
}

TEST_F(BottleControllerTest, GraphicsReachTheWiredSpriteRenderers) {
    auto* object = engine::NewObject("Drawn");
    // The object stays inactive until its renderers are wired, so the bottle is not activated with
    // its references unset.
    object->SetActive(false);
    auto* liquid = object->AddComponent<engine::SpriteRenderer>();
    auto* glass = object->AddComponent<engine::SpriteRenderer>();
    liquid->sortingOrder = 20;
    glass->sortingOrder = 21;
    auto* bottle = object->AddComponent<Bottle>();
    bottle->bottleRenderer = liquid;
    bottle->bottleMarginRenderer = glass;
    auto* c = object->AddComponent<BottleController>();
    object->SetActive(true);
    LevelModel l;
    l.Bottles.push_back(Entries({2, 5}));
    c->Initialize(l, palette, 0, true);
    engine::Engine::Current().Loop().RunFrame();
    // The shader properties are numbered from 1, so the second layer, index 1 of the slots, is
    // written to _Color2. _Color3 belongs to the first empty slot and must be clear.
    EXPECT_EQ(liquid->Properties().GetColor("_Color2"), C(5));
    EXPECT_EQ(liquid->Properties().GetColor("_Color3"), Bottle::kClearColor);
    EXPECT_FLOAT_EQ(liquid->Properties().GetFloat("_FillAmount"), 0.5f);
    // The bottle takes its resting order from the wired renderer. The 20 given above must survive
    // the set-up and not be replaced by the 10 seen in the other tests.
    EXPECT_EQ(liquid->sortingOrder, 20);
    EXPECT_EQ(bottle->DefaultSpriteOrder(), 20);
}

TEST_F(BottleControllerTest, UnreadableLevelBottleIsSetUpEmpty) {
    // Capturing starts before the set-up because the message is written while the level is read.
    framework::testing::LogCapture log;
    LevelModel l;
    l.Bottles.push_back({{1, 0, 2, 2}});  // a layer floating above an empty slot
    SetUpLevel(l);
    // The two layers of colour 2 at the bottom would be valid by themselves, but the bottle is
    // dropped as a whole and not repaired.
    EXPECT_EQ(controllers[0]->NumberOfColorsInBottle(), 0);
    EXPECT_EQ(log.crash, (std::vector<std::string>{
                             ": Bottle 0 of the level is unreadable (a layer above an empty slot); it is set up empty."}));
}

}  // namespace
}  // namespace gameplay::testing
