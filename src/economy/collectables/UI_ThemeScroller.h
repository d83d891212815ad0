#pragma once
// A collection grid: a recycling scroll view of rows of cells. Each opening
// puts the content and the rows back where they were at start and points
// every row at its place again, so the grid always opens at the top and
// shows the item count as it is now (the tables are built after the grid
// first wakes). Rows lie downward, so a row's index is the negated base
// index: the first row is 0, the next 1.
//
// Scrolling holds the content between its start position and
//   max = content height − viewport height
//       + (row height / q) × ceil(items / cells per row) − row height,
// q = items per line ÷ cells per row (integer division; a q of 0, a scene
// fault, counts as 1 and is logged when the grid wakes); at either limit the
// drag in progress ends. Main thread only.

#include <vector>

#include "economy/collectables/UI_VisualsLine.h"
#include "framework/variables/IntVariable.h"
#include "ui/scroll/UI_ScrollView.h"

namespace economy {

class UI_ThemeScroller : public ui::UI_ScrollView<UI_VisualsLine> {
    VIALMIX_TYPE(UI_ThemeScroller, ui::UIBehaviour_Component)
public:
    // Scene data.
    int numberOfElementsPerRow = 3;
    framework::IntVariable* numberOfItems = nullptr;

    void Activated() override;
    int GetIndex(float position) const override;
    void OnScroll(engine::Vec2 position) override;

    void ResetPositions();
    // For the scene to call when the screen opens.
    void OnOpen() { ResetPositions(); }

    float MaxPosition() const;
    float StartPosition() const { return startPosition_.y; }
    engine::RectTransform* Content() const;

protected:
    void Awake() override;
    void Start() override;

private:
    int RowsQuotient() const;
    void EndDrag();

    engine::Handle<engine::RectTransform> viewport_;
    std::vector<engine::Vec2> itemsAnchoredPosition_;
    bool started_ = false;
};

}  // namespace economy
