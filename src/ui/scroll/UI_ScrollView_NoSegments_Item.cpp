/*
 * Stores the index before reporting it, so listeners reading Index() see the new value.
 */
#include "ui/scroll/UI_ScrollView_NoSegments_Item.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_ScrollView_NoSegments_Item);

void UI_ScrollView_NoSegments_Item::SetIndex(int index) {
    index_ = index;
    if (index >= FirstIndex && index <= LastIndex) OnIndexChanged(index, IndexInArray);
}

}  // namespace ui
