#pragma once
// A recycling list over a fixed set of items placed in the scene: the item
// that leaves one end moves to the other and takes the next (or previous)
// index, reported through the callback given to Initialize. Idle until a
// screen calls Initialize; closing the view returns it to idle with content
// and items back at their recorded places.
//
// Layout: the first array item sits hidden above the view, so index 1 is the
// first fully shown entry at the start; the start counts as reached when the
// start index is below the real item count, whenever the top item shows
// index 1, and when a backward move leaves the window at 0.

#include <functional>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "ui/scroll/UI_ScrollView_NoSegments_Item.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class UI_ScrollView_NoSegments : public UIBehaviour_Component {
    VIALMIX_TYPE(UI_ScrollView_NoSegments, UIBehaviour_Component)
public:
    static constexpr const char* NO_ITEMS_ERROR = "There are no items added in the scroll view.";
    static constexpr const char* TOO_FEW_ENTRIES_ERROR =
        "Total number of items needs to be at least equal to the number of items per segment -2 (the invisible items).";
    using IndexChanged = framework::Listener<int, int>;

    // Scene data.
    std::vector<UI_ScrollView_NoSegments_Item*> viewportItems;
    engine::Handle<engine::RectTransform> topPoint, bottomPoint;
    engine::Handle<engine::ScrollRect> scrollRect;
    int invisibleItemsAmount = 2;

    void Initialize(IndexChanged onIndexChanged, int totalNumberOfItems, int startIndex);
    void ToggleScrollRect(bool isActive);
    UI_ScrollView_NoSegments_Item* GetItemByIndex(int index) const;
    void ResetPositions();
    bool IsInitialized() const { return initialized_; }

    void Activated() override;
    void Deactivated() override;

    void OnScrolled();

private:
    void RecordPositions();
    UI_ScrollView_NoSegments_Item* Extreme(bool top) const;

    IndexChanged indexChangeCached_;
    std::vector<engine::Vec2> itemsAnchoredPosition_;
    bool initialized_ = false;
    bool subscribed_ = false;
    int totalNumberOfItems_ = 0;
    int numberOfItemsPerSegment_ = 0;
    int realNumberOfItemsPerSegment_ = 0;
    int startIndex_ = 0;
    int index_ = 0;
    float initialScrollContentOffset_ = 0.f;
    float offset_ = 0.f;
    float itemHeight_ = 0.f;
    bool reachedStart_ = false, reachedEnd_ = false;
};

}  // namespace ui
