/*
 * Keeps the map's content between two limits and places the pooled lines around the player's
 * level. Start() measures the start limit and the untouched layout once and sets measured_,
 * without which centring, reopening and limit checks do nothing. Activated() returns to that
 * layout before centring again, and OnScroll() pulls the content back whenever it passes a limit.
 */
#include "ui/map/UI_MapScroll.h"

#include "engine/gui/PointerEventData.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_MapScroll);

engine::RectTransform* UI_MapScroll::Content() const {
    engine::ScrollRect* scroll = scrollRect_.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

void UI_MapScroll::Start() {
    UI_ScrollView<UI_MapLine>::Start();
    engine::RectTransform* content = Content();
    // CenterMap() reads items_[1], so a pool of fewer than two lines stays unmeasured.
    if (!content || items_.size() < 2) return;
    startLimit_ = startPosition_.y + (items_[0].rectTransform->Size().y - content->Size().y) * 0.5f;
    startContentAnchoredPosition_ = content->AnchoredPosition();
    itemsAnchoredPosition_.clear();
    for (const ScrollElement& item : items_) itemsAnchoredPosition_.push_back(item.rectTransform->AnchoredPosition());
    measured_ = true;
    CenterMap();
}

float UI_MapScroll::EndLimit() const {
    const float s = recordOffsetY_;
    const int n = numberOfItemsPerLine > 0 ? numberOfItemsPerLine : 1;
    // With s 300, 100 items and 5 per line this is 150 - 300 × 19 = -5550.
    return s * 0.5f - s * static_cast<float>(totalNumberOfItems / n - 1);
}

void UI_MapScroll::CenterMap() {
    engine::RectTransform* content = Content();
    if (!measured_ || !content) return;
    const int n = numberOfItemsPerLine > 0 ? numberOfItemsPerLine : 1;
    const int a = level ? level->Value() : 1;
    const int b = a > 1 ? a : 1;
    const int p = b - 1;
    const float s = recordOffsetY_;
    const float c = items_[1].scrollComponent->GetCenterOffset(b % n);
    const float d = items_[1].scrollComponent->GetCenterOffset(p % n);
    const float current = -s * static_cast<float>(p / n) - d;
    // The current level's place is only compared with the limit; the content goes either to the
    // limit or to the next level's button.
    const float y = current > startLimit_ ? startLimit_ : -s * static_cast<float>(b / n) - c;
    content->SetAnchoredPosition({content->AnchoredPosition().x, y});
    const float line0 = itemsAnchoredPosition_[0].y;
    for (std::size_t h = 0; h < items_.size(); ++h) {
        engine::RectTransform* rect = items_[h].rectTransform;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, line0 + s * static_cast<float>(b / n + static_cast<int>(h))});
    }
}

void UI_MapScroll::Activated() {
    UI_ScrollView<UI_MapLine>::Activated();
    if (!measured_) return;
    if (engine::RectTransform* content = Content()) content->SetAnchoredPosition(startContentAnchoredPosition_);
    for (std::size_t i = 0; i < items_.size() && i < itemsAnchoredPosition_.size(); ++i)
        items_[i].rectTransform->SetAnchoredPosition(itemsAnchoredPosition_[i]);
    CenterMap();
    SetStartIndex();
}

void UI_MapScroll::EndDrag() {
    if (engine::ScrollRect* scroll = scrollRect_.Get()) {
        engine::PointerEventData data;
        scroll->OnEndDrag(data);
        scroll->StopMovement();
    }
}

void UI_MapScroll::OnScroll(engine::Vec2 pos) {
    UI_ScrollView<UI_MapLine>::OnScroll(pos);
    engine::RectTransform* content = Content();
    if (!measured_ || !content || !IsActive()) return;
    const engine::Vec2 at = content->AnchoredPosition();
    // Higher levels need a lower content y, so the start limit is the upper bound and EndLimit()
    // the lower one.
    if (at.y > startLimit_) {
        content->SetAnchoredPosition({at.x, startLimit_});
        EndDrag();
    } else if (at.y < EndLimit()) {
        content->SetAnchoredPosition({at.x, EndLimit()});
        EndDrag();
    }
}

}  // namespace ui
