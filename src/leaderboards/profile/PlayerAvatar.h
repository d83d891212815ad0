#pragma once
// One avatar of the name and avatar editor's grid: a click hands its id to
// the editor; when told of a selection it grows to selectedSize and shows its
// border if the id is its own, else shrinks to normalSize without border.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Image.h"

namespace leaderboards {

class UserDetailsController;

class PlayerAvatar : public engine::Component {
    VIALMIX_TYPE(PlayerAvatar, engine::Component)
public:
    using SelectCallback = std::function<void(const std::string&)>;

    void Init(SelectCallback callback) { onSelectAvatarCallback = std::move(callback); }
    void OnClick();
    void HandleNewAvatarSelected(const std::string& avatarId);
    bool IsSelected() const { return selected_; }

    engine::Handle<UserDetailsController> userDetailsController;
    engine::Handle<engine::RectTransform> containerTransform;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::SceneObject> border;
    std::string avatarId;
    float selectedSize = 190.f;
    float normalSize = 160.f;
    SelectCallback onSelectAvatarCallback;

private:
    bool selected_ = false;
};

}  // namespace leaderboards
