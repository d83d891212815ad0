#pragma once
// One pooled row of a collection grid: told its line index, it points its
// cells (left to right) at the positions index × the grid's items per line
// + 1 onward of the display order (positions count from 1).

#include <vector>

#include "ui/scroll/IScrollComponent.h"
#include "ui/views/UIBehaviour_Component.h"

namespace economy {

class UI_ThemeScroller;
class UI_VisualItem;

class UI_VisualsLine : public ui::UIBehaviour_Component, public ui::IScrollComponent {
    VIALMIX_TYPE(UI_VisualsLine, ui::UIBehaviour_Component)
public:
    // Scene data.
    std::vector<UI_VisualItem*> visualItems;

    void SetIndex(int index) override;
    int Index() const { return index_; }

private:
    UI_ThemeScroller* ThemeScroller();

    engine::Handle<UI_ThemeScroller> themeScroller_;
    bool looked_ = false;
    int index_ = 0;
};

}  // namespace economy
