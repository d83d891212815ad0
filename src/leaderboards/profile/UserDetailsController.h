#pragma once
// The player's name and avatar editor, a popup view. Opening shows the name
// in use (the simulated board's when it is the board in use, else the online
// one) and highlights the stored avatar. A picked avatar is stored at once; a
// typed name only on Done, and only when it is 1 to 64 code points of UTF-8
// and not blank only; a refused name puts the stored one back in the field.
// Done with a valid name stores it when the name or the avatar changed; with
// the simulated board it also renames the player's entry, saves the board,
// refreshes its display copy, raises onLeaderboardNameChanged and renames the
// board's rows through renameRows. Closing without Done drops a typed name.

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/InputField.h"
#include "ui/views/UIBehaviour.h"

namespace framework {
class BoolVariable_Configurable;
class SimpleEvent;
class StringVariable;
}  // namespace framework
namespace services {
class RedisUserDataSystem;
}

namespace leaderboards {

class FakeLeaderboardCaching;
class PlayerAvatar;

class UserDetailsController : public ui::UIBehaviour {
    VIALMIX_TYPE(UserDetailsController, ui::UIBehaviour)
public:
    static constexpr int MIN_CHAR_LIMIT = 1;
    static constexpr int MAX_CHAR_LIMIT = 64;
    static constexpr const char* NO_AVATARS_ERROR = "No assigned avatars!!! Stop the game and run GenerateAvatars.";

    void OnOpened() override;
    void OnAvatarSelected(const std::string& avatarId);
    void OnDoneClicked();
    // Whether `text` can be a player's name.
    static bool IsValidName(const std::string& text);

    framework::StringVariable* playerNameVariable = nullptr;
    framework::StringVariable* fakePlayerName = nullptr;
    framework::StringVariable* avatarIdVariable = nullptr;
    framework::BoolVariable_Configurable* isFakeLeaderboard = nullptr;
    FakeLeaderboardCaching* fakeLeaderboardCaching = nullptr;
    framework::SimpleEvent* onLeaderboardNameChanged = nullptr;
    std::vector<engine::Handle<PlayerAvatar>> avatars;
    engine::Handle<engine::InputField> inputField;
    // The board screen's hook: renames the player's pinned row and, when the
    // list shows one at `rank`, that row. Unset while no board screen is built.
    std::function<void(const std::string& name, int rank)> renameRows;
    // Grid generation material; unused while the game runs.
    services::RedisUserDataSystem* userDataSystem = nullptr;
    std::string avatarPrefix = "avatar_";
    int avatarNameMin = 1;
    int avatarNameMax = 8;

protected:
    void Start() override;

private:
    bool UsesFake() const;
    framework::StringVariable* NameInUse() const;

    std::string cachedPlayerName_;
    std::string cachedAvatarId_;
    bool valueChanged_ = false;
};

}  // namespace leaderboards
