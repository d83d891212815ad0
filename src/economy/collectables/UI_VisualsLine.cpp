/*
 * Turns a row's line index into consecutive display positions for its cells.
 */
#include "economy/collectables/UI_VisualsLine.h"

#include "economy/collectables/UI_ThemeScroller.h"
#include "economy/collectables/UI_VisualItem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_VisualsLine);

UI_ThemeScroller* UI_VisualsLine::ThemeScroller() {
    // The parent search runs once; a miss is remembered too.
    if (!looked_) {
        themeScroller_ = GetComponentInParent<UI_ThemeScroller>(true);
        looked_ = true;
    }
    return themeScroller_.Get();
}

void UI_VisualsLine::SetIndex(int index) {
    index_ = index;
    UI_ThemeScroller* grid = ThemeScroller();
    // With 6 items per line, index 2 gives the cells positions 13 to 18.
    const int perLine = grid ? grid->numberOfItemsPerLine : static_cast<int>(visualItems.size());
    for (std::size_t i = 0; i < visualItems.size(); ++i)
        if (UI_VisualItem* cell = visualItems[i]) cell->SetAddress(static_cast<int>(i) + index * perLine + 1);
}

}  // namespace economy
