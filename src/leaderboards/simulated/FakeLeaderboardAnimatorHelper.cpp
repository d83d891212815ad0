/*
 * Carries the list's rows and the floating copy through the player's change of rank. A caller
 * first prepares the copy, then scales it up, then retracts it with the old and new entries. The
 * retraction reads the ranks, may move the copy in a coroutine, reorders the rows, scales the copy
 * back and finishes. These steps are chained by tween completions and callbacks, while data_ holds
 * what they share: the row list, the landing row and the copy's rect.
 */
#include "leaderboards/simulated/FakeLeaderboardAnimatorHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/WorldTransform.h"
#include "framework/runtime/Log.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayerAnimator.h"
#include "leaderboards/simulated/FakeLeaderboardRow.h"
#include "leaderboards/simulated/FakeLeaderboardScroll.h"
#include "leaderboards/simulated/GraphicProperties.h"
#include "leaderboards/simulated/ParticlesEffect.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(FakeLeaderboardAnimatorHelper);

namespace {

engine::RectTransform* RectOf(FakeLeaderboardRow* row) {
    return row ? row->GetComponent<engine::RectTransform>() : nullptr;
}
// Larger y is higher on the list. The row must be non-null and carry a RectTransform, since
// neither is tested here.
float Y(FakeLeaderboardRow* row) { return RectOf(row)->AnchoredPosition().y; }

// The first image of a row: its own, else the first below it.
engine::Image* FirstImage(FakeLeaderboardRow& row) {
    if (auto* own = row.GetComponent<engine::Image>()) return own;
    return row.Owner()->GetComponentInChildren<engine::Image>(true);
}

}  // namespace

void FakeLeaderboardAnimatorHelper::Awake() {
    if (FakeLeaderboardRow* c = copy.Get()) data_.copyRectTransform = RectOf(c);
}

void FakeLeaderboardAnimatorHelper::Run(engine::Routine routine) {
    engine::RoutineScheduler::Main().Start(std::move(routine), {}, engine::Handle<engine::Object>(this));
}

// The children of content are scanned once, and a row inactive at that moment stays out of the
// list for good. The result is one shared buffer that every call clears and refills, so a caller
// that changes the list while using it takes a copy first, as ReorderIndexes does.
const std::vector<FakeLeaderboardRow*>& FakeLeaderboardAnimatorHelper::Rows() {
    if (!data_.rowsFound && content.Get()) {
        data_.rowsFound = true;
        for (engine::SceneObject* child : content->Owner()->Children())
            if (FakeLeaderboardRow* row = child->GetComponent<FakeLeaderboardRow>(); row && child->ActiveInHierarchy())
                data_.rows.emplace_back(row);
    }
    // Rebuilt from the handles on each call, so a row destroyed since the scan drops out here.
    data_.rowPointers.clear();
    for (const auto& h : data_.rows)
        if (FakeLeaderboardRow* row = h.Get()) data_.rowPointers.push_back(row);
    return data_.rowPointers;
}

engine::Text* FakeLeaderboardAnimatorHelper::GetActiveRankingText(const FakeLeaderboardRow& row) {
    return FakeLeaderboardCurrentPlayerAnimator::GetActiveRankingText(row.RankIcons());
}

int FakeLeaderboardAnimatorHelper::DisplayedRank(const FakeLeaderboardRow& row) {
    const std::string& text = GetActiveRankingText(row)->text;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be one integer that fits an int: "12" gives 12, while "12th", " 12"
    // and an empty text throw.
    if (ec != std::errc() || p != end || text.empty()) throw std::runtime_error(kTextNotFound);
    return value;
}

// Compares as numbers, so "9" against "10" gives -1 where a comparison of the texts would put "10"
// first. Throws if either text is not a whole integer.
int FakeLeaderboardAnimatorHelper::CompareString(const std::string& a, const std::string& b) {
    const auto parse = [](const std::string& s) {
        int v = 0;
        const char* end = s.data() + s.size();
        auto [p, ec] = std::from_chars(s.data(), end, v);
        if (ec != std::errc() || p != end || s.empty()) throw std::runtime_error(kTextNotFound);
        return v;
    };
    const int x = parse(a), y = parse(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Entry ranks count from 0 and displayed ranks from 1, so an entry of rank 4 matches the row
// showing "5". The first match in list order wins. An unreadable row ahead of the match throws and
// is not skipped.
FakeLeaderboardRow* FakeLeaderboardAnimatorHelper::FindRow(const FakeUserData& entry) {
    for (FakeLeaderboardRow* row : Rows())
        if (DisplayedRank(*row) == entry.rank + 1) return row;
    return nullptr;
}

bool FakeLeaderboardAnimatorHelper::ContainsUserPosition(const FakeUserData& entry) { return FindRow(entry) != nullptr; }

engine::Vec2 FakeLeaderboardAnimatorHelper::FindUserEntryPosition(const FakeUserData& entry) {
    FakeLeaderboardRow* row = FindRow(entry);
    // A missing row gives the same value as a row at the world origin; ContainsUserPosition tells
    // the two apart.
    if (!row) return {0.f, 0.f};
    const engine::Vec3 p = engine::WorldTransform::Position(*row->Owner());
    return {p.x, p.y};
}

void FakeLeaderboardAnimatorHelper::ToggleRowFaders(float alpha) {
    for (FakeLeaderboardRow* row : Rows())
        for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{row->LowerRankText(), row->Avatar(), row->Flag(),
                                                                          row->PlayerName(), row->Score()})
            if (g) g->SetAlpha(alpha);
}

// Leaves just the last icon of each row active: with four icons that is i = 3, where i + 1 equals
// the size. Ranks are read from the active icon, so this also decides which text DisplayedRank
// sees.
void FakeLeaderboardAnimatorHelper::SetDefaultRankIcons() {
    for (FakeLeaderboardRow* row : Rows()) {
        const auto& icons = row->RankIcons();
        for (std::size_t i = 0; i < icons.size(); ++i)
            if (engine::SceneObject* icon = icons[i].Get()) icon->SetActive(i + 1 == icons.size());
    }
}

// Switching on borrows the copy's sprite. Switching off, or switching on while copyBackground is
// unset, clears the override, and does so only when the image found is the row's own background.
void FakeLeaderboardAnimatorHelper::HighlightRow(FakeLeaderboardRow& row, bool on) {
    engine::Image* image = FirstImage(row);
    if (!image) return;
    if (on && copyBackground.Get()) image->sprite = copyBackground->sprite;
    else if (image == row.Background()) row.ClearBackgroundOverride();
}

void FakeLeaderboardAnimatorHelper::ToggleHighlight(bool isActive) {
    for (FakeLeaderboardRow* row : Rows()) HighlightRow(*row, isActive);
}

// Goes through all rows, not just the player's, so that a highlight left from an earlier showing
// is removed. Every row must display a readable rank by now, because DisplayedRank throws out of
// here.
void FakeLeaderboardAnimatorHelper::InitializeCopyTemplate(const FakeUserData& entry) {
    FakeLeaderboardRow* landing = nullptr;
    for (FakeLeaderboardRow* row : Rows()) {
        const bool mine = DisplayedRank(*row) == entry.rank + 1;
        HighlightRow(*row, mine);
        if (mine && !landing) landing = row;
    }
    if (FakeLeaderboardCurrentPlayerAnimator* pinned = fakeLeaderboardCurrentPlayerAnimator.Get())
        pinned->InstantUpdateData(entry);
    // The effect rides on the player's row during the showing; FinishSettling hands it back to
    // playerList.
    if (engine::ParticleSystem* punch = punchEffect.Get(); punch && currentPlayerRow.Get())
        engine::WorldTransform::SetParentKeepWorld(*punch->Owner(), currentPlayerRow->Owner());
    FakeLeaderboardRow* c = copy.Get();
    if (!c) return;
    c->Owner()->SetActive(true);
    // With no matching row the copy is still shown and filled, at the position it already had.
    if (landing) {
        const engine::Vec3 at = engine::WorldTransform::Position(*landing->Owner());
        engine::WorldTransform::SetPosition(*c->Owner(), {at.x, at.y, 0.f});
    }
    c->UpdateUIElements(entry);
}

// The callback always gets its turn: on completion of the tween, or immediately when there is no
// copy or no active tween. In the immediate case it runs before onScaleItems is raised.
void FakeLeaderboardAnimatorHelper::ScaleTemplate(float scale, Callback callback, ScaleEase ease) {
    FakeLeaderboardRow* c = copy.Get();
    engine::TweenHandle tween = c ? ScaleUniform(c->Owner(), scale, EXPANSION_DURATION, ease) : engine::TweenHandle{};
    if (callback) {
        if (tween.IsActive()) tween.OnComplete(std::move(callback));
        else callback();
    }
    if (onScaleItems) onScaleItems->Invoke();
}

void FakeLeaderboardAnimatorHelper::DoExtractionAnimation(Callback callback) {
    ScaleTemplate(EXPANDED_SCALE, std::move(callback), ScaleEase::Linear);
}

void FakeLeaderboardAnimatorHelper::DoRetractionAnimation(const FakeUserData& oldEntry, const FakeUserData& newEntry,
                                                          Callback callback) {
    const int rows = static_cast<int>(Rows().size());
    // Ranks below this bound count as the top of the list. With 9 rows it is floor(4.5) - 1 = 3,
    // so ranks 0 to 2 qualify.
    const int half = static_cast<int>(std::floor(rows * 0.5)) - 1;
    // Covers a copy that was assigned after Awake ran.
    if (!data_.copyRectTransform.Get() && copy.Get()) data_.copyRectTransform = RectOf(copy.Get());
    try {
        // Every row's rank is read on the way; one that cannot be read would
        // stop the settling half-way.
        for (FakeLeaderboardRow* row : Rows()) (void)DisplayedRank(*row);
        if (!FindRow(newEntry)) {
            CompleteAtOnce("no row shows the landing rank " + std::to_string(newEntry.rank + 1), std::move(callback));
            return;
        }
    } catch (const std::exception& e) {
        CompleteAtOnce(e.what(), std::move(callback));
        return;
    }
    // Only a drop out of the top or a climb into it moves the copy first. With a bound of 3, going
    // from rank 1 to 6 is reversed, 8 to 2 goes to the top, and 8 to 5 goes straight to
    // RetractHolder.
    const bool isReversed = oldEntry.rank < newEntry.rank && oldEntry.rank < half;
    const bool toTop = newEntry.rank < oldEntry.rank && newEntry.rank < half;
    if (isReversed || toTop) {
        // The move ends frames later, so the continuation holds a handle and its own copies of the
        // entries. If the helper is gone by then, the chain stops and the callback is not called.
        engine::Handle<FakeLeaderboardAnimatorHelper> self(this);
        Callback then = [self, oldEntry, newEntry, callback] {
            if (auto* h = self.Get()) h->RetractHolder(oldEntry, newEntry, callback);
        };
        Run(StartHolderAnimation(newEntry, isReversed, std::move(then)));
    } else {
        RetractHolder(oldEntry, newEntry, std::move(callback));
    }
}

// The entry and callback are taken by value because the coroutine goes on after its caller has
// returned; references would dangle at the first suspension.
engine::Routine FakeLeaderboardAnimatorHelper::StartHolderAnimation(FakeUserData newEntry, bool isReversed,
                                                                    Callback callback) {
    co_await engine::NextFrame();
    FakeLeaderboardRow* landing = FindRow(newEntry);
    engine::RectTransform* copyRect = data_.copyRectTransform.Get();
    // Without a row or a rect there is nothing to move, but the continuation still runs so that
    // the settling goes on.
    if (!landing || !copyRect) {
        if (callback) callback();
        co_return;
    }
    // Set before the move so that NewRow() answers while the copy travels. ReorderElements looks
    // the row up again afterwards.
    data_.newRow = landing;
    data_.newRowRect = RectOf(landing);
    float target = RectOf(landing)->AnchoredPosition().y;
    // Adds the list's scroll offset for a drop: a row at y -300 in content standing at 120 gives a
    // target of -180. The copy keeps its x.
    if (isReversed && content.Get()) target += content->AnchoredPosition().y;
    const engine::Vec2 from = copyRect->AnchoredPosition();
    engine::TweenHandle move = engine::AnchorPosTo(AnchoredPosition(copyRect), {from.x, target},
                                                   EXTENDED_ANIMATION_DURATION, copyRect->Owner());
    // The holder's move ends the travel, also when it is cut short.
    while (move.IsActive()) co_await engine::NextFrame();
    if (callback) callback();
}

void FakeLeaderboardAnimatorHelper::RetractHolder(const FakeUserData& oldEntry, const FakeUserData& newEntry,
                                                  Callback callback) {
    try {
        // Has to come first: it sets the landing row that the punch effect is placed on below and
        // that SetNewValue waits for.
        ReorderElements(newEntry);
    } catch (const std::exception& e) {
        CompleteAtOnce(e.what(), std::move(callback));
        return;
    }
    FakeLeaderboardRow* c = copy.Get();
    if (c) c->UpdateUIElements(newEntry);
    data_.raised = newEntry;
    if (onPositionChanged) onPositionChanged->Invoke(&data_.raised);
    if (engine::ParticleSystem* punch = punchEffect.Get()) {
        if (FakeLeaderboardRow* landing = data_.newRow.Get())
            engine::WorldTransform::SetPosition(*punch->Owner(), engine::WorldTransform::Position(*landing->Owner()));
        punch->Play();
    }
    if (onUnscaleItems) onUnscaleItems->Invoke();
    // A smaller rank is a higher place, so the particles play for a climb such as 8 to 3 and not
    // for a drop or an unchanged rank.
    if (newEntry.rank < oldEntry.rank)
        if (ParticlesEffect* particles = particlesEffect.Get()) particles->Begin(data_.copyRectTransform.Get());
    engine::Handle<FakeLeaderboardAnimatorHelper> self(this);
    ScaleTemplate(
        NORMAL_SCALE,
        [self, callback] {
            if (auto* h = self.Get()) h->Run(h->SetNewValue(callback));
        },
        ScaleEase::OutBounce);
}

// Runs once the copy is back to normal size. The wait passes as soon as a landing row is set, or
// when the helper no longer exists.
engine::Routine FakeLeaderboardAnimatorHelper::SetNewValue(Callback callback) {
    engine::Handle<FakeLeaderboardAnimatorHelper> self(this);
    auto landed = engine::WaitUntil([self] { return !self.Get() || self->data_.newRow.Get() != nullptr; });
    co_await landed;
    // Cleared so that the wait of the next settling depends on a landing row of its own.
    data_.newRow = {};
    FinishSettling(callback);
}

// The shared end of finished and abandoned settlings. The callback runs while the copy is still
// visible, and the snapshot is taken before onLeadersUpdate so that its listeners find the new
// order there.
void FakeLeaderboardAnimatorHelper::FinishSettling(const Callback& callback) {
    if (callback) callback();
    if (engine::ParticleSystem* punch = punchEffect.Get(); punch && playerList.Get())
        engine::WorldTransform::SetParentKeepWorld(*punch->Owner(), playerList->Owner());
    if (FakeLeaderboardRow* c = copy.Get()) c->Owner()->SetActive(false);
    if (leaderboardCaching) leaderboardCaching->CopyData();
    if (onLeadersUpdate) onLeadersUpdate->Invoke();
}

void FakeLeaderboardAnimatorHelper::CompleteAtOnce(const std::string& why, Callback callback) {
    framework::Log::Warning("Simulated leaderboard: the settling ends at once: " + why);
    data_.newRow = {};
    FinishSettling(callback);
}

// Returns the rows at or below current, current included, while lowest is sought among all rows.
// With rows at 0, -100, -200 and -300 and current at -100, three rows come back and lowest is the
// one at -300. As current is itself in the list, lowest is non-null and also among the returned
// rows.
std::vector<FakeLeaderboardRow*> FakeLeaderboardAnimatorHelper::GetLowerYRows(FakeLeaderboardRow* current,
                                                                              FakeLeaderboardRow*& lowest) {
    std::vector<FakeLeaderboardRow*> lower;
    lowest = nullptr;
    const float limit = Y(current);
    for (FakeLeaderboardRow* row : Rows()) {
        if (Y(row) <= limit) lower.push_back(row);
        if (!lowest || Y(row) < Y(lowest)) lowest = row;
    }
    return lower;
}

// Example with rows 100 high showing 1 to 4 at y 0, -100, -200 and -300, and a landing rank of 2:
// the rows showing 2 and 3 slide to -200 and -300, and the row showing 4 jumps to -100 and takes
// the player's data. Rank texts of the slid rows change only when the slides are over.
void FakeLeaderboardAnimatorHelper::ReorderElements(const FakeUserData& newEntry) {
    FakeLeaderboardRow* landing = FindRow(newEntry);
    data_.newRow = landing;
    if (!landing) return;
    data_.newRowRect = RectOf(landing);
    FakeLeaderboardRow* bottom = nullptr;
    const std::vector<FakeLeaderboardRow*> lower = GetLowerYRows(landing, bottom);
    // Read before any row moves, because the landing row itself is usually one of those that slide
    // away.
    const engine::Vec2 landingAt = RectOf(landing)->AnchoredPosition();
    const float rowHeight = RectOf(landing)->Size().y;
    std::vector<engine::Handle<FakeLeaderboardRow>> slid;
    engine::Sequence slides = engine::TweenManager::Main().CreateSequence();
    // Held until every slide has joined, so that they all start together.
    slides.Pause();
    for (FakeLeaderboardRow* row : lower) {
        if (row == bottom || !row->Owner()->ActiveInHierarchy()) continue;
        engine::RectTransform* r = RectOf(row);
        const engine::Vec2 at = r->AnchoredPosition();
        slides.Join(engine::AnchorPosTo(AnchoredPosition(r), {at.x, at.y - rowHeight}, kSlideDuration, row->Owner()));
        slid.emplace_back(row);
    }
    // The bottom row jumps without a tween into the place the landing row is leaving.
    RectOf(bottom)->SetAnchoredPosition(landingAt);
    bottom->UpdateUIElements(newEntry);
    if (copyBackground.Get() && bottom->Background()) bottom->Background()->sprite = copyBackground->sprite;
    std::vector<engine::Handle<FakeLeaderboardRow>> moved;
    for (FakeLeaderboardRow* row : lower) moved.emplace_back(row);
    engine::Handle<FakeLeaderboardAnimatorHelper> self(this);
    // Runs after the slides, so it reaches the helper and the rows through handles and skips those
    // destroyed meanwhile.
    auto done = [self, slid, moved] {
        FakeLeaderboardAnimatorHelper* h = self.Get();
        if (!h) return;
        try {
            // The order of the three steps matters. The new ranks must be displayed first, since
            // ReorderIndexes derives each index from them and UpdateUsersPositions picks each
            // entry by them.
            for (const auto& r : slid)
                if (FakeLeaderboardRow* row = r.Get()) h->EnableNextRank(*row);
            h->ReorderIndexes();
            std::vector<FakeLeaderboardRow*> rows;
            for (const auto& r : moved)
                if (FakeLeaderboardRow* row = r.Get()) rows.push_back(row);
            h->UpdateUsersPositions(rows);
        } catch (const std::exception& e) {
            // The copy's scale-down does not depend on this completion, so the settling still
            // reaches its end after a failure here.
            framework::Log::Warning(std::string("Simulated leaderboard: the rows could not take their new ranks: ") + e.what());
        }
    };
    // Happens when the landing row is the bottom row: nothing slides, so the completion is run
    // directly.
    if (slid.empty()) {
        slides.Kill();
        done();
        return;
    }
    slides.OnComplete(done);
    slides.Play();
}

// The displayed rank equals the 0-based rank of the next place down: a row showing 5 has rank 4
// and passes 5.
void FakeLeaderboardAnimatorHelper::EnableNextRank(FakeLeaderboardRow& row) { row.UpdateRank(DisplayedRank(row)); }

// Position decides the sibling order, while the displayed rank decides the index: if the top row
// shows 41, it gets index 40 and sibling 0. The stored row list is rebuilt in the same order, and
// so is the scroll's.
void FakeLeaderboardAnimatorHelper::ReorderIndexes() {
    // A copy, because data_.rows is cleared and refilled below.
    std::vector<FakeLeaderboardRow*> order = Rows();
    std::stable_sort(order.begin(), order.end(), [](FakeLeaderboardRow* a, FakeLeaderboardRow* b) { return Y(a) < Y(b); });
    std::reverse(order.begin(), order.end());
    data_.rows.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->SetOnlyIndex(DisplayedRank(*order[i]) - 1);
        order[i]->Owner()->SetSiblingIndex(static_cast<int>(i));
        data_.rows.emplace_back(order[i]);
    }
    if (FakeLeaderboardScroll* scroll = leaderboardScroll.Get()) scroll->RefreshElements(order);
}

// A row showing 7 is filled from users[6], which relies on the store being sorted so that index
// and rank agree. A rank outside the list leaves its row as it is.
void FakeLeaderboardAnimatorHelper::UpdateUsersPositions(const std::vector<FakeLeaderboardRow*>& rows) {
    if (!leaderboardCaching) return;
    const auto& users = leaderboardCaching->Entries();
    for (FakeLeaderboardRow* row : rows) {
        const int index = DisplayedRank(*row) - 1;
        if (index >= 0 && static_cast<std::size_t>(index) < users.size() && users[static_cast<std::size_t>(index)])
            row->UpdateUIElements(*users[static_cast<std::size_t>(index)]);
    }
}

}  // namespace leaderboards
