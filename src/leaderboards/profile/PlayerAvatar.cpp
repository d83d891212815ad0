/*
 * Every avatar gets the same id and compares it with its own, so one pass over the grid both marks
 * the new pick and clears the old one.
 */
#include "leaderboards/profile/PlayerAvatar.h"

#include "engine/core/SceneObject.h"

namespace leaderboards {

void PlayerAvatar::OnClick() {
    if (onSelectAvatarCallback) onSelectAvatarCallback(avatarId);
}

void PlayerAvatar::HandleNewAvatarSelected(const std::string& selectedId) {
    selected_ = selectedId == avatarId;
    const float size = selected_ ? selectedSize : normalSize;
    if (auto* t = containerTransform.Get()) t->sizeDelta = {size, size};
    if (auto* b = border.Get()) b->SetActive(selected_);
}

}  // namespace leaderboards
