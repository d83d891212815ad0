/*
 * Maps a line index to consecutive level numbers and hands each to a button and the unlock item
 * beside it.
 */
#include "ui/map/UI_MapLine.h"

#include "engine/core/RectTransform.h"
#include "ui/map/UI_MapLevelButton.h"
#include "ui/map/UI_MapUnlockItem.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_MapLine);

void UI_MapLine::SetIndex(int index) {
    index_ = index;
    const int perLine = static_cast<int>(mapLevelButtons.size());
    for (int j = 0; j < perLine; ++j) {
        // With 5 buttons, index 2 and j 3 give level 14; index -1 gives levels -4 to 0, all
        // hidden.
        const int level = index * perLine + j + 1;
        UI_MapLevelButton* button = mapLevelButtons[j];
        // Lines under the first carry no level: nothing to show or press.
        button->Owner()->SetActive(level > 0);
        button->SetLevel(level);
        // Unlock items may be fewer than the buttons or null; buttons must not be null.
        if (j < static_cast<int>(mapUnlockItems.size()) && mapUnlockItems[j]) mapUnlockItems[j]->SetLevel(level);
    }
}

float UI_MapLine::GetCenterOffset(int index) const {
    if (index < 0 || index >= static_cast<int>(mapLevelButtons.size())) return 0.f;
    const auto* rect = mapLevelButtons[index]->GetComponent<engine::RectTransform>();
    return rect ? rect->AnchoredPosition().y : 0.f;
}

}  // namespace ui
