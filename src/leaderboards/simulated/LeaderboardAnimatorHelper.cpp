/*
 * Moves the player's floating copy row to a new place and pushes the contents of the rows in
 * between down by one. InitializeCopyTemplate and DoExtractionAnimation prepare and lift the copy;
 * DoRetractionAnimation then leads to RetractHolder, which starts ReOrderLeaderboardUsers and,
 * once the copy has shrunk back, SetNewValues. Those two routines meet through newRow_,
 * reordering_ and pendingShifts_. Entry ranks count from 0 while rows display places from 1, so
 * comparisons between them add one. Tween steps hold handles and test them, because a row can
 * disappear while its fade is running.
 */
#include "leaderboards/simulated/LeaderboardAnimatorHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/TweenManager.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/WorldTransform.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "leaderboards/simulated/LeaderboardRow.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(LeaderboardAnimatorHelper);

namespace {

engine::RectTransform* RectOf(const LeaderboardRow* row) {
    return row ? row->GetComponent<engine::RectTransform>() : nullptr;
}

// The five parts a row fades while its content changes.
std::vector<engine::Graphic*> Faded(LeaderboardRow& row) {
    std::vector<engine::Graphic*> out;
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{row.LowerRankText(), row.PlayerName(), row.Score(),
                                                                       row.Avatar(), row.Flag()})
        if (g) out.push_back(g);
    return out;
}

void SetAlpha(engine::Graphic* g, float alpha) { g->color.a = alpha; }

// A float tween from `from` to `to` calling `apply` on each step.
engine::TweenHandle Tween(float from, float to, float duration, std::function<void(float)> apply) {
    // The value lives on the heap because both lambdas outlast this call. The getter reports what
    // the setter last stored, so the tween starts at `from` whatever the target currently shows.
    auto value = std::make_shared<float>(from);
    return engine::TweenManager::Main().To([value] { return *value; },
                                           [value, apply](float v) {
                                               *value = v;
                                               apply(v);
                                           },
                                           to, duration);
}

}  // namespace

engine::Text* LeaderboardAnimatorHelper::GetActiveRankingText(const LeaderboardRow& row) {
    // An active icon without a text is passed over and the search goes on, so the throw means that
    // no active icon had one.
    for (const auto& icon : row.RankIcons())
        if (engine::SceneObject* o = icon.Get(); o && o->ActiveSelf())
            if (auto* t = o->GetComponentInChildren<engine::Text>(true)) return t;
    throw std::runtime_error("Text not found.");
}

// Gives the 1-based place on show, or -1 when there is no active text or it does not start with a
// number. Callers compare the result with real places, so -1 simply fails to match.
int LeaderboardAnimatorHelper::DisplayedRank(const LeaderboardRow& row) {
    try {
        return std::stoi(GetActiveRankingText(row)->text);
    } catch (const std::exception&) {
        return -1;
    }
}

// Rebuilds the cache from the active children that carry a row. Handles gathered earlier are
// dropped, so a caller that keeps iterating across a wait needs its own copy.
void LeaderboardAnimatorHelper::FindRows() {
    rows_.clear();
    engine::RectTransform* c = content.Get();
    if (!c) return;
    std::vector<LeaderboardRow*> found;
    for (std::size_t i = 0; i < c->Owner()->ChildCount(); ++i) {
        engine::SceneObject* child = c->Owner()->Child(i);
        if (!child->ActiveSelf()) continue;
        if (auto* row = child->GetComponent<LeaderboardRow>()) found.push_back(row);
    }
    // Ascending y puts the lowest row first. ReOrderLeaderboardUsers depends on this order, since
    // a row has to take the content above it before that content is replaced.
    std::stable_sort(found.begin(), found.end(), [](LeaderboardRow* a, LeaderboardRow* b) {
        return RectOf(a)->AnchoredPosition().y < RectOf(b)->AnchoredPosition().y;
    });
    for (LeaderboardRow* r : found) rows_.emplace_back(r);
}

LeaderboardRow* LeaderboardAnimatorHelper::FindRow(const LeaderboardUserEntry& entry) {
    // The cache is refilled only when empty; otherwise the search uses the rows as last found. An
    // entry of rank 4 matches the row displaying 5.
    if (rows_.empty()) FindRows();
    for (const auto& h : rows_)
        if (LeaderboardRow* r = h.Get(); r && DisplayedRank(*r) == entry.rank + 1) return r;
    return nullptr;
}

// Finds the row one place better by its displayed number, not by its position in the cache: for a
// row showing 8 it looks for 7. The row showing 1 normally gets null.
LeaderboardRow* LeaderboardAnimatorHelper::FindPreviousRow(const LeaderboardRow& row) {
    const int shown = DisplayedRank(row);
    for (const auto& h : rows_)
        if (LeaderboardRow* r = h.Get(); r && DisplayedRank(*r) == shown - 1) return r;
    return nullptr;
}

void LeaderboardAnimatorHelper::ToggleRowFader(LeaderboardRow& row, float alpha) {
    for (engine::Graphic* g : Faded(row)) SetAlpha(g, alpha);
}

void LeaderboardAnimatorHelper::ToggleRowFaders(float alpha) {
    FindRows();
    for (const auto& h : rows_)
        if (LeaderboardRow* r = h.Get()) {
            ToggleRowFader(*r, alpha);
            // The group's alpha is only ever raised here: a value within 0.1 of 1 sets it to
            // exactly 1, and other values leave it alone. Passing 0 therefore hides the row's
            // graphics but not its group.
            if (engine::CanvasGroup* g = r->Canvas()) g->alpha = std::fabs(alpha - 1.f) < 0.1f ? 1.f : g->alpha;
        }
}

// Takes a 1-based place. The icons before the last stand for places 1, 2 and so on, and the last
// serves the rest: with four icons, place 2 turns on the second, while place 9 or -1 turns on the
// fourth. Leaving one icon active matters because GetActiveRankingText reads the place from it.
void LeaderboardAnimatorHelper::ToggleRankIcons(LeaderboardRow& row, int rank) {
    const auto& icons = row.RankIcons();
    bool any = false;
    for (std::size_t i = 0; i + 1 < icons.size(); ++i) {
        const bool on = rank == static_cast<int>(i) + 1;
        any = any || on;
        if (engine::SceneObject* o = icons[i].Get()) o->SetActive(on);
    }
    if (!icons.empty())
        if (engine::SceneObject* o = icons.back().Get()) o->SetActive(!any);
}

void LeaderboardAnimatorHelper::SetDefaultRankIcons() {
    // The place is read before the icons are switched, since switching changes which text
    // DisplayedRank would find.
    for (const auto& h : rows_)
        if (LeaderboardRow* r = h.Get()) ToggleRankIcons(*r, DisplayedRank(*r));
}

void LeaderboardAnimatorHelper::FadeRankIcons(LeaderboardRow& row, float alpha, float duration) {
    for (const auto& icon : row.RankIcons())
        if (engine::SceneObject* o = icon.Get())
            if (auto* image = o->GetComponent<engine::Image>()) {
                engine::Handle<engine::Image> h(image);
                // A zero duration takes effect within the call, which SetNewValues uses to bring
                // the icons back without a tween.
                if (duration <= 0.f) {
                    SetAlpha(image, alpha);
                    continue;
                }
                Tween(image->color.a, alpha, duration, [h](float v) {
                    if (engine::Image* i = h.Get()) SetAlpha(i, v);
                });
            }
}

// Takes a 0-based position and swaps the frame while it is invisible, so the whole change lasts
// twice `duration`. The sprite names are copied because the row may be gone when the first half
// ends.
void LeaderboardAnimatorHelper::UpdateFlagHolder(LeaderboardRow& row, int position, float duration) {
    engine::Image* holder = row.FlagHolder();
    if (!holder) return;
    engine::Handle<engine::Image> h(holder);
    const std::vector<std::string> frames = row.FlagHolderSprites();
    Tween(holder->color.a, 0.f, duration, [h](float v) {
        if (engine::Image* i = h.Get()) SetAlpha(i, v);
    }).OnComplete([h, frames, position, duration] {
        engine::Image* i = h.Get();
        if (!i) return;
        // Positions past the end share the last frame: with four frames, position 7 uses index 3
        // and -1 uses index 0. The empty test must come first, as clamp needs an upper bound not
        // below the lower one.
        if (!frames.empty())
            i->sprite = frames[static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(frames.size()) - 1))];
        Tween(0.f, 1.f, duration, [h](float v) {
            if (engine::Image* image = h.Get()) SetAlpha(image, v);
        });
    });
}

void LeaderboardAnimatorHelper::InitializeCopyTemplate(const LeaderboardUserEntry& entry) {
    LeaderboardRow* c = copy.Get();
    if (!c) return;
    c->Owner()->SetActive(true);
    FindRows();
    // Without a matching row the copy stays where it was, but it still receives the entry's values
    // below.
    if (LeaderboardRow* row = FindRow(entry)) {
        const engine::Vec3 at = engine::WorldTransform::Position(*row->Owner());
        engine::WorldTransform::SetPosition(*c->Owner(), {at.x, at.y, 0.f});
    }
    c->UpdateUIElements(entry);
}

void LeaderboardAnimatorHelper::ScaleTemplate(float scale, std::function<void()> callback) {
    LeaderboardRow* c = copy.Get();
    // With no copy to scale, the callback runs at once so that the steps chained behind it still
    // happen.
    if (!c) {
        if (callback) callback();
        return;
    }
    engine::Handle<engine::SceneObject> o(c->Owner());
    const float from = c->Owner()->transform.LocalScale().x;
    Tween(from, scale, EXPANSION_DURATION, [o](float v) {
        if (engine::SceneObject* s = o.Get()) s->transform.SetLocalScale({v, v, 1.f});
    }).OnComplete([callback] {
        if (callback) callback();
    });
}

void LeaderboardAnimatorHelper::DoExtractionAnimation(std::function<void()> callback) {
    ScaleTemplate(EXPANDED_SCALE, std::move(callback));
}

void LeaderboardAnimatorHelper::DoRetractionAnimation(const LeaderboardUserEntry& oldEntry,
                                                      const LeaderboardUserEntry& newEntry,
                                                      std::function<void()> callback) {
    if (rows_.empty()) FindRows();
    const bool climbed = newEntry.rank < oldEntry.rank;
    // Only a climb into the upper half of the rows carries the copy. With 15 rows the limit is 7,
    // so new ranks 0 to 6 travel to the landing row first; other moves settle where the copy
    // already is.
    if (climbed && newEntry.rank < static_cast<int>(std::floor(static_cast<float>(rows_.size()) * 0.5f))) {
        engine::Handle<LeaderboardAnimatorHelper> self(this);
        StartHolderAnimation(newEntry, [self, oldEntry, newEntry, callback] {
            if (LeaderboardAnimatorHelper* h = self.Get()) h->RetractHolder(oldEntry, newEntry, callback);
        });
        return;
    }
    RetractHolder(oldEntry, newEntry, std::move(callback));
}

void LeaderboardAnimatorHelper::StartHolderAnimation(const LeaderboardUserEntry& newEntry, std::function<void()> callback) {
    LeaderboardRow* landing = FindRow(newEntry);
    LeaderboardRow* c = copy.Get();
    // Stored even when null, which also clears a landing row left from before.
    // ReOrderLeaderboardUsers sets it again when it meets the row showing the new place.
    newRow_ = landing;
    if (!landing || !c) {
        if (callback) callback();
        return;
    }
    engine::Handle<engine::SceneObject> o(c->Owner());
    const float from = engine::WorldTransform::Position(*c->Owner()).y;
    const float to = engine::WorldTransform::Position(*landing->Owner()).y;
    Tween(from, to, EXTENDED_ANIMATION_DURATION, [o](float y) {
        if (engine::SceneObject* s = o.Get()) {
            // The position is read afresh on each step, so the tween drives y alone and keeps
            // whatever x and z the copy has by then.
            const engine::Vec3 p = engine::WorldTransform::Position(*s);
            engine::WorldTransform::SetPosition(*s, {p.x, y, p.z});
        }
    }).OnComplete([callback] {
        if (callback) callback();
    });
}

void LeaderboardAnimatorHelper::RetractHolder(LeaderboardUserEntry oldEntry, LeaderboardUserEntry newEntry,
                                              std::function<void()> callback) {
    engine::RoutineScheduler::Main().Start(ReOrderLeaderboardUsers(oldEntry, newEntry), {},
                                           engine::Handle<engine::Object>(this));
    // The copy must show the new entry before SetNewValues runs, because that routine fills the
    // landing row from the copy, not from the entry.
    if (LeaderboardRow* c = copy.Get()) c->UpdateUIElements(newEntry);
    if (onPositionChanged) onPositionChanged->Invoke(&newEntry);
    engine::Handle<LeaderboardAnimatorHelper> self(this);
    ScaleTemplate(NORMAL_SCALE, [self, callback] {
        LeaderboardAnimatorHelper* h = self.Get();
        if (!h) return;
        engine::RoutineScheduler::Main().Start(h->SetNewValues([self, callback] {
            // The callback comes before the copy is hidden, and the helper is looked up again
            // afterwards because the callback may have destroyed it.
            if (callback) callback();
            if (LeaderboardAnimatorHelper* helper = self.Get())
                if (LeaderboardRow* c = helper->copy.Get()) c->Owner()->SetActive(false);
        }), {}, engine::Handle<engine::Object>(h));
    });
}

engine::Routine LeaderboardAnimatorHelper::ReOrderLeaderboardUsers(LeaderboardUserEntry oldEntry,
                                                                   LeaderboardUserEntry newEntry) {
    FindRows();
    reordering_ = true;
    // The loop suspends between rows, and a FindRows call during a wait would rebuild rows_ under
    // the iteration, so it walks a copy.
    const std::vector<engine::Handle<LeaderboardRow>> rows = rows_;
    for (const auto& h : rows) {
        LeaderboardRow* row = h.Get();
        if (!row) continue;
        const int shown = DisplayedRank(*row);
        if (shown == newEntry.rank + 1) {
            // The landing row is only emptied here. It keeps its number and its old content, which
            // the row below still has to copy.
            FadeRankIcons(*row, 0.f, FADE_DURATION);
            engine::Handle<LeaderboardRow> r(row);
            Tween(1.f, 0.f, FADE_DURATION, [r](float v) {
                if (LeaderboardRow* x = r.Get()) ToggleRowFader(*x, v);
            });
            newRow_ = row;
            continue;
        }
        // Climbing from rank 9 to rank 6 lands on the row showing 7 and shifts those showing 8 to
        // 10. For a drop the lower bound exceeds the upper one, so no row passes.
        if (shown < newEntry.rank + 2 || shown > oldEntry.rank + 1) continue;
        auto delay = engine::WaitSeconds(FADE_DELAY);
        co_await delay;
        // The row may have been destroyed during the delay, so its handle is resolved again before
        // use.
        LeaderboardRow* previous = h.Get() ? FindPreviousRow(*h.Get()) : nullptr;
        if (!previous) continue;
        engine::Handle<LeaderboardRow> r(h.Get()), p(previous);
        const int m = static_cast<int>(h->FlagHolderSprites().size()) - 1;
        // Ranks from m upwards share the last frame, so a move wholly among them needs no swap.
        // With four frames m is 3: 5 to 1 and 2 to 1 change frames, 5 to 4 does not.
        const bool changeFrame = (oldEntry.rank >= m && newEntry.rank < m) ||
                                 (oldEntry.rank < m && oldEntry.rank != newEntry.rank);
        ++pendingShifts_;
        engine::Handle<LeaderboardAnimatorHelper> self(this);
        Tween(1.f, 0.f, FADE_DURATION, [r](float v) {
            if (LeaderboardRow* x = r.Get()) ToggleRowFader(*x, v);
        }).OnComplete([self, r, p, changeFrame] {
            // Counted down before the early return, so a row that vanished during its fade cannot
            // keep SetNewValues waiting.
            if (LeaderboardAnimatorHelper* h = self.Get()) --h->pendingShifts_;
            LeaderboardRow* row = r.Get();
            LeaderboardRow* prev = p.Get();
            if (!row || !prev) return;
            // The row keeps its own number and takes the content above: next to a row showing 8 it
            // writes 9. The row above started its fade at least FADE_DELAY later, so it still
            // holds its old player here.
            const int place = DisplayedRank(*prev) + 1;
            ToggleRankIcons(*row, place);
            if (engine::Text* t = row->LowerRankText()) t->text = std::to_string(place);
            if (row->Avatar() && prev->Avatar()) row->Avatar()->sprite = prev->Avatar()->sprite;
            if (row->Flag() && prev->Flag()) row->Flag()->sprite = prev->Flag()->sprite;
            if (row->PlayerName() && prev->PlayerName()) row->PlayerName()->text = prev->PlayerName()->text;
            if (row->Score() && prev->Score()) row->Score()->text = prev->Score()->text;
            // The 1-based place of the row above equals this row's 0-based position, so no
            // subtraction is needed.
            if (changeFrame) UpdateFlagHolder(*row, DisplayedRank(*prev), FADE_DURATION);
            Tween(0.f, 1.f, FADE_DURATION, [r](float v) {
                if (LeaderboardRow* x = r.Get()) ToggleRowFader(*x, v);
            });
        });
    }
    // No further shifts will start, but the last fades may still be running; pendingShifts_ covers
    // those.
    reordering_ = false;
}

engine::Routine LeaderboardAnimatorHelper::SetNewValues(std::function<void()> callback) {
    // The landing row is written once every shift has taken its content
    // from the row above: the row below it copies the landing row's old
    // player, not the one arriving.
    auto landing = engine::WaitUntil(
        [this] { return static_cast<bool>(newRow_.Get()) && !reordering_ && pendingShifts_ == 0; });
    // Both conditions are needed: pendingShifts_ can be zero during the delay before a first
    // shift, and reordering_ ends before the last fades do.
    co_await landing;
    LeaderboardRow* row = newRow_.Get();
    LeaderboardRow* c = copy.Get();
    if (row && c) {
        const int place = DisplayedRank(*c);
        ToggleRankIcons(*row, place);
        if (engine::Text* t = row->LowerRankText()) t->text = GetActiveRankingText(*c)->text;
        if (row->Avatar() && c->Avatar()) row->Avatar()->sprite = c->Avatar()->sprite;
        if (row->Flag() && c->Flag()) row->Flag()->sprite = c->Flag()->sprite;
        // UpdateFlagHolder wants a 0-based position, so place 7 is passed as 6.
        UpdateFlagHolder(*row, place - 1, FADE_DURATION);
        if (row->PlayerName() && c->PlayerName()) row->PlayerName()->text = c->PlayerName()->text;
        if (row->Score() && c->Score()) row->Score()->text = c->Score()->text;
        // The row returns at full alpha without a fade, while the copy is still active; the copy
        // is hidden only after the callback below.
        ToggleRowFader(*row, 1.f);
        FadeRankIcons(*row, 1.f, 0.f);
    }
    // Cleared so that a later run waits for its own landing row instead of accepting this one.
    newRow_ = engine::Handle<LeaderboardRow>();
    if (callback) callback();
}

}  // namespace leaderboards
