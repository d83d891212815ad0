/*
 * Gives tests a whole simulated board made in code, with helpers that let time pass and find rows.
 * SetUp clears what tests share, then BuildBoard assembles an inactive tree, wires it and wakes
 * it. ShowWithPlayerAt then fills the store and opens the board, after which Frames or Seconds
 * move the animations on before rows are inspected. Tweens, routines, the sprite cache and the
 * sprite catalogue outlive a single board, so TearDown clears up after itself too.
 */
#pragma once
// A small simulated board on the headless engine, built as the game's scene
// builds it: a list of `kRows` pooled rows (rank icons for places 1 to 3 and
// a general one holding the rank text, name, score, background, avatar,
// flag and its frame), the pinned player row with its animator, three
// top-player displays, and the row animation's copy row, particles and
// events. Flag sprite "flag_DE" exists; every other flag does not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LeaderboardFixture.h"
#include "engine/animation/TweenManager.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/gui/ScrollRect.h"
#include "engine/render/SpriteCatalog.h"
#include "leaderboards/simulated/FakeLeaderboardAnimatorHelper.h"
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayerAnimator.h"
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayerRow.h"
#include "leaderboards/simulated/FakeLeaderboardRow.h"
#include "leaderboards/simulated/FakeLeaderboardScroll.h"
#include "leaderboards/simulated/FakeUiLeaderboard.h"
#include "leaderboards/simulated/FakeUserDisplayer.h"
#include "leaderboards/simulated/LeaderboardSprites.h"
#include "leaderboards/simulated/ParticlesEffect.h"

namespace leaderboards::testing {

// One more than the nine rows that fit the viewport: a list scrolled by half a row shows parts of
// ten.
inline constexpr int kRows = 10;
inline constexpr float kRowHeight = 100.f;
inline const std::vector<std::string> kFrameSprites = {"frame_first", "frame_second", "frame_rest"};

// Both anchors are the same point, so the size passed in is the real size and does not stretch
// with the parent. The pivot in the middle places the object by its centre. Callers reach the new
// object through Owner().
inline engine::RectTransform* Rect(engine::SceneObject* parent, const std::string& name, engine::Vec2 size,
                                   engine::Vec2 anchor = {0.5f, 0.5f}) {
    engine::SceneObject* o = engine::NewObject(name, parent);
    auto* r = o->AddComponent<engine::RectTransform>();
    r->Set(anchor, anchor, {0.5f, 0.5f}, {0.f, 0.f}, size);
    return r;
}
inline engine::Text* MakeText(engine::SceneObject* parent, const std::string& name, float width) {
    auto* t = Rect(parent, name, {width, 40.f})->Owner()->AddComponent<engine::Text>();
    // With the font size fixed, whether a given text fits depends on the width argument alone.
    t->fontSize = 10.f;
    return t;
}
inline engine::Image* MakeImage(engine::SceneObject* parent, const std::string& name, const std::string& sprite) {
    auto* i = Rect(parent, name, {40.f, 40.f})->Owner()->AddComponent<engine::Image>();
    i->sprite = sprite;
    return i;
}

// lowerRank points to the text inside the last icon, so it is valid only as long as that icon
// exists.
struct Icons {
    std::vector<engine::Handle<engine::SceneObject>> icons;
    engine::Text* lowerRank = nullptr;
};
inline Icons MakeIcons(engine::SceneObject* parent) {
    Icons out;
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* icon = MakeImage(parent, "Icon" + std::to_string(i), "icon")->Owner();
        engine::Text* t = MakeText(icon, "Text", 40.f);
        t->text = std::to_string(i + 1);
        // Only the general icon, index 3, starts active. A row that shows place 1 therefore has to
        // switch one icon off and another on.
        icon->SetActive(i == 3);
        out.icons.emplace_back(icon);
        if (i == 3) out.lowerRank = t;
    }
    return out;
}

class BoardFixture : public LeaderboardFixture {
protected:
    void SetUp() override {
        // The base comes first, since the store and the assets made below depend on it.
        LeaderboardFixture::SetUp();
        // Tweens and routines left running by an earlier test could act on objects that are gone,
        // so both are cleared before anything new is built.
        engine::TweenManager::Main().KillAll(false);
        engine::RoutineScheduler::Main().Clear();
        LeaderboardSprites::ClearCache();
        // Registered after the cache is cleared and before the board exists, so no lookup made
        // earlier can hide the sprite from the rows.
        engine::SpriteCatalog::Main().Register("flag_DE", {});
        levelEnd = Make<framework::BoolVariable>("IsLevelEnd");
        BuildBoard();
    }
    // Shared state is cleared before the base tears down, while the objects that tweens and
    // routines refer to still exist.
    void TearDown() override {
        engine::SpriteCatalog::Main().Unregister("flag_DE");
        LeaderboardSprites::ClearCache();
        engine::TweenManager::Main().KillAll(false);
        engine::RoutineScheduler::Main().Clear();
        LeaderboardFixture::TearDown();
    }

    static void Frames(int count) { engine::Engine::Current().Loop().RunFrames(count); }
    // Counts 60 frames to the second, rounds to the nearest and adds one so that the wait ends
    // past the given time: 0.5 s gives 30 + 1 = 31 frames.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5) + 1); }

    // Makes both the pooled rows and the animation's copy row, so the two have the same parts. The
    // row hangs from its parent's top edge, so places further down have lower y values.
    engine::SceneObject* MakeRow(engine::SceneObject* parent) {
        engine::RectTransform* r = Rect(parent, "Row", {900.f, kRowHeight}, {0.5f, 1.f});
        engine::SceneObject* o = r->Owner();
        auto* back = o->AddComponent<engine::Image>();
        back->sprite = "row_back";
        auto* row = o->AddComponent<FakeLeaderboardRow>();
        Icons icons = MakeIcons(o);
        row->rankIcons = icons.icons;
        row->lowerRankText = icons.lowerRank;
        row->playerName = MakeText(o, "Name", 60.f);
        row->score = MakeText(o, "Score", 100.f);
        row->background = back;
        row->avatar = MakeImage(o, "Avatar", "row_avatar");
        row->flagHolder = MakeImage(o, "FlagHolder", "frame_rest");
        // The flag is a child of its frame and the code text a child of the flag, so switching off
        // the frame hides all three.
        row->flag = MakeImage(row->flagHolder->Owner(), "Flag", "flag_default");
        row->flagCode = MakeText(row->flag->Owner(), "Code", 40.f);
        row->flagHolderSprites = kFrameSprites;
        row->defaultFlag = "flag_default";
        row->highlightBackground = "row_highlight";
        row->leaderboardCaching = store;
        // All rows share this one variable, so a test changes the setting for the whole list at
        // once.
        row->isLevelEndLeaderboard = levelEnd;
        return o;
    }

    void BuildBoard() {
        // Built inactive and woken wired, as the game's scene builder does it.
        root = engine::NewObject("Board");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 2000});
        board = root->AddComponent<FakeUiLeaderboard>();
        // The viewport holds exactly kRows - 1 rows, so the recycler pools kRows.
        view = Rect(root, "View", {900.f, kRowHeight * (kRows - 1)});
        content = Rect(view->Owner(), "Content", {0.f, 0.f}, {0.5f, 1.f});
        // Replaces the anchors given on creation: the content now spans the viewport's width and
        // is fixed to its top edge. With the pivot at the top as well, added height extends
        // downwards.
        content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto* scrollRect = view->Owner()->AddComponent<engine::ScrollRect>();
        scrollRect->content = content;
        scrollRect->viewport = view;
        scrollRect->horizontal = false;
        scroll = view->Owner()->AddComponent<FakeLeaderboardScroll>();
        // The scroll makes its rows through this function, so the fixture holds no pointers to
        // them and finds them through Rows().
        scroll->scrollElementTemplate = [this](engine::SceneObject* parent) { return MakeRow(parent); };
        // A quarter of the pool: the pooled rows then cover the viewport from the top.
        scroll->endSpacing = kRowHeight * kRows * 0.25f;

        engine::SceneObject* pinnedObject = Rect(root, "Pinned", {900.f, kRowHeight})->Owner();
        pinned = pinnedObject->AddComponent<FakeLeaderboardCurrentPlayerRow>();
        Icons icons = MakeIcons(pinnedObject);
        pinned->rankIcons = icons.icons;
        pinned->lowerRankText = icons.lowerRank;
        pinned->playerName = MakeText(pinnedObject, "Name", 60.f);
        pinned->score = MakeText(pinnedObject, "Score", 100.f);
        pinned->flagHolder = MakeImage(pinnedObject, "FlagHolder", "frame_rest");
        // Here the flag is a sibling of its frame, not a child as in MakeRow, so each has to be
        // shown or hidden by itself.
        pinned->flag = MakeImage(pinnedObject, "Flag", "flag_default");
        pinned->flagHoldersSprites = kFrameSprites;
        pinned->leaderboardCaching = store;
        pinnedAnimator = pinnedObject->AddComponent<FakeLeaderboardCurrentPlayerAnimator>();
        pinnedAnimator->currentPlayerRow = pinned;
        pinnedAnimator->scoreText = pinned->score;
        // The row animation's helper is given this same event further down. With two separate
        // events the pinned row and the helper would not be connected.
        pinnedAnimator->onPositionChanged = Make<framework::FakePositionChangedEvent>("OnPositionChanged");

        // One event serves the three displays and the helper, so a single raise reaches everything
        // subscribed to it.
        onLeadersUpdate = Make<framework::SimpleEvent>("OnLeadersUpdate");
        for (int r = 0; r < 3; ++r) {
            engine::SceneObject* o = Rect(root, "Top" + std::to_string(r), {60.f, 60.f})->Owner();
            auto* d = o->AddComponent<FakeUserDisplayer>();
            // These ranks count from 0, so the displays hold 0, 1 and 2, whereas RowShowing takes
            // ranks from 1.
            d->rank = r;
            d->usernameText = MakeText(o, "Name", 60.f);
            d->flagIcon = MakeImage(o, "Flag", "flag_default");
            d->onLeadersUpdate = onLeadersUpdate;
            d->leaderboard = board;
            displayers.push_back(d);
        }
        board->leaderboardCaching = store;
        board->leaderboardScroll = scroll;
        board->leaderboardCurrentPlayer = pinned;
        for (auto* d : displayers) board->userDisplayer.emplace_back(d);
        board->content = content;
        // Not a row of the list, just a rectangle with the size used in MakeRow. The two sizes
        // must be changed together.
        board->fakeLeaderboardRow = Rect(root, "RowMeasure", {900.f, kRowHeight});
        board->leaderboardState = Make<framework::IntVariable>("BoardState");

        // The row animation's parts.
        engine::SceneObject* copyHolder = Rect(root, "CopyHolder", {900.f, kRowHeight * (kRows - 1)})->Owner();
        copyRow = MakeRow(copyHolder)->GetComponent<FakeLeaderboardRow>();
        // The copy stays hidden until the animation needs it. It lies outside the scroll, so
        // Rows() does not contain it.
        copyRow->Owner()->SetActive(false);
        climb = engine::NewObject("Climb", root)->AddComponent<engine::ParticleSystem>();
        // Neither particle system may play by itself when the board wakes; otherwise a test could
        // not tell that the animation had started it.
        climb->main.playOnAwake = false;
        punch = engine::NewObject("Punch", root)->AddComponent<engine::ParticleSystem>();
        punch->main.playOnAwake = false;
        particles = root->AddComponent<ParticlesEffect>();
        particles->particles = {climb};
        helper = root->AddComponent<FakeLeaderboardAnimatorHelper>();
        helper->copyBackground = MakeImage(root, "CopyBackground", "row_highlight");
        helper->playerList = view;
        helper->currentPlayerRow = pinnedObject->GetComponent<engine::RectTransform>();
        helper->content = content;
        helper->copy = copyRow;
        helper->onPositionChanged = pinnedAnimator->onPositionChanged;
        helper->fakeLeaderboardCurrentPlayerAnimator = pinnedAnimator;
        helper->leaderboardCaching = store;
        helper->particlesEffect = particles;
        helper->leaderboardScroll = scroll;
        helper->punchEffect = punch;
        helper->onScaleItems = Make<framework::SimpleEvent>("OnScaleItems");
        helper->onUnscaleItems = Make<framework::SimpleEvent>("OnUnscaleItems");
        helper->onLeadersUpdate = onLeadersUpdate;
        // Placed on an object of its own, outside the board, so it is there before the board wakes
        // and does not depend on the board being active.
        engine::NewObject("Dispatcher")->AddComponent<framework::Dispatcher>();
        // Has to stay after the last assignment: components woken earlier would meet null
        // references.
        root->SetActive(true);
        // One frame lets the components start before the test's first step.
        Frames(1);
    }

    // Builds the store around position s, puts the player at 0-based
    // `rank`, snapshots and shows the board as a level-end opening would.
    void ShowWithPlayerAt(int s, int rank) {
        // The order matters: Build creates the entries, the rank then moves the player among them,
        // and CopyData takes its snapshot last. Copied any earlier, the snapshot would still have
        // the player at the old place.
        Build(s);
        controller->SetCurrentUserRank(rank);
        store->CopyData();
        // Cleared before Initialize, because the board is meant to open on the snapshot just
        // taken.
        board->shouldRefresh = false;
        board->Initialize();
        Frames(2);
        // A failure here ends only this helper; the calling test goes on.
        ASSERT_EQ(board->State(), FakeUiLeaderboard::LeaderboardState::Players);
    }

    // Refers to the scroll's own deque, whose order and contents can change as rows are recycled.
    // To compare before and after a scroll, copy it first.
    const std::deque<FakeLeaderboardRow*>& Rows() const { return scroll->Elements(); }
    // The pooled row displaying 1-based `rank`, or null.
    FakeLeaderboardRow* RowShowing(int rank) const {
        // Positions count from 0, so rank 1 matches position 0. Null is a normal answer for a rank
        // outside the pool: ten rows showing ranks 1 to 10 have none for rank 50.
        for (FakeLeaderboardRow* row : Rows())
            if (row->DisplayedPosition() + 1 == rank) return row;
        return nullptr;
    }
    static float Y(FakeLeaderboardRow* row) { return row->GetComponent<engine::RectTransform>()->AnchoredPosition().y; }

    // These pointers are filled anew for each test by SetUp and BuildBoard. The fixture does not
    // own what they point to, so they must not be used once TearDown has run.
    framework::BoolVariable* levelEnd = nullptr;
    engine::SceneObject* root = nullptr;
    FakeUiLeaderboard* board = nullptr;
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    FakeLeaderboardScroll* scroll = nullptr;
    FakeLeaderboardCurrentPlayerRow* pinned = nullptr;
    FakeLeaderboardCurrentPlayerAnimator* pinnedAnimator = nullptr;
    // Filled in rank order, so the index of a display equals its rank.
    std::vector<FakeUserDisplayer*> displayers;
    framework::SimpleEvent* onLeadersUpdate = nullptr;
    FakeLeaderboardRow* copyRow = nullptr;
    engine::ParticleSystem* climb = nullptr;
    engine::ParticleSystem* punch = nullptr;
    ParticlesEffect* particles = nullptr;
    FakeLeaderboardAnimatorHelper* helper = nullptr;
};

}  // namespace leaderboards::testing
