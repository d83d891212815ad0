/*
 * Builds the events screen under the given UI root and connects its parts to one shared
 * EventsSystem asset and one UI_EventsHandler on the canvas. The message panels and the player
 * list are stored in the handler as pairs of a state and a canvas group, and every such group
 * starts hidden. The card's texts, arrows and containers each carry their own component, which
 * finds its data through the same system or handler. The handler has to exist before the builders
 * run, because they keep its pointer. An events file has to be set before the screen is built.
 */
#include "app/scenes/EventsScreenBuilder.h"

#include "app/Game.h"
#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SafeAreaBuilder.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/ScrollRect.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "leaderboards/events/EventButtons.h"
#include "leaderboards/events/EventRewardsHandler.h"
#include "leaderboards/events/EventsSystem.h"
#include "leaderboards/events/EventsTestRunner.h"
#include "leaderboards/events/UI_CurrentPlayersTournament.h"
#include "leaderboards/events/UI_EventNameText.h"
#include "leaderboards/events/UI_EventVisualElementEnabler.h"
#include "leaderboards/events/UI_EventsHandler.h"
#include "leaderboards/events/UI_EventsNavigationButton.h"
#include "leaderboards/events/UI_EventsPlayer.h"
#include "leaderboards/events/UI_EventsPlayersScrollView.h"
#include "leaderboards/events/UI_EventsTimerText.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/UIBehaviour.h"

namespace app {
namespace {

using kit::At;
using State = leaderboards::UI_EventsHandler::UIEventsState;

constexpr float kHeader = 220.f;
constexpr float kInfoHeight = 260.f;
constexpr float kRowHeight = 140.f;
constexpr float kRowWidth = 980.f;
// With these values the list gets 1920 - 220 - 260 - 80 = 1360 units. The height is fixed, so it
// does not follow a smaller safe area.
constexpr float kListHeight = 1920.f - kHeader - kInfoHeight - 80.f;

// The one stored path, shared by the setter, the getter and AddDeveloperRunner. As a
// function-local static it is constructed at the first call, so no other static's initialization
// order matters.
std::string& EventsFile() {
    static std::string file;
    return file;
}

leaderboards::EventsSystem* Events() { return SceneAsset<leaderboards::EventsSystem>("EventsSystem"); }

// Adds a group that starts invisible and takes no input, so that nothing flashes up before a
// component or the handler shows it. The group is returned for callers that register it or change
// its start values.
engine::CanvasGroup* Group(engine::SceneObject* o) {
    auto* g = o->AddComponent<engine::CanvasGroup>();
    g->alpha = 0.f;
    g->interactable = g->blocksRaycasts = false;
    return g;
}

// T must have a public eventsSystem field. Further fields, such as text, are left to the caller,
// which sets them on the returned component.
template <class T>
T* Element(engine::SceneObject* o) {
    T* e = o->AddComponent<T>();
    e->eventsSystem = Events();
    return e;
}

// For text that comes from data rather than from the localized strings. Rich text is off, so a
// player name such as "<b>Al</b>" shows its tags as typed instead of changing the format.
engine::Text* ServerText(engine::SceneObject* parent, const std::string& name, const kit::Place& place, float size,
                         engine::Color colour = kit::kInk, engine::TextAnchor a = engine::TextAnchor::MiddleCenter) {
    engine::Text* t = kit::MakeText(parent, name, place, "", size, colour, a);
    t->richText = false;
    return t;
}

// The key is first set as the text itself, and Localize then works on that text object. The text
// box is inset to 860 x 280 inside the 920 x 320 panel.
engine::Text* Message(engine::SceneObject* parent, const std::string& key) {
    engine::Image* panel = kit::MakeImage(parent, "Panel", At({0.5f, 0.5f}, {0, 0}, {920, 320}), "panel", kit::kWhite, true);
    engine::Text* t = kit::MakeText(panel->Owner(), "Message", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -40}}, key,
                                    48.f, kit::kInk);
    // A translation longer than 860 units breaks into further lines instead of running out of the
    // panel.
    t->horizontalOverflow = engine::HorizontalWrap::Wrap;
    texts::Localize(t);
    return t;
}

// Makes one empty list row and returns its root. It has to keep this signature, because the
// function itself is handed to the list as its row template.
engine::SceneObject* BuildRow(engine::SceneObject* parent) {
    engine::RectTransform* rect = kit::Node(parent, "Row", At({0.5f, 1.f}, {0, 0}, {kRowWidth, kRowHeight}));
    engine::SceneObject* o = rect->Owner();
    // Unseen until the list gives it a player.
    Group(o);
    // The panel is 8 units narrower and 12 lower than its row, so rows stacked at their full
    // height of 140 still show a gap of 12.
    engine::Image* back = kit::MakeImage(o, "Background", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -12}}, "panel",
                                         kit::kWhite, true);
    back->raycastTarget = false;
    auto* row = o->AddComponent<leaderboards::UI_EventsPlayer>();
    engine::Image* disc = kit::MakeImage(o, "RankDisc", At({0, 0.5f}, {80, 0}, {100, 100}), "rank_general");
    disc->raycastTarget = false;
    row->rankText = ServerText(disc->Owner(), "Rank", kit::Stretch(), 42.f);
    // Across the 980 wide row the name takes 160 to 600 and the score 630 to 810, measured from
    // the left. Widening either one uses up the 30 units between them.
    row->nameText = ServerText(o, "Name", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {160, 0}, {440, 80}}, 46.f, kit::kInk,
                               engine::TextAnchor::MiddleLeft);
    row->scoreText = ServerText(o, "Score", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-170, 0}, {180, 80}}, 46.f, kit::kInk,
                                engine::TextAnchor::MiddleRight);
    engine::Image* box = kit::MakeImage(o, "RewardBox", At({1, 0.5f}, {-80, 0}, {110, 110}), "event_box_common");
    box->raycastTarget = false;
    // The box starts switched off, so a row without a reward needs no extra step to hide it.
    box->Owner()->SetActive(false);
    row->rewardBox = box;
    return o;
}

void BuildHeader(engine::SceneObject* safe, const EventsScreenParts& p, leaderboards::UI_EventsHandler* handler) {
    engine::RectTransform* header = kit::Node(safe, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeader}});
    engine::Image* back = kit::MakeImage(header->Owner(), "HeaderBack", kit::Stretch(), "panel_header", kit::kWhite, true);
    StretchIntoInset(back->GetRectTransform(), true);
    texts::Localize(kit::MakeText(header->Owner(), "Title", At({0.5f, 0.5f}, {0, 0}, {600, 110}), "events_title", 76.f));
    engine::Button* home = kit::MakeRoundButton(header->Owner(), "BackButton", At({0, 0.5f}, {120, 0}, {150, 150}),
                                                "button_home", "glyph_home");
    // The listener outlives this call, while p is only a reference to the caller's struct, so the
    // pointer is copied out and captured by value. It defaults to null, hence the check at the
    // press.
    ui::UISystem* system = p.uiSystem;
    home->onClick.AddPersistentListener([system] {
        if (system) system->OnBack_Screen();
    });
    auto* key = home->Owner()->AddComponent<ui::BackButtonObject>();
    key->controller = p.backButtons;
    key->SetButton(home);
    (void)handler;
}

// The event's name between the two arrows, and what its state shows under it.
void BuildInfo(engine::SceneObject* safe, leaderboards::UI_EventsHandler* handler) {
    engine::Image* card = kit::MakeImage(safe, "EventCard", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kHeader - 20.f},
                                                             {kRowWidth, kInfoHeight}},
                                         "panel", kit::kWhite, true);
    engine::SceneObject* c = card->Owner();
    engine::Text* name = ServerText(c, "EventName", At({0.5f, 1}, {0, -60}, {700, 90}), 60.f);
    Element<leaderboards::UI_EventNameText>(name->Owner())->text = name;
    // The offset picks the side as well as the step: -1 gives x = 120 from the left edge, and 1
    // gives x = -120 from the right edge, so both arrows lie inside the card.
    for (int offset : {-1, 1}) {
        engine::Button* b = kit::MakeLabelButton(c, offset < 0 ? "PreviousButton" : "NextButton",
                                                 At({offset < 0 ? 0.f : 1.f, 1}, {offset * -120.f, -75}, {120, 100}),
                                                 "panel_inner", offset < 0 ? "events_previous" : "events_next", 64.f);
        // Dark arrows on the light key: the thin glyphs stay readable.
        engine::Text* arrow = b->Owner()->FindChild("Label")->GetComponent<engine::Text>();
        arrow->color = kit::kInk;
        texts::Localize(arrow);
        Group(b->Owner());
        auto* nav = b->Owner()->AddComponent<leaderboards::UI_EventsNavigationButton>();
        nav->eventsSystem = Events();
        nav->eventsHandler = handler;
        nav->offset = offset;
        nav->SetButton(b);
    }
    // Running: the time left.
    engine::RectTransform* running = kit::Node(c, "ActiveContainer", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 140}});
    // This container and the one for an ended event fill the same strip of the card, 20 to 160
    // above its bottom edge. Both start hidden, and they would overlap if shown together.
    Group(running->Owner());
    Element<leaderboards::UI_EventActiveContainer>(running->Owner());
    engine::Text* left = ServerText(running->Owner(), "TimeLeft", At({0.5f, 0.5f}, {0, 0}, {700, 90}), 56.f);
    Group(left->Owner());
    Element<leaderboards::UI_EventsTimerText>(left->Owner())->text = left;
    // Over: the time since its end, and either the claim button or "claimed".
    engine::RectTransform* over = kit::Node(c, "InactiveContainer", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 140}});
    Group(over->Owner());
    Element<leaderboards::UI_EventInactiveContainer>(over->Owner());
    engine::Text* since = ServerText(over->Owner(), "TimeSinceEnd", At({0.5f, 0.5f}, {-170, 0}, {560, 70}), 36.f);
    // Unlike the running timer's group, this one starts at full alpha, so the text appears
    // together with the container around it.
    Group(since->Owner())->alpha = 1.f;
    Element<leaderboards::UI_EventEndedTimerText>(since->Owner())->text = since;
    engine::RectTransform* claimHolder = kit::Node(over->Owner(), "RewardContainer", At({1, 0.5f}, {-180, 0}, {300, 120}));
    Group(claimHolder->Owner());
    Element<leaderboards::UI_EventRewardContainer>(claimHolder->Owner());
    engine::Button* claim = kit::MakeLabelButton(claimHolder->Owner(), "ClaimButton", kit::Stretch(), "button_green",
                                                 "events_claim", 56.f);
    texts::Localize(claim->Owner()->FindChild("Label")->GetComponent<engine::Text>());
    auto* claimPart = claim->Owner()->AddComponent<leaderboards::UIButton_EventClaimReward>();
    claimPart->rewardsHandler = SceneAsset<leaderboards::EventRewardsHandler>("EventRewardsHandler");
    claimPart->eventsHandler = handler;
    claimPart->SetButton(claim);
    // Placed exactly over the claim button's holder. Both have their own group and start hidden,
    // so a move or resize of one has to be repeated for the other.
    engine::RectTransform* claimedHolder = kit::Node(over->Owner(), "EndedContainer", At({1, 0.5f}, {-180, 0}, {300, 120}));
    Group(claimedHolder->Owner());
    Element<leaderboards::UI_EventEndedContainer>(claimedHolder->Owner());
    texts::Localize(kit::MakeText(claimedHolder->Owner(), "Claimed", kit::Stretch(), "events_reward_claimed", 40.f,
                                  kit::kInk));
}

void BuildStates(engine::SceneObject* safe, leaderboards::UI_EventsHandler* handler) {
    // The area loses 220 + 260 + 40 = 520 units of height and its centre moves down by 260. That
    // keeps its bottom edge on the parent's and puts its top 20 units under the card, which ends
    // at 220 + 20 + 260 = 500.
    const kit::Place below{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -(kHeader + kInfoHeight + 40.f) * 0.5f},
                           {0, -(kHeader + kInfoHeight + 40.f)}};
    // Creates a state's container, registers its hidden group with the handler and returns the
    // object to be filled. A new state needs a call here, or the handler has no group to show for
    // it.
    auto part = [&](const char* name, State state) {
        engine::SceneObject* o = kit::Node(safe, name, below)->Owner();
        handler->states.push_back({state, Group(o)});
        return o;
    };
    Message(part("Loading", State::Loading), "events_loading");
    Message(part("NoActiveEvents", State::NoActiveEvents), "events_none");
    Message(part("Error", State::Error), "events_error");
    engine::SceneObject* notJoined = part("NotJoined", State::NotJoined);
    Message(notJoined, "events_not_joined");
    // The message panel reaches 160 below the centre and the button starts at 215, which leaves 55
    // units between them.
    engine::Button* join = kit::MakeLabelButton(notJoined, "JoinButton", At({0.5f, 0.5f}, {0, -300}, {440, 170}),
                                                "button_green", "events_join", 64.f);
    texts::Localize(join->Owner()->FindChild("Label")->GetComponent<engine::Text>());
    auto* joinPart = join->Owner()->AddComponent<leaderboards::UIButton_EventJoin>();
    joinPart->eventsSystem = Events();
    joinPart->eventsHandler = handler;
    joinPart->SetButton(join);

    engine::SceneObject* players = part("Players", State::Players);
    engine::RectTransform* view = kit::Node(players, "List", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                               {kRowWidth + 40.f, kListHeight}});
    view->Owner()->AddComponent<engine::RectMask2D>();
    // Fully transparent, it gives drags a surface to hit between and below the rows. It is created
    // before the content, so it lies behind the rows.
    kit::MakeImage(view->Owner(), "Hit", kit::Stretch(), "", {1.f, 1.f, 1.f, 0.f});
    // Pinned to the top edge of the view with a height of zero, so it grows downwards once it is
    // given a height.
    engine::RectTransform* content = kit::Node(view->Owner(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto* scrollRect = view->Owner()->AddComponent<engine::ScrollRect>();
    scrollRect->content = content;
    scrollRect->viewport = view;
    scrollRect->horizontal = false;
    auto* list = view->Owner()->AddComponent<leaderboards::UI_EventsPlayersScrollView>();
    list->eventsSystem = Events();
    list->eventsHandler = handler;
    // No row is built here: the list receives the function and can make as many rows as it needs.
    list->scrollElementTemplate = BuildRow;
    auto* current = players->AddComponent<leaderboards::UI_CurrentPlayersTournament>();
    current->eventsSystem = Events();
    current->eventsHandler = handler;
}

void AddDeveloperRunner(engine::SceneObject* uiRoot, ui::UIStateBase* state) {
    // A missing asset counts as developer mode off. The null check has to come first, since the
    // value is read through the pointer.
    auto* developer = engine::Engine::Current().Assets().Find<framework::BoolVariable>(kDeveloperModeAsset);
    if (!developer || !developer->Value() || EventsFile().empty()) return;
    auto* runner = uiRoot->AddComponent<leaderboards::EventsTestRunner>();
    runner->onSystemsInitialized = SceneAsset<framework::SimpleEvent>("OnGameStarted");
    runner->eventsState = state;
    runner->eventsSystem = Events();
    runner->eventsFile = EventsFile();
}

}  // namespace

// The path is copied into the runner while the screen is built, so a later call has no effect on a
// screen that already exists.
void SetDeveloperEventsFile(std::string path) { EventsFile() = std::move(path); }
// The reference follows later changes of the path, so copy the string to keep the present value.
const std::string& DeveloperEventsFile() { return EventsFile(); }

engine::SceneObject* BuildEventsScreen(const EventsScreenParts& p) {
    ui::UIStateBase* state = SceneAsset<ui::UIStateBase>("EventsState");
    engine::Canvas* canvas = kit::MakeCanvas(p.uiRoot, "EventsCanvas", 24);
    engine::SceneObject* c = canvas->Owner();
    // A child of the canvas rather than of the safe content, so the picture also fills the edges
    // outside the safe area.
    kit::MakeImage(c, "Background", kit::Stretch(), "bg_dusk");
    engine::SceneObject* safe = SafeContent(c);
    auto* handler = c->AddComponent<leaderboards::UI_EventsHandler>();
    handler->eventsSystem = Events();
    BuildStates(safe, handler);
    BuildInfo(safe, handler);
    BuildHeader(safe, p, handler);
    auto* view = c->AddComponent<ui::UIBehaviour>();
    view->uiSystem = p.uiSystem;
    view->activeStates = {state};
    AddDeveloperRunner(p.uiRoot, state);
    return c;
}

void BuildHomeClaimMarker(engine::SceneObject* menu) {
    engine::Button* marker = kit::MakeLabelButton(menu, "EventsClaimMarker", At({1, 0.5f}, {-150, 300}, {260, 120}),
                                                  "button_orange", "events_home_claim", 48.f);
    texts::Localize(marker->Owner()->FindChild("Label")->GetComponent<engine::Text>());
    Group(marker->Owner());
    // This component is given only the events system. The press itself is handled by the listener
    // added below.
    Element<leaderboards::UIButton_HomeClaimReward>(marker->Owner());
    ui::UIStateBase* state = SceneAsset<ui::UIStateBase>("EventsState");
    marker->onClick.AddPersistentListener([state] {
        if (state) state->Activate();
    });
}

}  // namespace app
