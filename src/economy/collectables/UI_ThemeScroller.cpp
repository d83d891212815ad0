/*
 * Keeps a grid's rows at their resting places when it is shown and its content within the scroll
 * limits afterwards. Start records where the rows rest; activation puts them back there and then
 * has the base class index them again. Either step can come first, so started_ makes activation
 * wait for the recorded positions, and Start does the work itself when the grid is already active.
 * During scrolling the base class handles the move first, and the limits are then applied to the
 * result.
 */
#include "economy/collectables/UI_ThemeScroller.h"

#include <cmath>

#include "engine/gui/PointerEventData.h"
#include "framework/runtime/Log.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_ThemeScroller);

// How many rows of cells one pooled line holds: 6 items per line over 3 cells per row gives 2. The
// result is at least 1 because MaxPosition divides by it.
int UI_ThemeScroller::RowsQuotient() const {
    const int q = numberOfElementsPerRow > 0 ? numberOfItemsPerLine / numberOfElementsPerRow : 0;
    return q > 0 ? q : 1;
}

void UI_ThemeScroller::Awake() {
    UI_ScrollView<UI_VisualsLine>::Awake();
    // A grid behind the other tab wakes when that tab is first shown, after
    // its screen opened: it scrolls at once.
    if (IsActive())
        if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->SetEnabled(true);
    if (numberOfItems) totalNumberOfItems = numberOfItems->Value();
    if (engine::SceneObject* parent = Owner()->Parent()) viewport_ = parent->GetComponent<engine::RectTransform>();
    // The zero test comes first so that the division is not reached with a zero divisor.
    if (numberOfElementsPerRow <= 0 || numberOfItemsPerLine / numberOfElementsPerRow == 0)
        framework::Log::Warning(Owner()->Name() + ": " + std::to_string(numberOfItemsPerLine) + " items per line over " +
                                std::to_string(numberOfElementsPerRow) + " cells per row gives no whole row; one is used");
}

void UI_ThemeScroller::Start() {
    UI_ScrollView<UI_VisualsLine>::Start();
    itemsAnchoredPosition_.clear();
    // Entry i belongs to items_[i]; ResetPositions relies on the two lists sharing this order.
    for (const ScrollElement& item : items_) itemsAnchoredPosition_.push_back(item.rectTransform->AnchoredPosition());
    started_ = true;
    if (IsActive()) {
        ResetPositions();
        SetStartIndex();
    }
}

engine::RectTransform* UI_ThemeScroller::Content() const {
    engine::ScrollRect* scroll = scrollRect_.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

void UI_ThemeScroller::Activated() {
    UI_ScrollView<UI_VisualsLine>::Activated();
    // Read again on activation because the count may have changed since Awake, and MaxPosition
    // depends on it.
    if (numberOfItems) totalNumberOfItems = numberOfItems->Value();
    if (!started_) return;  // the start step points the rows
    ResetPositions();
    SetStartIndex();
}

void UI_ThemeScroller::ResetPositions() {
    if (engine::RectTransform* content = Content()) content->SetAnchoredPosition(startPosition_);
    // Before Start the recorded list is empty, so an early OnOpen moves just the content back.
    for (std::size_t i = 0; i < items_.size() && i < itemsAnchoredPosition_.size(); ++i)
        items_[i].rectTransform->SetAnchoredPosition(itemsAnchoredPosition_[i]);
    if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->StopMovement();
}

int UI_ThemeScroller::GetIndex(float position) const { return -UI_ScrollView<UI_VisualsLine>::GetIndex(position); }

float UI_ThemeScroller::MaxPosition() const {
    engine::RectTransform* content = Content();
    engine::RectTransform* viewport = viewport_.Get();
    const float contentHeight = content ? content->GetRect().height : 0.f;
    const float viewportHeight = viewport ? viewport->GetRect().height : 0.f;
    const int perRow = numberOfElementsPerRow > 0 ? numberOfElementsPerRow : 1;
    // Rounds up: 10 items at 3 per row give 4 rows. With content 1000 high, a viewport of 800, a
    // line height of 300 and a quotient of 2, the limit is 1000 - 800 + 150 * 4 - 300 = 500.
    const int rows = (totalNumberOfItems + perRow - 1) / perRow;
    return contentHeight - viewportHeight + recordOffsetY_ / static_cast<float>(RowsQuotient()) * static_cast<float>(rows) -
           recordOffsetY_;
}

void UI_ThemeScroller::EndDrag() {
    if (engine::ScrollRect* scroll = scrollRect_.Get()) {
        engine::PointerEventData data;
        scroll->OnEndDrag(data);
        scroll->StopMovement();
    }
}

void UI_ThemeScroller::OnScroll(engine::Vec2 position) {
    if (!IsActive()) return;
    UI_ScrollView<UI_VisualsLine>::OnScroll(position);
    engine::RectTransform* content = Content();
    if (!content) return;
    const engine::Vec2 at = content->AnchoredPosition();
    const float max = MaxPosition();
    if (at.y > max) {
        content->SetAnchoredPosition({at.x, max});
        EndDrag();
    }
    // Read afresh because the upper limit may just have moved the content. Testing the start last
    // lets it win when a short list puts the maximum below the start.
    const engine::Vec2 now = content->AnchoredPosition();
    if (now.y < startPosition_.y) {
        content->SetAnchoredPosition({now.x, startPosition_.y});
        EndDrag();
    }
}

}  // namespace economy
