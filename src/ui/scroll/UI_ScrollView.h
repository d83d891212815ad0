#pragma once
// A fixed pool of lines stacked in a scroll rect's content. A line that
// drifts more than half the pool's height plus kMargin away from the scroll
// rect's pivot jumps by the pool's height to the other end and is told the
// index of its new place (its anchored y over the line spacing). The pool
// is collected once, when the part starts: nothing is made while scrolling.
// Needs at least two lines (the spacing is measured from the first two).

#include <cmath>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/WorldTransform.h"
#include "engine/gui/ScrollRect.h"
#include "ui/scroll/IScrollComponent.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

template <class T>
class UI_ScrollView : public UIBehaviour_Component {
public:
    static constexpr float kMargin = 250.f;

    struct ScrollElement {
        engine::RectTransform* rectTransform;
        T* scrollComponent;
    };

    // Scene data.
    int numberOfItemsPerLine = 10;
    int totalNumberOfItems = 2000;

    void Activated() override {
        if (auto* rect = scrollRect_.Get()) rect->SetEnabled(true);
        UIBehaviour_Component::Activated();
    }
    void Deactivated() override {
        auto* rect = scrollRect_.Get();
        if (rect) rect->SetEnabled(false);
        UIBehaviour_Component::Deactivated();
        if (rect) rect->StopMovement();
    }

    // Round to the nearest line, halves to even.
    virtual int GetIndex(float position) const {
        return recordOffsetY_ > 0.f ? static_cast<int>(std::nearbyint(position / recordOffsetY_)) : 0;
    }

    virtual void OnScroll(engine::Vec2) {
        if (!IsActive()) return;
        engine::ScrollRect* scroll = scrollRect_.Get();
        auto* view = scroll ? scroll->template GetComponent<engine::RectTransform>() : nullptr;
        if (!view) return;
        const float jump = recordOffsetY_ * static_cast<float>(itemCount_);
        for (const ScrollElement& item : items_) {
            const engine::Vec3 world = engine::WorldTransform::Position(*item.rectTransform->Owner());
            const float p = view->WorldToLocal({world.x, world.y}).y;
            float move = 0.f;
            if (p > disableMarginY_ + kMargin) move = -jump;
            else if (p < -kMargin - disableMarginY_) move = jump;
            if (move == 0.f) continue;
            const engine::Vec2 at = item.rectTransform->AnchoredPosition();
            item.rectTransform->SetAnchoredPosition({at.x, at.y + move});
            item.scrollComponent->SetIndex(GetIndex(at.y + move));
        }
    }

    const std::vector<ScrollElement>& Items() const { return items_; }
    float Spacing() const { return recordOffsetY_; }
    engine::ScrollRect* ScrollRectPart() const { return scrollRect_.Get(); }

protected:
    void Awake() override {
        scrollRect_ = this->template GetComponent<engine::ScrollRect>();
        if (auto* rect = scrollRect_.Get()) rect->SetEnabled(false);
    }

    void Start() override {
        engine::ScrollRect* scroll = scrollRect_.Get();
        if (!scroll) return;
        scroll->onValueChanged.AddListener([h = engine::Handle<UI_ScrollView>(this)](engine::Vec2 pos) {
            if (auto* self = h.Get()) self->OnScroll(pos);
        });
        SetItems();
        if (auto* content = scroll->content.Get()) startPosition_ = content->AnchoredPosition();
        if (items_.size() >= 2)
            recordOffsetY_ = std::fabs(items_[1].rectTransform->AnchoredPosition().y -
                                       items_[0].rectTransform->AnchoredPosition().y);
        disableMarginY_ = recordOffsetY_ * static_cast<float>(itemCount_) * 0.5f;
    }

    virtual void SetItems() {
        items_.clear();
        engine::ScrollRect* scroll = scrollRect_.Get();
        engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
        if (content)
            for (engine::SceneObject* child : content->Owner()->Children())
                if (T* line = child->GetComponent<T>())
                    items_.push_back({child->GetComponent<engine::RectTransform>(), line});
        itemCount_ = static_cast<int>(items_.size());
    }

    // Every line shows the index of its place.
    void SetStartIndex() {
        for (const ScrollElement& item : items_)
            item.scrollComponent->SetIndex(GetIndex(item.rectTransform->AnchoredPosition().y));
    }

    std::vector<ScrollElement> items_;
    int itemCount_ = 0;
    engine::Handle<engine::ScrollRect> scrollRect_;
    engine::Vec2 startPosition_;
    float recordOffsetY_ = 0.f;
    float disableMarginY_ = 0.f;
};

}  // namespace ui
