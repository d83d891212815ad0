/*
 * Tests the UI state service, which keeps a current screen and a current popup, each with its own
 * history. Activating a state changes one of the two slots, raises onStateChanged and reports a
 * screen change to analytics; going back takes states from the history. The fixture records each
 * raise as text, so the tests compare the order of announcements, the reports and the depth of the
 * histories.
 */
#include <gtest/gtest.h>

#include "ui/UiTestSupport.h"

namespace ui {
namespace {

using Strings = std::vector<std::string>;

class UISystemTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        M = MakeState<UIState>("Main");
        G = MakeState<UIState>("Gameplay");
        A = MakeState<UIStatePopup>("PopupA");
        B = MakeState<UIStatePopup>("PopupB");
        system->onStateChanged += [this](UIStateBase* s, bool popup) {
            // T marks a popup and F a screen, so one list shows the order across both slots.
            announced.push_back(s->Name() + (popup ? ":T" : ":F"));
        };
    }
    UIState *M = nullptr, *G = nullptr;
    UIStatePopup *A = nullptr, *B = nullptr;
    Strings announced;
};

// The worked example: from screen M, popups A and B, then back twice; the
// screen_change parameters include the first switch from nothing.
TEST_F(UISystemTest, PopupTableWithBackAndScreenChangeReports) {
    M->Activate();
    struct Step {
        std::function<void()> act;
        UIStateBase* popup;
        // Depth of the popup history after the step. Opening A over the empty popup leaves it at
        // 0, because the empty popup is not pushed; B then pushes A.
        std::size_t stack;
        Strings callbacks;
        Strings reports;
    };
    std::vector<Step> steps = {
        {[&] { A->Activate(); }, A, 0, {"PopupA:T"}, {"EmptyPopup>PopupA:True"}},
        {[&] { B->Activate(); }, B, 1, {"PopupB:T"}, {"PopupA>PopupB:True"}},
        {[&] { system->OnBack(); }, A, 0, {"PopupA:T"}, {"PopupB>PopupA:True"}},
        {[&] { system->OnBack(); }, emptyPopup, 0, {"EmptyPopup:T", "Main:F"},
         {"PopupA>EmptyPopup:True", "Main>Main:False"}},
    };
    EXPECT_EQ(ScreenChanges(), (Strings{">Main:False"}));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        announced.clear();
        // Cleared along with the announcements, so each step is compared with its own reports
        // only.
        platform::AnalyticsClient::Instance().Clear();
        steps[i].act();
        SCOPED_TRACE(i);
        EXPECT_EQ(system->CurrentPopupState(), steps[i].popup);
        EXPECT_EQ(system->PreviousPopupStates().Count(), steps[i].stack);
        EXPECT_EQ(announced, steps[i].callbacks);
        EXPECT_EQ(ScreenChanges(), steps[i].reports);
        // Closing the last popup announces the screen again, as Main>Main, but no step here
        // changes the screen itself.
        EXPECT_EQ(system->CurrentState(), M);
    }
}

TEST_F(UISystemTest, ScreensStackAndReannounce) {
    M->Activate();
    G->Activate();
    G->Activate();  // again: announced, pushed only once
    EXPECT_EQ(announced, (Strings{"Main:F", "Gameplay:F", "Gameplay:F"}));
    // The history holds Main and Gameplay: the repeated activation pushed Gameplay itself, so the
    // first step back lands on Gameplay again and the second on Main.
    EXPECT_EQ(system->PreviousStates().Count(), 2u);
    system->OnBack_Screen();
    EXPECT_EQ(system->CurrentState(), G);
    system->OnBack_Screen();
    EXPECT_EQ(system->CurrentState(), M);
    announced.clear();
    system->OnBack_Screen();  // empty stack: nothing
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(system->CurrentState(), M);
    // Switching the screen leaves the popup slot alone.
    A->Activate();
    G->Activate();
    EXPECT_EQ(system->CurrentPopupState(), A);
    EXPECT_EQ(system->GetFocusedState(), A);
    EXPECT_TRUE(system->IsFocusedStatePopup());
}

TEST_F(UISystemTest, BackAllClearAndNone) {
    M->Activate();
    auto* C = MakeState<UIStatePopup>("PopupC");
    A->Activate();
    B->Activate();
    C->Activate();
    announced.clear();
    // Three popups deep, this goes straight to the empty popup; B and A are not announced on the
    // way.
    system->OnBackAll();
    EXPECT_EQ(announced, (Strings{"EmptyPopup:T", "Main:F"}));
    EXPECT_EQ(system->PreviousPopupStates().Count(), 0u);

    A->Activate();
    B->Activate();
    announced.clear();
    system->ClearAllPopups();  // forward: B pushed, then forgotten; screen not announced
    EXPECT_EQ(announced, (Strings{"EmptyPopup:T"}));
    EXPECT_EQ(system->PreviousPopupStates().Count(), 0u);
    announced.clear();
    // With nothing open and no history, going back still announces the empty popup and the screen.
    system->OnBack();
    EXPECT_EQ(announced, (Strings{"EmptyPopup:T", "Main:F"}));

    announced.clear();
    platform::AnalyticsClient::Instance().Clear();
    // A null state is ignored: no announcement and no report.
    system->ChangeState(nullptr);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(ScreenChanges().empty());
}

TEST_F(UISystemTest, UninitialisedServiceForgetsHistoryOnEachSwitch) {
    M->Activate();
    A->Activate();
    // The service is not initialised again after this, so the next switch starts from nothing:
    // popup A is gone and Main is not pushed when Gameplay opens.
    system->Reset();
    G->Activate();
    EXPECT_EQ(system->CurrentPopupState(), emptyPopup);
    EXPECT_EQ(system->PreviousStates().Count(), 0u);  // M forgotten by the reset
}

// A listener that switches state or unsubscribes while being raised is safe:
// the raise works on a snapshot.
TEST_F(UISystemTest, ListenerChangingStateDuringRaise) {
    framework::Listener<UIStateBase*, bool> once;
    int calls = 0;
    // The listener is declared first and assigned here, so that its own body can refer to it and
    // unsubscribe.
    once = framework::Listener<UIStateBase*, bool>([&](UIStateBase* s, bool) {
        ++calls;
        system->onStateChanged -= once;
        if (s == A) B->Activate();
    });
    system->onStateChanged += once;
    M->Activate();  // calls=1, removed itself
    A->Activate();
    // The listener took itself off during Main's raise, so it never sees A, and B is not opened.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(system->CurrentPopupState(), A);

    int nested = 0;
    system->onStateChanged += [&](UIStateBase* s, bool) {
        // The counter lets only the first raise of A open B, so a later return to A would not open
        // it again.
        if (s == A && nested++ == 0) B->Activate();
    };
    system->OnBack();  // to the empty popup, then the screen; no nested switch
    A->Activate();
    // B is still current after the outer call returns, so the switch to A was complete before its
    // listeners ran and is not written again afterwards. A was pushed once, by the nested switch.
    EXPECT_EQ(system->CurrentPopupState(), B);
    EXPECT_EQ(system->PreviousPopupStates().Count(), 1u);
}

TEST_F(UISystemTest, DelayedActivationSwitchesEvenAfterAnotherState) {
    M->Activate();
    G->ActivateDelayed(0.5f);
    auto* other = MakeState<UIState>("Other");
    other->Activate();
    // Activating another screen in the meantime does not cancel the pending switch, which takes
    // over once its 0.5 s have passed.
    Seconds(0.5);
    EXPECT_EQ(system->CurrentState(), G);
}

}  // namespace
}  // namespace ui
