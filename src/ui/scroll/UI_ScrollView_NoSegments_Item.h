#pragma once
// One item of the item list: its markers, its index, and the callback that
// hears when it is given an index within FirstIndex..LastIndex.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "framework/events/Action.h"

namespace ui {

class UI_ScrollView_NoSegments_Item : public engine::Component {
    VIALMIX_TYPE(UI_ScrollView_NoSegments_Item, engine::Component)
public:
    // Scene data: markers at the item's top and bottom edges.
    engine::Handle<engine::RectTransform> topPoint, bottomPoint;

    engine::RectTransform* TopPoint() const { return topPoint.Get(); }
    engine::RectTransform* BotttomPoint() const { return bottomPoint.Get(); }
    engine::RectTransform* RectTransform() const { return GetComponent<engine::RectTransform>(); }

    // (index, index in array)
    framework::Action<int, int> OnIndexChanged;

    int IndexInArray = 0;
    int FirstIndex = 0;
    int LastIndex = 0;

    int Index() const { return index_; }
    void SetIndex(int index);

private:
    int index_ = 0;
};

}  // namespace ui
