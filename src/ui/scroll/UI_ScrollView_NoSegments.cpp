/*
 * Initialize sizes the window, places the items, hooks up the callback and hands out the first
 * indices. From then on each scroll event runs OnScrolled, which either stops the content at an
 * end or moves one item from one end to the other. index_ is the window's first index and moves by
 * one with each recycled item. Deactivated undoes the placement and the callback, so Initialize
 * must run again before scrolling has an effect.
 */
#include "ui/scroll/UI_ScrollView_NoSegments.h"

#include <algorithm>

#include "engine/core/WorldTransform.h"
#include "framework/runtime/Log.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_ScrollView_NoSegments);

namespace {
float WorldY(const engine::RectTransform* marker) {
    return marker ? engine::WorldTransform::Position(*marker->Owner()).y : 0.f;
}
}  // namespace

void UI_ScrollView_NoSegments::RecordPositions() {
    for (auto* item : viewportItems)
        if (auto* rect = item ? item->RectTransform() : nullptr) itemsAnchoredPosition_.push_back(rect->AnchoredPosition());
}

void UI_ScrollView_NoSegments::Initialize(IndexChanged onIndexChanged, int total, int startIndex) {
    if (viewportItems.empty()) {
        framework::Log::Error(NO_ITEMS_ERROR);
        return;
    }
    RecordPositions();
    const int count = static_cast<int>(viewportItems.size());
    engine::ScrollRect* scroll = scrollRect.Get();
    // Everything fits: the surplus items are hidden and nothing needs recycling.
    if (count >= total) {
        for (int i = 0; i < count; ++i) viewportItems[i]->Owner()->SetActive(i < total);
        if (scroll) scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    } else {
        for (auto* item : viewportItems) item->Owner()->SetActive(true);
    }
    indexChangeCached_ = std::move(onIndexChanged);
    totalNumberOfItems_ = total;
    numberOfItemsPerSegment_ = count < total ? count : total;
    // With 10 items, 2 of them invisible, and 100 entries, the segment is 10 and the real count 8.
    // With 10 items and 6 entries both are 6.
    realNumberOfItemsPerSegment_ = count < total ? count - invisibleItemsAmount : total;
    reachedEnd_ = total - realNumberOfItemsPerSegment_ < startIndex;
    reachedStart_ = startIndex < realNumberOfItemsPerSegment_;
    // The flag outlives Deactivated, so reopening the view doesn't add a second listener.
    if (scroll && !subscribed_) {
        subscribed_ = true;
        scroll->onValueChanged.AddListener([h = engine::Handle<UI_ScrollView_NoSegments>(this)](engine::Vec2) {
            if (auto* self = h.Get()) self->OnScrolled();
        });
    }
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    // Must be read before ResetPositions below, which writes it back to the content.
    initialScrollContentOffset_ = content ? content->AnchoredPosition().y : 0.f;
    itemHeight_ = viewportItems[0]->RectTransform()->Size().y;
    offset_ = itemHeight_ * 0.5f;
    // With 100 entries and a real count of 8, a start index of 97 becomes 92.
    startIndex_ = std::min(startIndex, total - realNumberOfItemsPerSegment_);
    for (int i = 0; i < count; ++i) {
        viewportItems[i]->IndexInArray = i;
        // SetIndex filters by these bounds, so they are set before the first indices are given
        // out.
        viewportItems[i]->FirstIndex = 0;
        viewportItems[i]->LastIndex = total + 1;
    }
    if (total < realNumberOfItemsPerSegment_) {
        framework::Log::Error(TOO_FEW_ENTRIES_ERROR);
        return;
    }
    ResetPositions();
    // Added before the SetIndex calls so that the starting indices are reported as well.
    for (auto* item : viewportItems) item->OnIndexChanged += indexChangeCached_;
    index_ = startIndex_;
    for (int i = 0; i < numberOfItemsPerSegment_; ++i) viewportItems[i]->SetIndex(startIndex_ + i);
    if (scroll) scroll->SetEnabled(true);
    activated_ = true;
    initialized_ = true;
}

void UI_ScrollView_NoSegments::ToggleScrollRect(bool isActive) {
    if (auto* scroll = scrollRect.Get()) scroll->SetEnabled(isActive);
}

UI_ScrollView_NoSegments_Item* UI_ScrollView_NoSegments::GetItemByIndex(int index) const {
    for (auto* item : viewportItems)
        if (item && item->Index() == index) return item;
    return nullptr;
}

void UI_ScrollView_NoSegments::ResetPositions() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (auto* content = scroll ? scroll->content.Get() : nullptr)
        content->SetAnchoredPosition({0.f, initialScrollContentOffset_});
    for (std::size_t i = 0; i < viewportItems.size() && i < itemsAnchoredPosition_.size(); ++i)
        viewportItems[i]->RectTransform()->SetAnchoredPosition(itemsAnchoredPosition_[i]);
}

// Compares anchored y because recycling breaks the link between array order and screen order.
// Returns null if there are no items.
UI_ScrollView_NoSegments_Item* UI_ScrollView_NoSegments::Extreme(bool top) const {
    UI_ScrollView_NoSegments_Item* best = nullptr;
    for (auto* item : viewportItems) {
        if (!item) continue;
        const float y = item->RectTransform()->AnchoredPosition().y;
        if (!best || (top ? y > best->RectTransform()->AnchoredPosition().y
                          : y < best->RectTransform()->AnchoredPosition().y))
            best = item;
    }
    return best;
}

void UI_ScrollView_NoSegments::OnScrolled() {
    // The scroll listener stays attached while the view is closed, so events arriving then are
    // dropped here.
    if (!IsActive() || !initialized_) return;
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    UI_ScrollView_NoSegments_Item* bottom = Extreme(false);
    UI_ScrollView_NoSegments_Item* top = Extreme(true);
    if (!content || !top || !bottom) return;
    if (top->Index() == 1) reachedStart_ = true;
    const float c = content->AnchoredPosition().y;
    // At the start, a top item whose upper marker has sunk below the view's marker sends the
    // content back to 0 and kills its momentum.
    if (reachedStart_ && WorldY(top->TopPoint()) < WorldY(topPoint.Get())) {
        content->SetAnchoredPosition({0.f, 0.f});
        scroll->StopMovement();
        return;
    }
    // The mirror case at the end: the content is moved back by the gap under the last item.
    if (reachedEnd_ && WorldY(bottom->BotttomPoint()) > WorldY(bottomPoint.Get())) {
        const float gap = WorldY(bottom->BotttomPoint()) - WorldY(bottomPoint.Get());
        content->SetAnchoredPosition({content->AnchoredPosition().x, c - gap});
        scroll->StopMovement();
        return;
    }
    // Moving an item by the height of the whole pool puts it just past the opposite end.
    const float shift = itemHeight_ * static_cast<float>(viewportItems.size());
    // With items 100 high, offset_ is 50. A top item at y -50 wraps the bottom item up once the
    // content falls below 100. At most one item moves per event.
    if (c < offset_ - top->RectTransform()->AnchoredPosition().y && !reachedStart_) {
        engine::RectTransform* rect = bottom->RectTransform();
        rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2{0.f, shift});
        const int old = index_;
        index_ -= 1;
        reachedStart_ = old <= 1 || index_ == 0;
        bottom->SetIndex(old - 1);
        reachedEnd_ = false;
    } else if (c > offset_ + initialScrollContentOffset_ + itemHeight_ * static_cast<float>(index_ - startIndex_ + 1) &&
               !reachedEnd_) {
        engine::RectTransform* rect = top->RectTransform();
        // The top item goes below the others. With height 100, an initial offset of 0 and the
        // window at its start, this happens past 150, and the next time past 250.
        rect->SetAnchoredPosition(rect->AnchoredPosition() - engine::Vec2{0.f, shift});
        const int old = index_;
        index_ += 1;
        // Reads the item's old index, so it has to come before SetIndex. With 100 entries and 10
        // items, the end is reached when the item leaving the top holds 90 or more.
        reachedEnd_ = top->Index() >= totalNumberOfItems_ - numberOfItemsPerSegment_;
        // With a window starting at 5 and a real count of 8, the items hold 5 to 14 and the moved
        // one gets 15.
        top->SetIndex(old + realNumberOfItemsPerSegment_ + 2);
        reachedStart_ = false;
    }
}

void UI_ScrollView_NoSegments::Activated() {
    UIBehaviour_Component::Activated();
    RecordPositions();
}

void UI_ScrollView_NoSegments::Deactivated() {
    UIBehaviour_Component::Deactivated();
    ResetPositions();
    // Takes off the same cached listener that Initialize added, so a closed view's items no longer
    // report to it.
    for (auto* item : viewportItems)
        if (item) item->OnIndexChanged -= indexChangeCached_;
    initialized_ = false;
}

}  // namespace ui
