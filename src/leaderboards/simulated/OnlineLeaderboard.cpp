// The online board's screen parts: the content, its list and rows, and the
// player's panel.

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Log.h"
#include "leaderboards/online/LeaderboardData.h"
#include "leaderboards/online/LeaderboardSystem.h"
#include "leaderboards/simulated/LeaderboardCurrentPlayerRow.h"
#include "leaderboards/simulated/LeaderboardRow.h"
#include "leaderboards/simulated/LeaderboardSprites.h"
#include "leaderboards/simulated/UI_Leaderboard.h"
#include "leaderboards/simulated/UI_LeaderboardCurrentPlayer.h"
#include "leaderboards/simulated/UI_LeaderboardPlayer.h"
#include "leaderboards/simulated/UI_LeaderboardPlayersScroll.h"
#include "services/userdata/RedisUserDataSystem.h"
#include "services/userdata/ZamrockGameConfig_RedisUserData.h"
#include "ui/views/UIBehaviour.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_Leaderboard);
VIALMIX_REGISTER_TYPE(UI_LeaderboardPlayer);
VIALMIX_REGISTER_TYPE(UI_LeaderboardPlayersScroll);
VIALMIX_REGISTER_TYPE(UI_LeaderboardCurrentPlayer);
VIALMIX_REGISTER_TYPE(LeaderboardRow);
VIALMIX_REGISTER_TYPE(LeaderboardCurrentPlayerRow);
VIALMIX_REGISTER_TYPE(UI_LeaderboardPlayerOLD);

namespace {
// Two distinct addresses keep a board's two kinds of subscription apart: dropping the selection
// listener leaves the refresh listener in place.
constexpr char kRefreshTag = 0;
constexpr char kSelectionTag = 0;

void SetText(const engine::Handle<engine::Text>& t, const std::string& value) {
    if (engine::Text* text = t.Get()) {
        text->richText = false;
        text->text = value;
    }
}

// An answer that arrives later, kept for the routine that waits on it.
template <class T>
struct Later {
    // Callbacks set this after the value, because the waiting routine reads the value as soon as
    // it sees true. Holders share ownership, so an answer that comes after its routine was stopped
    // still writes to live memory.
    bool done = false;
    T value{};
};
}  // namespace

// ---- UI_Leaderboard -----------------------------------------------------

void UI_Leaderboard::OnEnable() {
    if (refreshLeaderboardUI)
        refreshLeaderboardUI->Subscribe(framework::Listener<>::ForTarget(this, &kRefreshTag, [this] { Initialize(); }));
}

void UI_Leaderboard::OnDisable() {
    if (refreshLeaderboardUI) refreshLeaderboardUI->Unsubscribe(framework::Listener<>::ForTarget(this, &kRefreshTag, [] {}));
}

// The selected time and region are followed only between Activated and Deactivated, whereas the
// refresh event is followed for as long as the component is enabled.
void UI_Leaderboard::Activated() {
    UIBehaviour_Component::Activated();
    FollowSelection(true);
}

void UI_Leaderboard::Deactivated() {
    UIBehaviour_Component::Deactivated();
    FollowSelection(false);
}

void UI_Leaderboard::FollowSelection(bool follow) {
    for (framework::IntVariable* v : {leaderboardSelectedTime, leaderboardSelectedRegion}) {
        if (!v) continue;
        // Removed first in both cases, so a second Activated in a row does not leave two listeners
        // that would each start a build.
        v->Unsubscribe(framework::Listener<>::ForTarget(this, &kSelectionTag, [] {}));
        if (follow) v->Subscribe(framework::Listener<>::ForTarget(this, &kSelectionTag, [this] { Initialize(); }));
    }
}

// The state and its variable are set before the canvases, and the event actions run last, so an
// action finds the panels already switched. Panels of other states also lose input, not just
// visibility, so an invisible one cannot catch touches.
void UI_Leaderboard::SetState(LeaderboardState state) {
    state_ = state;
    if (leaderboardState) leaderboardState->SetValue(static_cast<int>(state));
    for (const StatePart& part : states)
        if (engine::CanvasGroup* g = part.canvas.Get()) {
            const bool shown = part.state == state;
            g->alpha = shown ? 1.f : 0.f;
            g->interactable = g->blocksRaycasts = shown;
        }
    for (const StateEvent& e : events)
        if (e.state == state && e.action) e.action();
}

void UI_Leaderboard::Initialize() {
    engine::RoutineScheduler& scheduler = engine::RoutineScheduler::Main();
    // Only one build runs at a time: a refresh or a new selection during loading abandons the
    // earlier build. Its late answers go to that build's own holders and do not disturb the new
    // one.
    scheduler.Stop(build_);
    build_ = scheduler.Start(Build(), {}, engine::Handle<engine::Object>(this));
}

void UI_Leaderboard::GetDataIndex(int index, EntryResult done) {
    // A board without data still answers, with an empty entry, so callers waiting on the callback
    // are not left hanging.
    if (!leaderboardData) return done(std::nullopt);
    leaderboardData->GetData(index, std::move(done));
}

void UI_Leaderboard::GetCurrentPlayerEntry(EntryResult done) {
    if (!leaderboardData) return done(std::nullopt);
    leaderboardData->GetCurrentPlayerData(std::move(done));
}

// Builds the screen strictly in turn: wait for the leaderboard system, show Loading, get the
// player count, fill the rows, then fill the player's panel. Each stage waits for its answer
// before the next begins, and a failed answer ends the build in Error. Players is reached only
// when the last stage succeeds.
engine::Routine UI_Leaderboard::Build() {
    try {
        // Polled once per second of real time with no limit; until the system is ready the
        // previous state stays on screen.
        while (!leaderboardSystem || !leaderboardSystem->Initialized()) {
            auto poll = engine::WaitRealSeconds(1.0);
            co_await poll;
        }
        SetState(LeaderboardState::Loading);
        auto count = std::make_shared<Later<std::optional<int>>>();
        if (leaderboardData)
            leaderboardData->GetPlayersCount([count](std::optional<int> n) {
                count->value = n;
                count->done = true;
            });
        else
            count->done = true;
        auto counted = engine::WaitUntil([count] { return count->done; });
        co_await counted;
        // An empty optional is the failure, and also the result when there is no data source. A
        // count of 0 is a valid answer and goes on to the list.
        if (!count->value) {
            SetState(LeaderboardState::Error);
            co_return;
        }
        auto rows = std::make_shared<Later<bool>>();
        if (UI_LeaderboardPlayersScroll* list = leaderboardPlayersScroll.Get()) {
            engine::Handle<UI_LeaderboardPlayersScroll> h(list);
            // The wait also ends when the list is destroyed, hence the second check of the handle
            // before it is used.
            auto made = engine::WaitUntil([h] { return !h || h->HasRows(); });
            co_await made;
            if (h)
                h->Initialize(*count->value, [rows](bool ok) {
                    rows->value = ok;
                    rows->done = true;
                });
        }
        // Covers a list that was not set as well as one destroyed during the wait above. The value
        // stays false, so both end in Error.
        if (!rows->done && !leaderboardPlayersScroll) rows->done = true;
        auto listed = engine::WaitUntil([rows] { return rows->done; });
        co_await listed;
        if (!rows->value) {
            SetState(LeaderboardState::Error);
            co_return;
        }
        auto player = std::make_shared<Later<bool>>();
        if (UI_LeaderboardCurrentPlayer* panel = leaderboardCurrentPlayer.Get())
            panel->Initialize([player](bool ok) {
                player->value = ok;
                player->done = true;
            });
        else
            player->done = true;
        auto shown = engine::WaitUntil([player] { return player->done; });
        co_await shown;
        SetState(player->value ? LeaderboardState::Players : LeaderboardState::Error);
    } catch (const std::exception& e) {
        framework::Log::Exception(e, "UI_Leaderboard");
    }
}

// ---- the list and its rows ----------------------------------------------

void UI_LeaderboardPlayersScroll::Initialize(int totalNumberOfElements, std::function<void(bool)> done) {
    // Stays false until SetElementsRoutine has finished its pass over the rows.
    initialized_ = false;
    // One answer per Initialize: a later one replaces an unanswered earlier one.
    onElementsSet = [this, done = std::move(done)](bool ok) mutable {
        // Clearing the member ends this lambda: only locals are used after it.
        std::function<void(bool)> callback = std::move(done);
        UI_LeaderboardPlayersScroll* self = this;
        // Cleared before the callback runs, so that a callback which calls Initialize again keeps
        // the answer it installs.
        self->onElementsSet = nullptr;
        if (callback) callback(ok);
    };
    // Comes after the answer is installed, so one given during this very call is not lost.
    Initialize(totalNumberOfElements);
}

void UI_LeaderboardPlayersScroll::SetElements() {
    engine::RoutineScheduler& scheduler = engine::RoutineScheduler::Main();
    // A pass still running is dropped, so two passes never fill the same rows in turns.
    scheduler.Stop(setting_);
    setting_ = scheduler.Start(SetElementsRoutine(), {}, engine::Handle<engine::Object>(this));
}

engine::Routine UI_LeaderboardPlayersScroll::SetElementsRoutine() {
    // Rows are filled one after another, each waiting for its own answer. With 12 elements and 5
    // required, indices 0 to 4 are filled; with none required the loop is skipped and the pass
    // succeeds.
    for (int i = 0; i < static_cast<int>(elements_.size()) && i < requiredElements_; ++i) {
        auto result = std::make_shared<Later<bool>>();
        elements_[static_cast<std::size_t>(i)]->Initialize(i, [result](bool ok) {
            result->value = ok;
            result->done = true;
        });
        auto rowShown = engine::WaitUntil([result] { return result->done; });
        co_await rowShown;
        if (!result->value) {
            // Marks the pass as finished, not as successful, and is set before the callback so
            // that the receiver already sees it.
            initialized_ = true;
            if (onElementsSet) onElementsSet(false);
            co_return;
        }
    }
    initialized_ = true;
    if (onElementsSet) onElementsSet(true);
}

void UI_LeaderboardPlayer::Awake() {
    leaderboardPlayersScroll_ = Owner()->GetComponentInParent<UI_LeaderboardPlayersScroll>(true);
    uiLeaderboard_ = Owner()->GetComponentInParent<UI_Leaderboard>(true);
    if (!canvas) canvas = GetComponent<engine::CanvasGroup>();
}

void UI_LeaderboardPlayer::SetIndex(int index) { Initialize(index, {}); }

void UI_LeaderboardPlayer::Initialize(int index, std::function<void(bool)> done) {
    // The index is stored before the entry is requested, because the answer below is compared with
    // Index().
    ScrollElementBase::SetIndex(index);
    const UI_LeaderboardPlayersScroll* list = leaderboardPlayersScroll_.Get();
    // With 50 elements, index 49 is shown, while 50 and -1 are hidden.
    shown_ = list && index >= 0 && index < list->TotalNumberOfElements();
    if (engine::CanvasGroup* g = canvas.Get()) {
        g->alpha = shown_ ? 1.f : 0.f;
        g->interactable = g->blocksRaycasts = shown_;
    }
    if (!shown_) {
        // A hidden row counts as a success; otherwise a list with fewer players than rows would
        // end in Error.
        if (done) done(true);
        return;
    }
    UI_Leaderboard* board = uiLeaderboard_.Get();
    if (!board) {
        if (done) done(false);
        return;
    }
    engine::Handle<UI_LeaderboardPlayer> self(this);
    board->GetDataIndex(index, [self, index, done](const std::optional<LeaderboardUserEntry>& entry) {
        UI_LeaderboardPlayer* row = self.Get();
        // A row moved on to another index meanwhile shows that one instead.
        if (!row || !entry || row->Index() != index) {
            // Fails only when the row is gone or there is no entry. A row asked for index 12 that
            // has since moved to 20 ignores the late entry but still reports true.
            if (done) done(row && entry);
            return;
        }
        row->UpdateUIElements(*entry);
        if (done) done(true);
    });
}

void UI_LeaderboardPlayer::UpdateUIElements(LeaderboardUserEntry entry) {
    SetText(rankText, std::to_string(entry.rank + 1));
    SetText(nameText, entry.user);
    SetText(wisdomValueText, entry.score);
}

void OnlineRowParts::ShowRank(int rank) const {
    // Ranks count from 0: rank 1 turns on icon 1 alone, while rank 41 turns on icon 3 and writes
    // "42". For ranks up to 2 the number text is left as it was.
    const int shown = std::clamp(rank, 0, 3);
    for (std::size_t i = 0; i < rankIcons.size(); ++i)
        if (engine::SceneObject* icon = rankIcons[i].Get()) icon->SetActive(static_cast<int>(i) == shown);
    if (rank > 2) SetText(lowerRankText, std::to_string(rank + 1));
}

void OnlineRowParts::ShowFrame(const std::vector<std::string>& frames, int position) const {
    engine::Image* holder = flagHolder.Get();
    if (!holder || frames.empty()) return;
    const int last = static_cast<int>(frames.size()) - 1;
    // With 5 frames, position 9 gives frame 4 and a negative position gives frame 0. An empty list
    // returned earlier and keeps the current sprite.
    holder->sprite = frames[static_cast<std::size_t>(std::clamp(position, 0, last))];
}

bool OnlineRowParts::ShowFlag(const std::string& country) const {
    const auto sprite = LeaderboardSprites::Flag(country);
    if (sprite)
        if (engine::Image* f = flag.Get()) f->sprite = *sprite;
    // Tells whether a picture exists, even if no image is set to show it; the callers choose their
    // fallback by this.
    return sprite.has_value();
}

bool OnlineRowParts::ShowAvatar(const std::string& id) const {
    const auto sprite = LeaderboardSprites::Avatar(id);
    if (sprite)
        if (engine::Image* a = avatar.Get()) a->sprite = *sprite;
    return sprite.has_value();
}

void LeaderboardRow::ShowDefaultFlag() const {
    const services::ZamrockGameConfig_RedisUserData* config = userDataSystem ? userDataSystem->config() : nullptr;
    if (engine::Image* f = parts.flag.Get(); f && config && !config->DefaultFlag().empty()) f->sprite = config->DefaultFlag();
}

void LeaderboardRow::UpdateUIElements(LeaderboardUserEntry entry) {
    // Rows are reused while scrolling, so the previous player's name is cleared in case neither
    // the record nor the service supplies one.
    SetText(parts.playerName, "");
    parts.ShowFrame(flagHolderSprites, entry.rank);
    parts.ShowRank(entry.rank);
    SetText(parts.score, entry.score);
    const LeaderboardUserEntry::Dictionary& data = entry.DataAsDictionary();
    if (const auto name = data.find("username"); name != data.end()) SetText(parts.playerName, name->second);
    else if (userDataSystem) SetText(parts.playerName, userDataSystem->GenerateNewName());
    if (const auto avatar = data.find("avatarId"); avatar != data.end()) parts.ShowAvatar(avatar->second);
    const auto country = data.find("country");
    // The end() test must come first, as it guards the use of country->second. ShowFlag does the
    // drawing itself, so nothing is left to do when it returns true.
    if (country == data.end() || !parts.ShowFlag(country->second)) ShowDefaultFlag();
}

// ---- the player's panel -------------------------------------------------

void UI_LeaderboardCurrentPlayer::Awake() { uiLeaderboard_ = Owner()->GetComponentInParent<UI_Leaderboard>(true); }

void UI_LeaderboardCurrentPlayer::Initialize(std::function<void(bool)> done) {
    UI_Leaderboard* board = uiLeaderboard_.Get();
    if (!board) {
        if (done) done(false);
        return;
    }
    engine::Handle<UI_LeaderboardCurrentPlayer> self(this);
    board->GetCurrentPlayerEntry([self, done](const std::optional<LeaderboardUserEntry>& entry) {
        UI_LeaderboardCurrentPlayer* panel = self.Get();
        if (panel && entry) panel->UpdateUIElements(*entry);
        // Answers false when the panel was destroyed meanwhile or the player has no entry, which
        // puts the board in Error.
        if (done) done(panel && entry);
    });
}

void UI_LeaderboardCurrentPlayer::UpdateUIElements(LeaderboardUserEntry entry) {
    SetText(rankText, std::to_string(entry.rank + 1));
    SetText(wisdomValueText, entry.score);
}

void LeaderboardCurrentPlayerRow::UpdateUIElements(LeaderboardUserEntry entry) {
    SetText(parts.playerName, "");
    // The flag frame is not touched here; LeaderboardCurrentPlayerAnimator fades it when the
    // position changes.
    parts.ShowRank(entry.rank);
    SetText(parts.score, entry.score);
    // Null, {} and "" all count as no record. The is_string test must precede get<std::string>(),
    // which is meant for string values only.
    const bool hasRecord = !entry.data.is_null() && !(entry.data.is_object() && entry.data.empty()) &&
                           !(entry.data.is_string() && entry.data.get<std::string>().empty());
    if (!hasRecord) return;
    const LeaderboardUserEntry::Dictionary& data = entry.DataAsDictionary();
    if (const auto name = data.find("username"); name != data.end()) SetText(parts.playerName, name->second);
    // The sprite is cleared when the id has no picture, so an earlier avatar does not stay beside
    // the new name. A record without the key leaves the image unchanged; the flag below follows
    // the same rule.
    if (const auto avatar = data.find("avatarId"); avatar != data.end() && !parts.ShowAvatar(avatar->second))
        if (engine::Image* a = parts.avatar.Get()) a->sprite.clear();
    if (const auto country = data.find("country"); country != data.end() && !parts.ShowFlag(country->second))
        if (engine::Image* f = parts.flag.Get()) f->sprite.clear();
}

void UI_LeaderboardPlayerOLD::SetData(const LeaderboardUserEntry& entry) {
    // Rank 0 reads "#1".
    SetText(rank, "#" + std::to_string(entry.rank + 1));
    SetText(user, entry.user);
    SetText(score, entry.score);
}

void UI_LeaderboardPlayerOLD::EmptyFields() {
    for (const auto* t : {&rank, &user, &score}) SetText(*t, "");
}

}  // namespace leaderboards
