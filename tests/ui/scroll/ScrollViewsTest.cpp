// The scrolling pieces: the drag scroller's inertia and normalised position,
// the recycler's wraps, the line pool's jumps and the item list's start.

#include <gtest/gtest.h>

#include "engine/gui/Canvas.h"
#include "engine/gui/ScrollRect.h"
#include "framework/runtime/LogCapture.h"
#include "ui/UiTestSupport.h"
#include "ui/scroll/Scroll.h"
#include "ui/scroll/UI_ScrollView.h"
#include "ui/scroll/UI_ScrollView_NoSegments.h"
#include "ui/scroll/VerticalRecyclerView.h"

namespace ui {
namespace {

// Stands for a pooled row. It adds nothing to the base, since the recycler test reads back only
// the index and the position the recycler gives each row.
class TestRow : public ScrollElementBase {
    VIALMIX_TYPE(TestRow, ScrollElementBase)
};
class TestRecycler : public VerticalRecyclerView<TestRow> {
    VIALMIX_TYPE(TestRecycler, UIBehaviour_Component)
};
// Keeps each index it is given, in order, so a test can check how often a line was moved as well
// as where it ended.
class TestLine : public engine::Component, public IScrollComponent {
    VIALMIX_TYPE(TestLine, engine::Component)
public:
    void SetIndex(int index) override { indices.push_back(index); }
    std::vector<int> indices;
};
class TestLines : public UI_ScrollView<TestLine> {
    VIALMIX_TYPE(TestLines, UIBehaviour_Component)
public:
    using UI_ScrollView<TestLine>::SetStartIndex;
};

// Searches both the console and the crash lines for a substring, so a check holds whichever of the
// two the message went to.
bool Logged(const framework::testing::LogCapture& log, const std::string& text) {
    for (const auto* lines : {&log.console, &log.crash})
        for (const auto& line : *lines)
            if (line.find(text) != std::string::npos) return true;
    return false;
}

// Pointer event at a fixed x of 500. Only y differs between events, so the drags built from it are
// purely vertical.
engine::PointerEventData At(float y) {
    engine::PointerEventData e;
    e.position = {500.f, y};
    return e;
}

class ScrollViewsTest : public testing::UiFixture {
protected:
    // A screen-sized canvas; a 1000 x `viewHeight` viewport at its centre
    // holding a content rectangle anchored and pivoted at its top.
    void MakeView(float viewHeight, float contentHeight) {
        root = engine::NewObject("Canvas");
        // The root stays inactive on return. A test adds its components and sets their fields
        // first, then activates the root itself.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
        canvas->UpdateLayout();
        view = root->CreateChild("View")->AddComponent<engine::RectTransform>();
        view->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, viewHeight});
        content = view->Owner()->CreateChild("Content")->AddComponent<engine::RectTransform>();
        // The anchors span the viewport's width, so a width delta of 0 means as wide as the
        // viewport. With anchor and pivot at the top, an anchored y of 0 shows the start and a
        // larger y scrolls further down.
        content->Set({0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0, 0}, {0, contentHeight});
    }
    engine::ScrollRect* AddScrollRect() {
        auto* rect = view->Owner()->AddComponent<engine::ScrollRect>();
        rect->content = content;
        // Without inertia the rect adds no motion of its own after a test has placed the content.
        rect->inertia = false;
        return rect;
    }

    engine::SceneObject* root = nullptr;
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollViewsTest, DragScrollerCoastsWithItsOwnDecayingInertia) {
    MakeView(1000.f, 5000.f);
    auto* scroll = view->Owner()->AddComponent<Scroll>();
    scroll->canvasRect = root->GetComponent<engine::RectTransform>();
    scroll->viewport = view;
    scroll->content = content;
    int raised = 0;
    scroll->onValueChanged.AddListener([&raised] { ++raised; });
    root->SetActive(true);

    // Press, three drags and release are 8 apart. The velocity is the last gap, 8, while the
    // content has moved the whole 532 - 500 = 32, so the release counts as movement too.
    auto press = At(500.f);
    scroll->OnPointerDown(press);
    for (float y : {508.f, 516.f, 524.f}) {
        auto drag = At(y);
        scroll->OnDrag(drag);
    }
    auto up = At(532.f);
    scroll->OnPointerUp(up);
    EXPECT_FLOAT_EQ(scroll->Velocity(), 8.f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 32.f);
    std::vector<float> run;
    // Step is called by hand and no frame runs in this test, so exactly seven steps are taken.
    for (int i = 0; i < 7; ++i) {
        scroll->Step();
        run.push_back(scroll->Velocity());
    }
    EXPECT_EQ(run, (std::vector<float>{6, 5, 4, 3, 2, 1, 0}));
    // 6 + 5 + 4 + 3 + 2 + 1 + 0 = 21: the distance adds up the velocities read after each step, so
    // the starting 8 is not part of it.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 32.f + 21.f);

    // A tap without motion leaves nothing to coast on.
    scroll->OnPointerDown(press);
    auto still = At(500.f);
    scroll->OnPointerUp(still);
    EXPECT_FLOAT_EQ(scroll->Velocity(), 0.f);

    // Normalised: small sets raise nothing; values past the ends clamp.
    scroll->SetVerticalNormalizedPosition(1.f);
    // Zeroed after the set to 1, so the count covers only the sets that follow.
    raised = 0;
    scroll->SetVerticalNormalizedPosition(0.95f);
    EXPECT_EQ(raised, 0);
    scroll->SetVerticalNormalizedPosition(-3.f);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.f);
    // The scroll range is content less viewport, 5000 - 1000 = 4000. Normalised 0 is the bottom,
    // where the content is raised by the full range, and 1 is the top.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 4000.f);
    scroll->SetVerticalNormalizedPosition(7.f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
}

TEST_F(ScrollViewsTest, DragScrollerOverShortContentStaysAtTheTop) {
    MakeView(1000.f, 600.f);
    auto* scroll = view->Owner()->AddComponent<Scroll>();
    scroll->viewport = view;
    scroll->content = content;
    root->SetActive(true);
    auto press = At(500.f);
    scroll->OnPointerDown(press);
    auto drag = At(700.f);
    scroll->OnDrag(drag);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.f);
    // Content of 600 in a viewport of 1000 leaves no range to scroll, so a drag of 200 moves
    // nothing. The normalised position then reads 0, although the content rests at its top, where
    // longer content reads 1.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.f);
}

TEST_F(ScrollViewsTest, RecyclerWrapsRowsWithConsecutiveIndices) {
    struct Case { const char* name; int entries; float scrollTo; };
    for (const Case& c : {Case{"fling down the list", 100, 1250.f}, Case{"fewer entries than rows", 3, 0.f}}) {
        SCOPED_TRACE(c.name);
        MakeView(500.f, 0.f);
        engine::ScrollRect* rect = AddScrollRect();
        auto* list = view->Owner()->AddComponent<TestRecycler>();
        list->scrollElementTemplate = [](engine::SceneObject* parent) {
            engine::SceneObject* row = engine::NewObject("Row", parent);
            // The row height of 100 is what the pool size and the content height are worked out
            // from. The centred pivot puts a row's position half a height, 50, below its upper
            // edge.
            row->AddComponent<engine::RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 100});
            row->AddComponent<TestRow>();
            return row;
        };
        root->SetActive(true);
        Frames(1);
        // The pool is there before Initialize is called, so its size follows from the viewport and
        // the row height and not from the number of entries.
        ASSERT_EQ(list->Elements().size(), 6u);  // ceil(500 / 100) + 1
        list->Initialize(c.entries);
        // The content is sized by entries, not rows: 3 entries give 300, although all six rows are
        // still there and carry the indices 0 to 5.
        EXPECT_FLOAT_EQ(content->sizeDelta.y, 100.f * static_cast<float>(c.entries));
        if (c.scrollTo > 0.f) {
            content->SetAnchoredPosition({0.f, c.scrollTo});
            // The event is raised by hand, so the recycler answers at once without a frame. The
            // value passed is zero in both axes, so the new rows can only come from the content's
            // position.
            rect->onValueChanged.Invoke({0.f, 0.f});
        }
        const auto& rows = list->Elements();
        const int first = rows.front()->Index();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->Index(), first + static_cast<int>(i));
            // Position and index must agree on every row after a wrap: row 11 has its centre at
            // -(1100 + 50) = -1150.
            EXPECT_FLOAT_EQ(rows[i]->GetComponent<engine::RectTransform>()->AnchoredPosition().y,
                            -(100.f * static_cast<float>(first + static_cast<int>(i)) + 50.f));
        }
        EXPECT_EQ(first, c.scrollTo > 0.f ? 11 : 0);
        // MakeView overwrites the root pointer, so each case removes its own tree before the next
        // one is built.
        root->Destroy();
        Frames(1);
    }
}

TEST_F(ScrollViewsTest, LineFarPastTheMarginMovesOncePerEvent) {
    MakeView(1000.f, 0.f);
    // Anchored and pivoted at the centre instead of the top, so a line's height over the view's
    // centre is simply its own y plus the content's y.
    content->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 0});
    engine::ScrollRect* rect = AddScrollRect();
    std::vector<TestLine*> lines;
    for (int i = 0; i < 4; ++i) {
        // The view is handed no list of lines, so they are built under the content before the root
        // wakes.
        engine::SceneObject* line = content->Owner()->CreateChild("Line");
        line->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                         {0, 100.f * static_cast<float>(i)}, {1000, 100});
        lines.push_back(line->AddComponent<TestLine>());
    }
    auto* view2 = view->Owner()->AddComponent<TestLines>();
    root->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(view2->Spacing(), 100.f);
    EXPECT_FALSE(rect->Enabled()) << "off until its view opens";
    view2->Activated();
    EXPECT_TRUE(rect->Enabled());

    // The top line (anchored 300) ends 1000 above the pivot: 550 past the margin of 450.
    content->SetAnchoredPosition({0.f, 700.f});
    rect->onValueChanged.Invoke({0.f, 0.f});
    auto* top = lines[3]->GetComponent<engine::RectTransform>();
    // A jump is the height of the whole pool, 4 lines x 100 = 400, so 300 becomes -100, which is
    // index -100 / 100 = -1.
    EXPECT_FLOAT_EQ(top->AnchoredPosition().y, -100.f);
    EXPECT_EQ(lines[3]->indices, (std::vector<int>{-1}));
    rect->onValueChanged.Invoke({0.f, 0.f});
    // After one jump the line is still at -100 + 700 = 600, over the margin of 450, but it waits
    // for the next event. That one takes it to -500, or 200 above the centre, and index -5.
    EXPECT_FLOAT_EQ(top->AnchoredPosition().y, -500.f);
    EXPECT_EQ(lines[3]->indices, (std::vector<int>{-1, -5}));
    // 250 / 100 = 2.5 goes down to 2 and 350 / 100 = 3.5 goes up to 4. Rounding halves upwards
    // would give 3 for the first.
    EXPECT_EQ(view2->GetIndex(250.f), 2) << "halves to even";
    EXPECT_EQ(view2->GetIndex(350.f), 4);
    view2->Deactivated();
    EXPECT_FALSE(rect->Enabled());
}

TEST_F(ScrollViewsTest, ItemListStartsWithItsFirstItemHiddenAboveAndReportsErrors) {
    MakeView(400.f, 0.f);
    engine::ScrollRect* rect = AddScrollRect();
    auto* list = view->Owner()->AddComponent<UI_ScrollView_NoSegments>();
    list->scrollRect = rect;
    root->SetActive(true);
    {
        framework::testing::LogCapture log;
        // No viewport items have been added yet, so Initialize logs the error and leaves the list
        // uninitialised. A later call can still succeed.
        list->Initialize([](int, int) {}, 10, 0);
        EXPECT_FALSE(list->IsInitialized());
        EXPECT_TRUE(Logged(log, UI_ScrollView_NoSegments::NO_ITEMS_ERROR));
    }
    // Six items 100 tall: item 0 above the view's top edge, 1..4 shown, 5 below.
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject* o = content->Owner()->CreateChild("Item");
        o->AddComponent<engine::RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 0.5f},
                                                      {0, 50.f - 100.f * static_cast<float>(i)}, {0, 100});
        list->viewportItems.push_back(o->AddComponent<UI_ScrollView_NoSegments_Item>());
    }
    // As many items as entries or more: the spare ones are put away.
    list->Initialize([](int, int) {}, 2, 0);
    EXPECT_TRUE(list->IsInitialized());
    EXPECT_TRUE(list->viewportItems[1]->Owner()->ActiveSelf());
    EXPECT_FALSE(list->viewportItems[2]->Owner()->ActiveSelf());
    // Deactivated clears the initialised state, and the same list and items are then started again
    // with 50 entries.
    list->Deactivated();
    EXPECT_FALSE(list->IsInitialized());
    std::vector<std::pair<int, int>> told;
    list->Initialize([&told](int index, int inArray) { told.push_back({index, inArray}); }, 50, 0);
    EXPECT_TRUE(list->IsInitialized());
    // Each item is told once, with its entry index and its place in the array. Starting at 0 the
    // two are equal, and the item hidden above the view gets entry 0.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    EXPECT_EQ(list->GetItemByIndex(3), list->viewportItems[3]);
    // Entry 9 exists among the 50, but only 0 to 5 are held by an item, so the lookup gives null.
    EXPECT_EQ(list->GetItemByIndex(9), nullptr);
}

}  // namespace
}  // namespace ui
