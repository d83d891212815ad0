/*
 * Checks the generic popup, which is filled and opened by an event, and the back key, which
 * presses a view's back part or offers to quit. The two meet in openEvent and closeEvent: the back
 * system asks its quit question through the first, and the popup builds its texts and buttons from
 * what it receives. PressBack injects the key and runs one frame, after which presses, popup state
 * and quit request can be read. The back system keeps registered parts, so it is reset around each
 * test.
 */
#include <gtest/gtest.h>

#include "services/localization/LocalizationTestSupport.h"

#include "engine/gui/Image.h"
#include "framework/runtime/Dispatcher.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/UIBehaviour_GenericPopup.h"
#include "ui/views/ViewTestSupport.h"

namespace ui {
namespace {

class PopupAndBackButtonTest : public testing::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        framework::Dispatcher::ResetForTests();
        engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
        M = MakeState<UIState>("Main");
        G = MakeState<UIState>("Gameplay");
        A = MakeState<UIStatePopup>("PopupA");
        P = MakeState<UIStatePassivePopup>("Passive");
        genericState = MakeState<UIStatePopup>("GenericPopup");
        // Only these three keys exist, so other strings such as "Vialmix" or "unknown_key"
        // exercise the fallback for a missing key.
        locale = services::testing::MakeLocalization(
                     {{framework::Language::English,
                       {{"sys_quit_game", "Quit the game?"}, {"sys_generic_yes", "Yes"}, {"sys_generic_no", "No"}}}})
                     .system;
        openEvent = Assets().Create<framework::PopupEvent>("PopupOpen");
        closeEvent = Assets().Create<framework::SimpleEvent>("PopupClose");
        backConfig = Assets().Create<ZamrockGameConfig_BackButton>("GameConfig_BackButton");
        // The platform the test runs on has to be listed, or no quit question would be offered;
        // the last test relies on that.
        backConfig->quitPlatforms = {ZamrockGameConfig_BackButton::kCurrentPlatform};
        back = Assets().Create<BackButtonSystem>("BackButtonSystem");
        back->uiSystem = system;
        back->popupOpen = openEvent;
        back->popupClose = closeEvent;
        // Must follow the locale, the events and genericState, since it copies all of them into
        // the popup's fields.
        MakePopup();
        Frames(1);
        // Reset comes before Initialize, so the system does not carry over parts or state from
        // before this test.
        back->Reset();
        back->Initialize();
    }
    void TearDown() override {
        // Done while the scene still exists, so the system lets go of its parts before the base
        // fixture takes the views down.
        back->Reset();
        ViewFixture::TearDown();
        framework::Dispatcher::ResetForTests();
    }

    // Builds the whole popup on an inactive object and activates it last, when its events, state
    // and template are set. The title sits on the content itself, and the buttons are made under
    // row.
    void MakePopup() {
        engine::SceneObject* o = engine::NewObject("generic");
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>()->sortingOrder = 50;
        o->AddComponent<engine::CanvasGroup>();
        engine::SceneObject* content = o->CreateChild("Content");
        engine::SceneObject* row = content->CreateChild("row");
        popup = o->AddComponent<UIBehaviour_GenericPopup>();
        popup->uiSystem = system;
        popup->activeStates = {genericState};
        popup->SetTransitionAsset(fade);
        popup->locale = locale;
        popup->popupEvent = openEvent;
        popup->popupCloseEvent = closeEvent;
        popup->system = system;
        popup->state = genericState;
        popup->title = content->AddComponent<engine::Text>();
        popup->description = content->CreateChild("description")->AddComponent<engine::Text>();
        popup->buttonParent = row;
        // There is no entry for None, so a button of that colour keeps the sprite its template
        // gave it.
        popup->buttonColors = {{GenericButtonColor::Blue, "blue"}, {GenericButtonColor::Green, "green"}};
        popup->buttonTemplate = [](engine::SceneObject* parent) {
            engine::SceneObject* b = engine::NewObject("button", parent);
            // Marks a button whose sprite was not replaced by a colour.
            b->AddComponent<engine::Image>()->sprite = "template";
            b->AddComponent<engine::Button>();
            b->CreateChild("label")->AddComponent<engine::Text>();
            return b;
        };
        o->SetActive(true);
    }

    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        // Entries whose object has been destroyed are skipped, so the result shrinks once old
        // buttons are gone. That is how the tests see when a set is removed.
        for (auto& b : popup->Buttons())
            if (auto* o = b.Get()) out.push_back(o->GetComponentInChildren<engine::Text>(true)->text);
        return out;
    }
    engine::Button* PopupButton(std::size_t i) {
        return popup->Buttons().at(i)->GetComponentInChildren<engine::Button>(true);
    }

    // A view for `state` whose content holds a back part over its own button.
    struct BackView {
        View view;
        BackButtonObject* part;
        engine::Button* button;
        int presses = 0;
    };
    std::unique_ptr<BackView> MakeBackView(const std::string& name, UIStateBase* state, int sortingOrder) {
        // Held on the heap because the click listener keeps a raw pointer to it. The address must
        // not change, and the caller has to keep the result alive for as long as the button can be
        // pressed.
        auto bv = std::make_unique<BackView>();
        bv->view = MakeView(name, {state}, fade);
        bv->view.canvas->sortingOrder = sortingOrder;
        engine::SceneObject* b = bv->view.content->CreateChild("back");
        bv->button = b->AddComponent<engine::Button>();
        BackView* raw = bv.get();
        bv->button->onClick.AddPersistentListener([raw] { ++raw->presses; });
        bv->part = b->AddComponent<BackButtonObject>();
        bv->part->controller = back;
        bv->view.view->SetEnabled(false);  // collect the new part
        bv->view.view->SetEnabled(true);
        return bv;
    }

    void PressBack() {
        engine::Engine::Current().Headless()->InjectBackKey();
        Frames(1);
    }

    UIState *M = nullptr, *G = nullptr;
    UIStatePopup *A = nullptr, *genericState = nullptr;
    UIStatePassivePopup* P = nullptr;
    services::LocalizationSystem* locale = nullptr;
    framework::PopupEvent* openEvent = nullptr;
    framework::SimpleEvent* closeEvent = nullptr;
    ZamrockGameConfig_BackButton* backConfig = nullptr;
    BackButtonSystem* back = nullptr;
    UIBehaviour_GenericPopup* popup = nullptr;
};

TEST_F(PopupAndBackButtonTest, GenericPopupTextsButtonsAndReopen) {
    M->Activate();
    int yes = 0;
    // Texts are looked up as keys, and the labels are also put in upper case: sys_generic_yes
    // becomes "Yes" and then "YES", while unknown_key has no entry and becomes "UNKNOWN_KEY".
    openEvent->Invoke("Vialmix", "sys_quit_game",
                      {GenericPopupButton("sys_generic_yes", [&] { ++yes; }, GenericButtonColor::Blue),
                       GenericPopupButton("unknown_key", [] {}, GenericButtonColor::None)});
    EXPECT_EQ(popup->title->text, "Vialmix");  // a missing key shows the key
    EXPECT_EQ(popup->description->text, "Quit the game?");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"YES", "UNKNOWN_KEY"}));
    EXPECT_EQ(popup->Buttons()[0]->GetComponent<engine::Image>()->sprite, "blue");
    EXPECT_EQ(popup->Buttons()[1]->GetComponent<engine::Image>()->sprite, "template");
    EXPECT_TRUE(popup->IsOpen());
    PopupButton(0)->Press();
    EXPECT_EQ(yes, 1);

    // Pressing Yes ran its action but left the popup open. Dropping what was recorded so far means
    // that ScreenChanges() can only show a switch caused by the second invoke.
    platform::AnalyticsClient::Instance().Clear();
    openEvent->Invoke("t", "d", {GenericPopupButton("sys_generic_no", [] {})});
    Frames(1);  // the first set's objects go at the end of the frame
    EXPECT_EQ(Labels(), (std::vector<std::string>{"NO"}));
    EXPECT_TRUE(ScreenChanges().empty());  // no second switch

    closeEvent->Invoke();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Labels().size(), 1u);  // kept while the closing fade runs
    // Half a second outlasts the closing fade, after which the buttons are removed.
    Seconds(0.5);
    EXPECT_TRUE(Labels().empty());
}

TEST_F(PopupAndBackButtonTest, CloseEventActsOnlyOnTheGenericPopup) {
    M->Activate();
    A->Activate();
    closeEvent->Invoke();  // the generic popup is not open: popup A stays
    EXPECT_EQ(system->CurrentPopupState(), A);
}

TEST_F(PopupAndBackButtonTest, HighestSortingOrderPressedAndNonInteractableSkipped) {
    auto a = MakeBackView("a", A, 5);
    auto p = MakeBackView("p", P, 10);
    M->Activate();
    A->Activate();
    P->Activate();  // a stays open beneath the passive popup
    // Both parts must be registered at the same time, or the presses below would say nothing about
    // which one is preferred.
    ASSERT_EQ(back->SubscribedBackButtons().size(), 2u);
    PressBack();
    EXPECT_EQ(p->presses, 1);
    EXPECT_EQ(a->presses, 0);

    p->button->interactable = false;
    // The key goes on to the next part in order, a at 5, and is not lost on the button that cannot
    // be pressed.
    PressBack();
    EXPECT_EQ(a->presses, 1);

    p->button->interactable = true;
    // Changed after both parts registered, so the order has to be read at the time of the press.
    // An order remembered as 10 would still prefer p.
    p->view.canvas->sortingOrder = 5;  // equal: the first registered wins
    PressBack();
    EXPECT_EQ(a->presses, 2);
}

TEST_F(PopupAndBackButtonTest, QuitOfferedOnListedScreensAndNoCloses) {
    // No view here has a back part, so each key press comes down to the quit question and its
    // conditions.
    backConfig->allowApplicationQuitForStates = {M};
    G->Activate();
    PressBack();
    EXPECT_FALSE(popup->IsOpen());  // unlisted screen

    M->Activate();
    A->Activate();
    PressBack();
    EXPECT_FALSE(popup->IsOpen());  // a popup is open
    // Closes popup A, which leaves M open with no popup over it, the case in which the question is
    // offered.
    system->OnBack();

    PressBack();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->description->text, "Quit the game?");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"YES", "NO"}));
    EXPECT_EQ(popup->Buttons()[0]->GetComponent<engine::Image>()->sprite, "blue");
    EXPECT_EQ(popup->Buttons()[1]->GetComponent<engine::Image>()->sprite, "green");
    PopupButton(1)->Press();  // "No"
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(system->CurrentPopupState(), emptyPopup);
    EXPECT_FALSE(engine::Engine::Current().Loop().QuitRequested());

    // An empty list lifts the limits on both screen and popup: the same press over popup A offered
    // nothing while M was listed.
    backConfig->allowApplicationQuitForStates.clear();
    A->Activate();
    PressBack();  // with no list: offered whatever the screen or popup
    EXPECT_TRUE(popup->IsOpen());
    PopupButton(0)->Press();
    EXPECT_TRUE(engine::Engine::Current().Loop().QuitRequested());
}

TEST_F(PopupAndBackButtonTest, UnlistedPlatformOffersNothing) {
    // The list of states is left unfilled and no popup is open, so only the platform can hold the
    // question back.
    backConfig->quitPlatforms = {"Android"};
    M->Activate();
    PressBack();
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace ui
