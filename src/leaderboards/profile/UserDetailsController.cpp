/*
 * Edits the player's name and avatar through shared variables. OnOpened loads both values into the
 * caches, clicks on the avatars come back through OnAvatarSelected, and OnDoneClicked checks the
 * text against the caches or the simulated player's entry before storing it. valueChanged_ links
 * the two paths: a new avatar alone is enough for Done to run its full course.
 */
#include "leaderboards/profile/UserDetailsController.h"

#include "engine/io/TextClasses.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/Log.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/StringVariable.h"
#include "leaderboards/profile/PlayerAvatar.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeUserData.h"

namespace leaderboards {

void UserDetailsController::Start() {
    UIBehaviour::Start();
    if (avatars.empty()) {
        framework::Log::Error(NO_AVATARS_ERROR);
        return;
    }
    // The callback captures this raw, so the controller has to outlive any click on these avatars.
    for (auto& avatar : avatars)
        if (auto* a = avatar.Get()) a->Init([this](const std::string& id) { OnAvatarSelected(id); });
}

bool UserDetailsController::UsesFake() const { return isFakeLeaderboard && isFakeLeaderboard->Value(); }

framework::StringVariable* UserDetailsController::NameInUse() const {
    return UsesFake() ? fakePlayerName : playerNameVariable;
}

void UserDetailsController::OnOpened() {
    UIBehaviour::OnOpened();
    valueChanged_ = false;
    framework::StringVariable* name = NameInUse();
    cachedPlayerName_ = name ? name->Value() : std::string();
    cachedAvatarId_ = avatarIdVariable ? avatarIdVariable->Value() : std::string();
    if (auto* field = inputField.Get()) field->SetTextWithoutNotify(cachedPlayerName_);
    const std::string current = cachedAvatarId_;
    // The id equals the cached one, so this call just redraws the highlights and leaves
    // valueChanged_ false.
    OnAvatarSelected(current);
}

void UserDetailsController::OnAvatarSelected(const std::string& avatarId) {
    for (auto& avatar : avatars)
        if (auto* a = avatar.Get()) a->HandleNewAvatarSelected(avatarId);
    // Tested after the redraw, so picking the current avatar again refreshes the grid but stores
    // nothing.
    if (avatarId == cachedAvatarId_) return;
    valueChanged_ = true;
    cachedAvatarId_ = avatarId;
    if (avatarIdVariable) avatarIdVariable->SetValue(avatarId);
}

bool UserDetailsController::IsValidName(const std::string& text) {
    const auto points = engine::TextClasses::DecodeUtf8(text);
    if (!points) return false;
    // Counts code points, not bytes: "é" takes two bytes but counts as one character. Malformed
    // UTF-8 was refused above.
    const auto length = static_cast<int>(points->size());
    if (length < MIN_CHAR_LIMIT || length > MAX_CHAR_LIMIT) return false;
    for (char32_t c : *points)
        if (!engine::TextClasses::IsWhiteSpace(c)) return true;
    return false;
}

void UserDetailsController::OnDoneClicked() {
    engine::InputField* field = inputField.Get();
    const std::string text = field ? field->GetText() : std::string();
    framework::StringVariable* name = NameInUse();
    if (!IsValidName(text)) {
        if (field) field->SetTextWithoutNotify(name ? name->Value() : std::string());
        return;
    }
    FakeUserData* player = fakeLeaderboardCaching ? fakeLeaderboardCaching->CurrentUser() : nullptr;
    const bool fake = UsesFake();
    // The online name is compared with the cached one, the simulated name with the player's entry
    // on the board; without such an entry the name counts as changed.
    if ((!fake && text != cachedPlayerName_) || (fake && (!player || text != player->name))) valueChanged_ = true;
    if (!valueChanged_) return;

    if (name) name->SetValue(text);
    if (!fake) {
        cachedPlayerName_ = playerNameVariable ? playerNameVariable->Value() : text;
        return;
    }
    if (player) {
        player->name = text;
        fakeLeaderboardCaching->SaveCachingData();
        fakeLeaderboardCaching->CopyData();
    }
    if (onLeaderboardNameChanged) onLeaderboardNameChanged->Invoke();
    // Without a player entry the rank passed is -1, which is no list position.
    if (renameRows) renameRows(text, player ? player->rank : -1);
}

}  // namespace leaderboards
