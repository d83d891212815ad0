// The level map: centring on the current level, the lines' levels and looks,
// the press rule, the unlock beside each button and the far-end hold.

#include <gtest/gtest.h>

#include "engine/gui/Canvas.h"
#include "engine/gui/ScrollRect.h"
#include "framework/events/LoadLevelEvent.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"
#include "ui/UiTestSupport.h"
#include "ui/map/UI_MapItemPreview.h"
#include "ui/map/UI_MapLevelButton.h"
#include "ui/map/UI_MapLine.h"
#include "ui/map/UI_MapScroll.h"
#include "ui/map/UI_MapUnlockItem.h"

namespace ui {
namespace {

// Ten buttons of 100 fill one line exactly, and a line is as tall as the view, so button and line
// positions can be worked out by hand.
constexpr float kStep = 100.f, kLine = 1000.f;

// Hands out whatever entries a test filled in, as a copy, and derives the preview name from the
// key, so bg_free gives preview_bg_free.
struct Table : IMapUnlockTable {
    std::vector<MapUnlockEntry> entries;
    std::vector<MapUnlockEntry> Entries() const override { return entries; }
    std::string Preview(const std::string& key) const override { return "preview_" + key; }
};

// Counts plays through either overload. The callback is dropped without being run, so no audio
// source is needed.
struct CountingSound : gameplay::IPlayableSound {
    void Play() override { ++plays; }
    void Play(std::function<void(engine::AudioSource*)>) override { ++plays; }
    int plays = 0;
};

// SetUp makes just the assets and the state. The map is built by a separate call because tests set
// the current level first, and the unlock test needs no map at all.
class LevelMapTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        level = Assets().Create<framework::IntVariable>("CurrentLevel");
        load = Assets().Create<framework::LoadLevelEvent>("Load");
        // Keeps every level asked for, so a test compares the whole list and notices a repeated
        // load as well as a wrong one.
        load->Subscribe([this](int l) { loaded.push_back(l); });
        gameplay = MakeState<UIState>("Gameplay");
        backgrounds = Assets().Create<framework::ListVariable_String>("Backgrounds");
        bottles = Assets().Create<framework::ListVariable_String>("Bottles");
    }

    // Four lines of ten buttons, 100 apart, in a 1000-tall view.
    void BuildMap() {
        root = engine::NewObject("Canvas");
        // Inactive until the end of the build, so the buttons, lines and map are enabled only once
        // their references are filled in.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
        canvas->UpdateLayout();
        view = root->CreateChild("View")->AddComponent<engine::RectTransform>();
        view->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1000});
        content = view->Owner()->CreateChild("Content")->AddComponent<engine::RectTransform>();
        content->Stretch();
        scroll = view->Owner()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        // The scroll rect itself sets no limit here, so any clamping a test sees comes from the
        // map component.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        for (int k = 0; k < 4; ++k) {
            engine::SceneObject* lineObject = content->Owner()->CreateChild("Line");
            lineObject->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                                   {0, kLine * static_cast<float>(k)}, {1000, kLine});
            auto* line = lineObject->AddComponent<UI_MapLine>();
            for (int j = 0; j < 10; ++j) {
                engine::SceneObject* b = lineObject->CreateChild("Button");
                // Button j sits at -500 + 100 x (j + 0.5) within its line: -450 for the first and
                // 450 for the tenth.
                b->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                              {0, -kLine * 0.5f + kStep * (static_cast<float>(j) + 0.5f)},
                                                              {80, 80});
                auto* image = b->AddComponent<engine::Image>();
                b->AddComponent<engine::Button>();
                engine::SceneObject* shadow = b->CreateChild("Shadow");
                auto* text = b->CreateChild("Number")->AddComponent<engine::Text>();
                auto* button = b->AddComponent<UI_MapLevelButton>();
                button->levelVariable = level;
                button->onLoadLevel = load;
                button->gameplayUIState = gameplay;
                button->gameStartSFX = &startSound;
                button->texts = {text};
                button->buttonImage = image;
                button->greenShadow = shadow;
                button->normalButtonSprite = "normal";
                button->grayButtonSprite = "gray";
                line->mapLevelButtons.push_back(button);
            }
            lines.push_back(line);
        }
        map = view->Owner()->AddComponent<UI_MapScroll>();
        map->level = level;
        map->numberOfItemsPerLine = 10;
        // 10000 items at 10 per line make 1000 lines, indices 0 to 999, shown by just four line
        // objects that are moved around.
        map->totalNumberOfItems = 10000;
        // Activating enables everything at once, and the frame after it lets the components start
        // before a test uses them.
        root->SetActive(true);
        Frames(1);
    }

    // Searches the levels the buttons carry right now. A level whose line has been recycled for
    // others gives null, so check the result before using it.
    UI_MapLevelButton* ButtonOf(int lvl) {
        for (UI_MapLine* line : lines)
            for (UI_MapLevelButton* b : line->mapLevelButtons)
                if (b->Level() == lvl) return b;
        return nullptr;
    }
    // Adds the offsets of content, line and button. All of them are centred on their parent, so 0
    // is the middle of the view.
    float OnScreenY(UI_MapLevelButton* b) const {
        const auto* line = b->Owner()->Parent()->GetComponent<engine::RectTransform>();
        return content->AnchoredPosition().y + line->AnchoredPosition().y + b->GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    }

    framework::IntVariable* level = nullptr;
    framework::LoadLevelEvent* load = nullptr;
    UIState* gameplay = nullptr;
    framework::ListVariable_String *backgrounds = nullptr, *bottles = nullptr;
    std::vector<int> loaded;
    // The buttons hold a pointer to this, so it has to live as long as they do. TearDown resets
    // the engine before the fixture's members are destroyed.
    CountingSound startSound;
    // This and the pointers below stay null until BuildMap has run.
    engine::SceneObject* root = nullptr;
    engine::RectTransform *view = nullptr, *content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::vector<UI_MapLine*> lines;
    UI_MapScroll* map = nullptr;
};

TEST_F(LevelMapTest, OpensCentredOnTheNextLevelOrHeldAtTheStart) {
    level->SetValue(20);
    BuildMap();
    map->Activated();
    UI_MapLevelButton* next = ButtonOf(21);
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(OnScreenY(next), 0.f) << "level 21's button at the content's anchor";
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -1550.f);

    // Centring level 2 would need the content at +350, and level 1 at +450. Both lie past the
    // start limit of 0, so the map is held there.
    for (int current : {1, 0}) {
        SCOPED_TRACE(current);
        level->SetValue(current);
        // Centring happens on activation, so the map is closed and opened again to pick up the new
        // level.
        map->Deactivated();
        map->Activated();
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, map->StartLimit());
        EXPECT_FLOAT_EQ(map->StartLimit(), 0.f);
    }
}

TEST_F(LevelMapTest, ScrollingHoldsBothEndsAndRecyclesTheLines) {
    level->SetValue(5);
    BuildMap();
    map->Activated();
    content->SetAnchoredPosition({0.f, 300.f});
    // Setting the position alone tells the map nothing. The scroll event is what makes it apply
    // its limits and move its lines, and the value passed with it is a dummy.
    scroll->onValueChanged.Invoke({0, 0});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.f) << "past the start";
    content->SetAnchoredPosition({0.f, -2e6f});
    scroll->onValueChanged.Invoke({0, 0});
    // 500 - 999000 = -998500, which puts the centre of the last line, index 999, at the top edge
    // of the view.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, kLine * 0.5f - kLine * 999.f);
    EXPECT_FLOAT_EQ(map->EndLimit(), kLine * 0.5f - kLine * 999.f);

    // A line far below the view comes back above it with its new levels.
    map->Deactivated();
    map->Activated();
    content->SetAnchoredPosition({0.f, -3000.f});
    scroll->onValueChanged.Invoke({0, 0});
    EXPECT_NE(ButtonOf(41), nullptr);
}

TEST_F(LevelMapTest, ButtonsShowTheirLevelAndOnlyPlayableOnesStartIt) {
    UIState* mapState = MakeState<UIState>("Map");
    level->SetValue(12);
    BuildMap();
    map->Activated();
    struct Case { int level; const char* sprite; bool shadow; bool plays; };
    // The current level is 12. A level already passed plays without the shadow, the current one
    // plays with it, and the next is gray and does nothing.
    const Case cases[] = {{11, "normal", false, true}, {12, "normal", true, true}, {13, "gray", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UI_MapLevelButton* b = ButtonOf(c.level);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Owner()->FindChild("Number")->GetComponent<engine::Text>()->text, std::to_string(c.level));
        EXPECT_EQ(b->GetComponent<engine::Image>()->sprite, c.sprite);
        EXPECT_EQ(b->Owner()->FindChild("Shadow")->ActiveSelf(), c.shadow);
        loaded.clear();
        startSound.plays = 0;
        // A case that plays leaves the gameplay state current, so each case goes back to the map
        // state first. Otherwise the state check for level 13 would see the result of level 12.
        mapState->Activate();
        Frames(1);
        b->GetComponent<engine::Button>()->Press();
        EXPECT_EQ(loaded, c.plays ? std::vector<int>{c.level} : std::vector<int>{});
        // Compared both ways: a playable button must switch to gameplay and a gray one must not.
        EXPECT_EQ(system->CurrentState() == gameplay, c.plays);
        EXPECT_EQ(startSound.plays, c.plays ? 1 : 0);
    }

    // A button switched off and on again (its line scrolled out and back)
    // answers clicks only while on, and once.
    UI_MapLevelButton* eleven = ButtonOf(11);
    engine::Button* click = eleven->GetComponent<engine::Button>();
    eleven->SetEnabled(false);
    Frames(1);
    loaded.clear();
    // Raises the click event directly, so what is tested is whether the level button is still
    // listening.
    click->onClick.Invoke();
    EXPECT_TRUE(loaded.empty());
    eleven->SetEnabled(true);
    Frames(1);
    click->onClick.Invoke();
    // Exactly one entry: if enabling subscribed without the disable having unsubscribed, this
    // would be 11 twice.
    EXPECT_EQ(loaded, std::vector<int>{11});

    // Below the first line: level 0 and the negative ones are hidden and idle.
    lines[0]->SetIndex(-1);
    EXPECT_FALSE(lines[0]->mapLevelButtons[9]->Owner()->ActiveSelf());
    EXPECT_EQ(lines[0]->mapLevelButtons[9]->Level(), 0);
    loaded.clear();
    // Calls the handler itself, past the hidden button, to show that the handler also refuses a
    // level below 1.
    lines[0]->mapLevelButtons[9]->OnPressed();
    EXPECT_TRUE(loaded.empty());
    // Back at index 0 the buttons carry 1 to 10 and must be shown again, because line objects are
    // reused.
    lines[0]->SetIndex(0);
    EXPECT_TRUE(lines[0]->mapLevelButtons[0]->Owner()->ActiveSelf());
}

TEST_F(LevelMapTest, UnlockItemShowsTheFreeUnlockOfItsLevel) {
    Table bgTable, bottleTable;
    // Two backgrounds share level 4 and bg_paid is listed first, so simply taking the first match
    // for the level would show the wrong one.
    bgTable.entries = {{"bg_paid", 4, 300}, {"bg_free", 4, 0}, {"bg_other", 9, 0}};
    bottleTable.entries = {{"skin_a", 4, 0}, {"skin_b", 6, 0}};
    engine::SceneObject* o = engine::NewObject("Item");
    // Inactive while the tables, containers and preview are wired up, so the item is enabled with
    // all of them set.
    o->SetActive(false);
    auto* item = o->AddComponent<UI_MapUnlockItem>();
    item->backgroundsUnlockingManager = &bgTable;
    item->bottlesUnlockingManager = &bottleTable;
    item->unlockedBackgrounds = backgrounds;
    item->unlockedBottleModels = bottles;
    engine::SceneObject* bgView = o->CreateChild("Bg");
    engine::SceneObject* bottleView = o->CreateChild("Bottle");
    engine::SceneObject* bgLock = bgView->CreateChild("Lock");
    engine::SceneObject* bgOpen = bgView->CreateChild("Open");
    item->backgroundItemContainer = bgView;
    item->bottleModelItemContainer = bottleView;
    item->lockBackgroundObjects = {bgLock};
    item->unlockBackgroundObjects = {bgOpen};
    auto* previewImage = o->CreateChild("Preview")->AddComponent<engine::Image>();
    previewImage->Owner()->AddComponent<UI_MapItemPreview>()->image = previewImage;
    o->SetActive(true);

    item->SetLevel(4);
    // Both tables have a free entry for level 4, which makes this a real choice between them.
    EXPECT_EQ(item->ItemSprite(), "preview_bg_free") << "a background beats a skin";
    EXPECT_EQ(previewImage->sprite, "preview_bg_free");
    EXPECT_TRUE(bgView->ActiveSelf());
    EXPECT_FALSE(bottleView->ActiveSelf());
    EXPECT_TRUE(bgLock->ActiveSelf());

    backgrounds->SetValue({"bg_free"});
    // The same level is set again on purpose: SetLevel has to read the unlocked lists anew even
    // when the level hasn't changed.
    item->SetLevel(4);
    EXPECT_TRUE(bgLock->ActiveSelf()) << "the paid background of the level is still locked";
    backgrounds->SetValue({"bg_free", "bg_paid"});
    item->SetLevel(4);
    // The lock goes once every background of level 4 is in the unlocked list, not only the one
    // being previewed.
    EXPECT_FALSE(bgLock->ActiveSelf());
    EXPECT_TRUE(bgOpen->ActiveSelf());

    // Level 6 is found in the bottle table alone, so the item must swap containers as well as the
    // sprite.
    item->SetLevel(6);
    EXPECT_EQ(item->ItemSprite(), "preview_skin_b");
    EXPECT_FALSE(bgView->ActiveSelf());
    EXPECT_TRUE(bottleView->ActiveSelf());

    // Neither table has level 7, so both containers go off and nothing from level 6 stays on show.
    item->SetLevel(7);
    EXPECT_FALSE(bgView->ActiveSelf());
    EXPECT_FALSE(bottleView->ActiveSelf());
}

}  // namespace
}  // namespace ui
