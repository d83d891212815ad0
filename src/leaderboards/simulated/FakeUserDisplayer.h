#pragma once
// The display of the player at one fixed position of the simulated board
// (the leader, second, third): the name cut to its element and the flag.
// It remembers the full name it last showed, so a leader whose name had to be
// cut does not re-animate at every level end; when the name there changes,
// the text fades out, takes the new (cut) name, fades back in and the flag
// follows. Initialize reports false when the snapshot has no entry there.

#include <string>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/events/SimpleEvent.h"
#include "leaderboards/simulated/FakeUserData.h"

namespace leaderboards {

class FakeUiLeaderboard;

class FakeUserDisplayer : public engine::Component {
    VIALMIX_TYPE(FakeUserDisplayer, engine::Component)
public:
    static constexpr float UPDATE_DURATION = 0.2f;

    // Scene data.
    int rank = 0;
    engine::Handle<engine::Image> flagIcon;
    engine::Handle<engine::Text> usernameText;
    engine::Handle<engine::Text> flagCode;
    framework::SimpleEvent* onLeaderboardNameChanged = nullptr;
    framework::SimpleEvent* onLeadersUpdate = nullptr;
    engine::Handle<FakeUiLeaderboard> leaderboard;

    bool Initialize();
    void UpdateName();
    void CheckUpdate();
    void UpdateLeader(const FakeUserData& user);
    const std::string& ShownName() const { return data_.shownName; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const FakeUserData* Entry() const;
    void ShowName(const std::string& name);
    void ShowFlag(const FakeUserData& user);

    struct Data {
        std::string shownName;
        std::string defaultFlag;
        bool flagRead = false;
    } data_;
};

}  // namespace leaderboards
