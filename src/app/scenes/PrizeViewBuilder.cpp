/*
 * Assembles the prize view around one RewardGiver: a canvas with its dimmed panel, the texts, the
 * medal, a column for the prize lines and the collect button. The giver knows the prize and the
 * wallets through ui interfaces; small adapters here translate them to the leaderboard's prize
 * variable and the economy's resources. PrizeViewLinks owns those adapters, while the giver holds
 * plain pointers to them, so both sit under the same canvas. MakeLine is handed over as the
 * template for prize rows, and a press on the button goes to the giver.
 */
#include "app/scenes/PrizeViewBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "economy/resources/Resource.h"
#include "engine/gui/LayoutGroup.h"
#include "leaderboards/simulated/FakeLeaderboardStateChanger.h"
#include "leaderboards/simulated/PrizeVariable.h"
#include "leaderboards/simulated/RewardDisplayer.h"
#include "ui/animation/SecventialFader.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UIStateBase.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/TextElement.h"
#include "ui/views/UIBehaviour.h"
#include "ui/winscreen/RewardGiver.h"

namespace app {
namespace {

using kit::At;

// Over the win screen (40), under the settings panel (50).
constexpr int kPrizeViewOrder = 45;
// Places 1-3 get their metal; the rest of the prize table a plain badge.
constexpr int kRankedPlaces = 10;
constexpr float kLineFadeDuration = 0.25f, kLineStagger = 0.15f;

// Keeps no copy of the prize: each call reads the variable, so a prize stored after the view was
// built is seen. With no variable there is no prize, and clearing does nothing.
class PendingPrize : public ui::IPendingPrize {
public:
    explicit PendingPrize(leaderboards::PrizeVariable* prize) : prize_(prize) {}
    bool HasPrize() const override { return prize_ && prize_->HasPrize(); }
    ui::LeaderboardPrizeAmounts Amounts() const override {
        const auto p = prize_ ? prize_->Value() : nullptr;
        if (!p) return {};
        // Filled by position, so this order must match the field order of LeaderboardPrizeAmounts;
        // swapped entries of the same type would compile and pay the wrong prize.
        return {p->coins, p->hints, p->undos, p->inversions, p->extraBottles};
    }
    void Clear() override {
        // Null is the stored form of no prize, which Amounts answers with default amounts.
        if (prize_) prize_->SetValue(nullptr);
    }

private:
    leaderboards::PrizeVariable* prize_;
};

// Wraps one resource. If its asset was not found, the icon name is empty and amounts added are
// dropped without an error.
class Wallet : public ui::IPrizeWallet {
public:
    explicit Wallet(economy::Resource* resource) : resource_(resource) {}
    std::string Icon() const override { return resource_ ? resource_->Image : std::string(); }
    void Add(int amount) override {
        // Adds to the value at the time of the call: a stock of 5 given 3 becomes 8. No limit is
        // applied here.
        if (resource_) resource_->SetValue(resource_->Value() + amount);
    }

private:
    economy::Resource* resource_;
};

// Keeps the adapters alive as long as the view.
class PrizeViewLinks : public engine::Component {
    VIALMIX_TYPE(PrizeViewLinks, engine::Component)
public:
    std::unique_ptr<PendingPrize> prize;
    // Holds pointers, not Wallet objects: when the vector grows, the pointers move but the wallets
    // stay put, so addresses already handed out by Add remain valid.
    std::vector<std::unique_ptr<Wallet>> wallets;
    // Never returns null, even for a missing asset; the wallet itself copes with an absent
    // resource.
    ui::IPrizeWallet* Add(const char* name) {
        wallets.push_back(std::make_unique<Wallet>(SceneAsset<economy::Resource>(name)));
        return wallets.back().get();
    }
};
VIALMIX_REGISTER_TYPE(PrizeViewLinks);

// The amount text of a prize line, as the line's displayer names it.
class PrizeAmountText : public ui::TextElement {
    VIALMIX_TYPE(PrizeAmountText, ui::TextElement)
};
VIALMIX_REGISTER_TYPE(PrizeAmountText);

// One prize line: the wallet's icon and "+N", transparent until the view's
// fader brings it in.
ui::RewardGiver::Line MakeLine(engine::SceneObject* parent) {
    const engine::Color clear{1.f, 1.f, 1.f, 0.f};
    engine::RectTransform* row = kit::Node(parent, "PrizeLine", At({0.5f, 0.5f}, {0, 0}, {520, 104}));
    // The sprite name and the amount's text start empty, to be filled once the prize is known.
    engine::Image* icon = kit::MakeImage(row->Owner(), "Icon", At({0.f, 0.5f}, {60, 0}, {100, 100}), "", clear);
    icon->raycastTarget = false;
    engine::Color ink = kit::kInk;
    ink.a = 0.f;
    // 140 narrower than the row and moved 70 right: in a row 520 wide the text spans 140 to 520,
    // leaving the left part to the icon.
    engine::Text* amount = kit::MakeText(row->Owner(), "Amount", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {70, 0}, {-140, 0}},
                                         "", 72.f, ink, engine::TextAnchor::MiddleLeft);
    auto* amountElement = amount->Owner()->AddComponent<PrizeAmountText>();
    amountElement->SetTextComponent(amount);
    // The displayer works on the same icon and text that are returned to the giver in the Line.
    row->Owner()->AddComponent<leaderboards::RewardDisplayer>()->SetParts(icon, amountElement);
    return {icon, amount};
}

// Fills two parallel lists, with place N at index N - 1, and puts all ten numbers on the same spot
// of the medal. The medal is created first so that the numbers lie over it.
void BuildRank(engine::SceneObject* panel, ui::RewardGiver* giver) {
    engine::Image* medal = kit::MakeImage(panel, "Medal", At({0.5f, 1.f}, {0, -380}, {240, 240}), "medal_plain");
    medal->raycastTarget = false;
    // The medal's face sits a little above its centre (the ribbon hangs below).
    for (int place = 1; place <= kRankedPlaces; ++place) {
        engine::Text* t = kit::MakeText(panel, "Rank" + std::to_string(place), At({0.5f, 1.f}, {0, -365}, {160, 120}),
                                        std::to_string(place), 84.f, kit::kInk);
        giver->rankTexts.emplace_back(t);
        // Place 2 gets "medal_2"; place 4 gets "medal_plain" and still has its own number.
        giver->rankSprites.push_back(place <= 3 ? "medal_" + std::to_string(place) : "medal_plain");
    }
    giver->rankImage = medal;
}

}  // namespace

// Missing assets leave null members and the building goes on. The returned giver belongs to the
// panel's object.
ui::RewardGiver* BuildPrizeView(engine::SceneObject* uiRoot, ui::UISystem* uiSystem, ui::TitleAnimator* title) {
    ui::UIStateBase* state = SceneAsset<ui::UIStateBase>("PrizeView");
    engine::Canvas* canvas = kit::MakeCanvas(uiRoot, "PrizeViewCanvas", kPrizeViewOrder);
    engine::SceneObject* c = canvas->Owner();
    engine::Image* panel = kit::MakeDimmedPanel(c, {900, 1400});
    engine::SceneObject* p = panel->Owner();
    auto* view = c->AddComponent<ui::UIBehaviour>();
    view->uiSystem = uiSystem;
    view->activeStates = {state};

    texts::Localize(kit::MakeText(p, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-100, 110}}, "prize_title", 80.f,
                                  kit::kInk));
    texts::Localize(kit::MakeText(p, "Message", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -180}, {-100, 80}}, "prize_message",
                                  52.f, kit::kInk, engine::TextAnchor::MiddleCenter, false));

    // Sized for one line per wallet: five rows of 104 with four gaps of 8 take 552 of the 560.
    engine::RectTransform* lines = kit::Node(p, "Lines", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -530}, {560, 560}});
    auto* layout = lines->Owner()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 8.f;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;

    engine::Button* collect = kit::MakeLabelButton(p, "CollectButton", At({0.5f, 0.f}, {0, 140}, {560, 180}),
                                                   "button_green", "win_collect", 76.f);
    // MakeLabelButton names its text child "Label"; the result is used without a test, so the two
    // names must agree.
    texts::Localize(collect->Owner()->FindChild("Label")->GetComponent<engine::Text>(),
                    services::LocalizationSystem::TextCase::UPPERCASE);
    auto* back = collect->Owner()->AddComponent<ui::BackButtonObject>();
    back->controller = SceneAsset<ui::BackButtonSystem>("BackButtonSystem");
    back->SetButton(collect);

    auto* fader = p->AddComponent<ui::SecventialFader>();
    fader->SetFadeDuration(kLineFadeDuration);
    fader->SetButtonsDelay(kLineStagger);

    // Must exist before the giver is filled, since the prize and wallet pointers below come from
    // it.
    auto* links = c->AddComponent<PrizeViewLinks>();
    links->prize = std::make_unique<PendingPrize>(SceneAsset<leaderboards::PrizeVariable>("PlayerData_LeaderboardPrizeToAward"));
    auto* giver = p->AddComponent<ui::RewardGiver>();
    giver->pauseHandler = SceneAsset<ui::PauseHandler>("PauseHandler");
    giver->prizeToAward = links->prize.get();
    giver->leaderboardRank = SceneAsset<framework::IntVariable>("PlayerData_LeaderboardRank");
    giver->prizeState = state;
    giver->coins = links->Add("PlayerData_Coins");
    giver->inverts = links->Add("PlayerData_Inversions");
    giver->extraBottles = links->Add("PlayerData_ExtraBottles");
    giver->hints = links->Add("PlayerData_Hints");
    giver->undos = links->Add("PlayerData_Undos");
    BuildRank(p, giver);
    giver->nextLevelButton = collect;
    giver->parent = lines->Owner();
    giver->itemTemplate = MakeLine;
    giver->titleAnimator = title;
    giver->secventialFader = fader;
    engine::Handle<ui::RewardGiver> handle(giver);
    // The handle is resolved at each press, so a press after the giver is gone does nothing.
    collect->onClick.AddPersistentListener([handle] {
        if (auto* g = handle.Get()) g->OnReceiveButtonPress();
    });

    // The simulated leaderboard opens the same view for a prize that ends
    // while its board shows; it then closes with no win sequence to resume.
    if (auto* changer = SceneAsset<leaderboards::FakeLeaderboardStateChanger>("FakeLeaderboardStateChanger")) {
        // The same state object that activates this view and that the giver holds as its prize
        // state.
        changer->rewardsState = state;
        // OnReceivePress is a static slot shared by all givers, so a continuation stored earlier
        // would still be there; null empties it.
        changer->clearPrizeContinuation = [] { ui::RewardGiver::OnReceivePress() = nullptr; };
    }
    return giver;
}

}  // namespace app
