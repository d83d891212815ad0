/*
 * Builds a name and avatar editor around one controller on the popup's canvas, and a separate
 * button that opens it. The shared assets are handed to the controller first, then the name field
 * and the avatar slots are added, since the slots read their id prefix from the controller and are
 * listed in it. A click on an avatar goes to its PlayerAvatar, Done goes to the controller, and
 * closing goes to the UI system. The edit button reaches the popup only through its state asset,
 * so it needs no pointer to the popup's objects.
 */
#include "app/scenes/UserDetailsPopupBuilder.h"

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/gui/InputField.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/StringVariable.h"
#include "leaderboards/profile/PlayerAvatar.h"
#include "leaderboards/profile/UserDetailsController.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "services/userdata/RedisUserDataSystem.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"

namespace app {

namespace {
// Over the screens and the settings panel (50), beside the language choice.
constexpr int kUserDetailsOrder = 56;
// The ids are the controller's prefix followed by 1 to 8. The grid places two rows only, so the
// count must not exceed twice kAvatarColumns, or further slots would land on those of the second
// row.
constexpr int kAvatarCount = 8;
constexpr int kAvatarColumns = 4;

// Returns the field for the controller to hold. The length limit is the controller's own constant,
// so the two share a single number.
engine::InputField* BuildNameField(engine::SceneObject* panel) {
    using kit::At;
    engine::Image* box = kit::MakeImage(panel, "NameField", At({0.5f, 1}, {0, -330}, {700, 130}), "panel_inner",
                                        kit::kWhite, true);
    auto* field = box->Owner()->AddComponent<engine::InputField>();
    field->characterLimit = leaderboards::UserDetailsController::MAX_CHAR_LIMIT;
    field->targetGraphic = box;
    // Inset by 30 at each side and 10 above and below, which leaves 640 x 110 inside the 700 x 130
    // box.
    engine::Text* shown = kit::MakeText(box->Owner(), "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -20}}, "",
                                        56.f, kit::kInk, engine::TextAnchor::MiddleLeft, false);
    // A typed name is shown as written, never as mark-up.
    shown->richText = false;
    // A long name runs on in one line instead of wrapping to a second one.
    shown->horizontalOverflow = engine::HorizontalWrap::Overflow;
    field->textComponent = shown;
    return field;
}

// Each slot carries the button and the PlayerAvatar on one object, with the two images as its
// children. The controller must already have its avatarPrefix, from which the ids are formed.
void BuildAvatarGrid(engine::SceneObject* panel, leaderboards::UserDetailsController* controller) {
    using kit::At;
    engine::RectTransform* grid = kit::Node(panel, "AvatarGrid", At({0.5f, 1}, {0, -720}, {800, 420}));
    for (int i = 0; i < kAvatarCount; ++i) {
        // The id doubles as the sprite name of the face, so an added avatar needs a sprite of the
        // same name.
        const std::string id = controller->avatarPrefix + std::to_string(i + 1);
        // Centres the four columns on the grid's middle: x is -300, -100, 100 or 300. For i = 5
        // the column is 1, so the slot stands at (-100, -110) and its id ends in 6.
        const float x = (static_cast<float>(i % kAvatarColumns) - 1.5f) * 200.f;
        const float y = i < kAvatarColumns ? 100.f : -110.f;
        engine::RectTransform* slot = kit::Node(grid->Owner(), "Avatar" + std::to_string(i + 1),
                                                At({0.5f, 0.5f}, {x, y}, {160, 160}));
        // Made before the face, so it is drawn behind it. The face is 22 smaller in both
        // directions, which leaves 11 of the border showing around it.
        engine::Image* border = kit::MakeImage(slot->Owner(), "Border", kit::Stretch(), "avatar_border",
                                               {1.f, 0.82f, 0.3f, 1.f});
        border->raycastTarget = false;
        engine::Image* face = kit::MakeImage(slot->Owner(), "Image", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-22, -22}},
                                             id);
        auto* button = slot->Owner()->AddComponent<engine::Button>();
        button->targetGraphic = face;
        auto* avatar = slot->Owner()->AddComponent<leaderboards::PlayerAvatar>();
        avatar->userDetailsController = controller;
        avatar->containerTransform = slot;
        avatar->image = face;
        avatar->border = border->Owner();
        avatar->avatarId = id;
        engine::Handle<leaderboards::PlayerAvatar> handle(avatar);
        button->onClick.AddPersistentListener([handle] {
            if (auto* a = handle.Get()) a->OnClick();
        });
        // Appended in id order, so the list follows the grid from left to right and top to bottom.
        controller->avatars.push_back(handle);
    }
}

}  // namespace

// Both this function and AddUserDetailsEditButton find the state by the name "UserDetailsPopup",
// which is the only link between them.
void BuildUserDetailsPopup(engine::SceneObject* ui) {
    using kit::At;
    auto& assets = engine::Engine::Current().Assets();
    auto* system = assets.Find<ui::UISystem>("UISystem");
    auto* state = assets.Find<ui::UIStateBase>("UserDetailsPopup");

    engine::Canvas* canvas = kit::MakeCanvas(ui, "UserDetailsCanvas", kUserDetailsOrder);
    engine::SceneObject* c = canvas->Owner();
    engine::Image* panel = kit::MakeDimmedPanel(c, {900, 1300});
    engine::SceneObject* p = panel->Owner();
    // 200 narrower than the panel, the title leaves 100 free at each side; the close button sits
    // at the right-hand corner.
    texts::Localize(kit::MakeText(p, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-200, 110}}, "user_details_title",
                                  64.f, kit::kInk));
    texts::Localize(kit::MakeText(p, "NameLabel", At({0.5f, 1}, {0, -210}, {700, 80}), "user_details_name", 48.f,
                                  kit::kInk));

    auto* controller = c->AddComponent<leaderboards::UserDetailsController>();
    controller->uiSystem = system;
    controller->activeStates = {state};
    controller->playerNameVariable = assets.Find<framework::StringVariable>("PlayerData_LeaderboardPlayerName");
    controller->fakePlayerName = assets.Find<framework::StringVariable>("PlayerData_FakeLeaderboardPlayerName");
    controller->avatarIdVariable = assets.Find<framework::StringVariable>("PlayerData_AvatarId");
    controller->isFakeLeaderboard = assets.Find<framework::BoolVariable_Configurable>("IsFakeLeaderboard");
    controller->fakeLeaderboardCaching = assets.Find<leaderboards::FakeLeaderboardCaching>("FakeLeaderboardCaching");
    controller->onLeaderboardNameChanged = assets.Find<framework::SimpleEvent>("OnLeaderboardNameChanged");
    controller->userDataSystem = assets.Find<services::RedisUserDataSystem>("RedisUserDataSystem");
    controller->inputField = BuildNameField(p);

    texts::Localize(kit::MakeText(p, "AvatarLabel", At({0.5f, 1}, {0, -450}, {700, 80}), "user_details_avatar", 48.f,
                                  kit::kInk));
    BuildAvatarGrid(p, controller);

    // The click holds a handle rather than the raw pointer, so it does nothing once the controller
    // is gone.
    engine::Handle<leaderboards::UserDetailsController> handle(controller);
    engine::Button* done = kit::MakeLabelButton(p, "DoneButton", At({0.5f, 0}, {0, 140}, {480, 160}), "button_green",
                                                "user_details_done", 64.f);
    texts::Localize(done->Owner()->FindChild("Label")->GetComponent<engine::Text>());
    done->onClick.AddPersistentListener([handle] {
        if (auto* view = handle.Get()) view->OnDoneClicked();
    });

    // Closing only steps back in the UI system; unlike Done, it does not call the controller.
    kit::MakeCloseButton(p, [system] {
        if (system) system->OnBack();
    });
}

// Both assets are looked up now and captured by the click. If either is missing, the button is
// still built but a click does nothing.
void AddUserDetailsEditButton(engine::SceneObject* parent, engine::Vec2 anchor, engine::Vec2 position) {
    auto& assets = engine::Engine::Current().Assets();
    auto* system = assets.Find<ui::UISystem>("UISystem");
    auto* popup = assets.Find<ui::UIStateBase>("UserDetailsPopup");
    engine::Button* button = kit::MakeRoundButton(parent, "EditProfileButton", kit::At(anchor, position, {150, 150}),
                                                  "button_profile", "glyph_profile");
    button->onClick.AddPersistentListener([system, popup] {
        if (system && popup) system->ChangeState(popup);
    });
}

}  // namespace app
