#pragma once
// One pooled line of the map: line k holds levels k × L + 1 to k × L + L,
// button j (from 0) level k × L + j + 1, with unlock item j beside it.

#include <vector>

#include "engine/core/Component.h"
#include "ui/scroll/IScrollComponent.h"

namespace ui {

class UI_MapLevelButton;
class UI_MapUnlockItem;

class UI_MapLine : public engine::Component, public IScrollComponent {
    VIALMIX_TYPE(UI_MapLine, engine::Component)
public:
    // Scene data.
    std::vector<UI_MapLevelButton*> mapLevelButtons;
    std::vector<UI_MapUnlockItem*> mapUnlockItems;

    void SetIndex(int index) override;
    int Index() const { return index_; }
    // Button `index`'s anchored y within the line.
    float GetCenterOffset(int index) const;

private:
    int index_ = 0;
};

}  // namespace ui
