/*
 * Shows one board position and keeps it up to date. Initialize fills it directly, the name event
 * rewrites the text through UpdateName, and the leaders event goes through CheckUpdate, which
 * starts the fade of UpdateLeader if the name differs. All three read the entry from the board by
 * rank, and shownName is what they share.
 */
#include "leaderboards/simulated/FakeUserDisplayer.h"

#include "engine/animation/TweenShortcuts.h"
#include "leaderboards/simulated/Extensions.h"
#include "leaderboards/simulated/FakeLeaderboardRow.h"
#include "leaderboards/simulated/FakeUiLeaderboard.h"
#include "leaderboards/simulated/GraphicProperties.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(FakeUserDisplayer);

namespace {
// Two separate addresses, so the two listeners of one object can be told apart when unsubscribing.
constexpr char kNameTag = 0, kLeadersTag = 0;

}  // namespace

void FakeUserDisplayer::OnEnable() {
    if (onLeaderboardNameChanged)
        onLeaderboardNameChanged->Subscribe(framework::Listener<>::ForTarget(this, &kNameTag, [this] { UpdateName(); }));
    if (onLeadersUpdate)
        onLeadersUpdate->Subscribe(framework::Listener<>::ForTarget(this, &kLeadersTag, [this] { CheckUpdate(); }));
}

void FakeUserDisplayer::OnDisable() {
    if (onLeaderboardNameChanged) onLeaderboardNameChanged->Unsubscribe(framework::Listener<>::ForTarget(this, &kNameTag, [] {}));
    if (onLeadersUpdate) onLeadersUpdate->Unsubscribe(framework::Listener<>::ForTarget(this, &kLeadersTag, [] {}));
}

const FakeUserData* FakeUserDisplayer::Entry() const {
    FakeUiLeaderboard* board = leaderboard.Get();
    return board ? board->GetData(rank) : nullptr;
}

void FakeUserDisplayer::ShowName(const std::string& name) {
    // The full name is kept here rather than read back from the text element, because CheckUpdate
    // compares it with the entry's full name.
    data_.shownName = name;
    Extensions::SetName(name, usernameText.Get());
}

void FakeUserDisplayer::ShowFlag(const FakeUserData& user) {
    engine::Image* icon = flagIcon.Get();
    // The sprite is read once, before the first flag is shown; a later read could take a player's
    // flag for the default.
    if (icon && !data_.flagRead) {
        data_.defaultFlag = icon->sprite;
        data_.flagRead = true;
    }
    FakeLeaderboardRow::ShowFlag(icon, flagCode.Get(), user.countryCode, data_.defaultFlag);
}

bool FakeUserDisplayer::Initialize() {
    const FakeUserData* user = Entry();
    if (!user) return false;
    ShowName(user->name);
    ShowFlag(*user);
    return true;
}

void FakeUserDisplayer::UpdateName() {
    if (const FakeUserData* user = Entry()) ShowName(user->name);
}

void FakeUserDisplayer::CheckUpdate() {
    const FakeUserData* user = Entry();
    if (user && user->name != data_.shownName) UpdateLeader(*user);
}

void FakeUserDisplayer::UpdateLeader(const FakeUserData& user) {
    engine::Text* text = usernameText.Get();
    // The new name is remembered at once, so a second check before the fade
    // ends does not start another.
    data_.shownName = user.name;
    // With no text there is no fade to wait for, so the flag changes at once.
    if (!text) {
        ShowFlag(user);
        return;
    }
    engine::Handle<FakeUserDisplayer> self(this);
    // A copy, because the entry points into the board's snapshot, which may be retaken while the
    // fades run.
    const FakeUserData copy = user;
    engine::FadeTo(GraphicColor(text), 0.f, UPDATE_DURATION, text->Owner()).OnComplete([self, copy] {
        FakeUserDisplayer* d = self.Get();
        if (!d) return;
        engine::Text* t = d->usernameText.Get();
        d->ShowName(copy.name);
        if (!t) return;
        // Each fade takes 0.2 seconds, so the flag follows about 0.4 seconds after the change was
        // noticed.
        engine::FadeTo(GraphicColor(t), 1.f, UPDATE_DURATION, t->Owner()).OnComplete([self, copy] {
            if (FakeUserDisplayer* again = self.Get()) again->ShowFlag(copy);
        });
    });
}

}  // namespace leaderboards
