#pragma once
// A vertical list of rows made from a row template: just enough rows to cover
// the viewport plus one, made when the part starts, laid out from the top by
// each Initialize. While scrolling, the top row wraps below the bottom row
// (next index) or the bottom row above the top row (previous index), as many
// times as one scroll event needs. Indices are not clamped; the rows decide
// what to show past either end. Nothing is made while scrolling.

#include <cmath>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "ui/scroll/ScrollElementBase.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

template <class T>
class VerticalRecyclerView : public UIBehaviour_Component {
public:
    // Scene data: the row template, instantiated under the content.
    engine::Template scrollElementTemplate;

    int TotalNumberOfElements() const { return totalNumberOfElements_; }
    const std::deque<T*>& Elements() const { return elements_; }

    // Lays the list out from the top for `totalNumberOfElements` entries.
    virtual void Initialize(int totalNumberOfElements) {
        totalNumberOfElements_ = totalNumberOfElements;
        contentHeight_ = CalculateContentHeight();
        if (engine::RectTransform* content = Content()) content->sizeDelta = {0.f, contentHeight_};
        SetStartPosition();
        SetInitialized();
    }

protected:
    void Awake() override {
        scrollRect_ = GetComponent<engine::ScrollRect>();
        for (T* row : Owner()->template GetComponentsInChildren<T>(true)) elements_.push_back(row);
        if (engine::ScrollRect* scroll = scrollRect_.Get())
            scroll->onValueChanged.AddListener([h = engine::Handle<VerticalRecyclerView>(this)](engine::Vec2) {
                if (auto* self = h.Get()) self->OnScrolled();
            });
    }

    void Start() override {
        engine::ScrollRect* scroll = scrollRect_.Get();
        engine::RectTransform* content = Content();
        if (!scroll || !content || !scrollElementTemplate) return;
        engine::RectTransform* viewport = scroll->viewport.Get();
        if (!viewport) viewport = scroll->GetComponent<engine::RectTransform>();
        viewportHeight_ = viewport ? viewport->Size().y : 0.f;
        // The row height is the template's: make the first row, then measure it.
        engine::SceneObject* first = engine::Instantiate(scrollElementTemplate, content->Owner());
        elementHeight_ = first->GetComponent<engine::RectTransform>()->Size().y;
        requiredElements_ = elementHeight_ > 0.f ? static_cast<int>(std::ceil(viewportHeight_ / elementHeight_)) + 1 : 1;
        elements_.push_back(first->GetComponent<T>());
        for (int i = 1; i < requiredElements_; ++i)
            elements_.push_back(engine::Instantiate(scrollElementTemplate, content->Owner())->template GetComponent<T>());
    }

    virtual void SetInitialized() { initialized_ = true; }
    virtual float CalculateContentHeight() { return elementHeight_ * static_cast<float>(totalNumberOfElements_); }
    virtual float GetEndSpace() { return 0.f; }

    virtual void SetStartPosition() {
        if (engine::RectTransform* content = Content()) content->SetAnchoredPosition({0.f, 0.f});
        if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->SetVelocity({0.f, 0.f});
        for (std::size_t i = 0; i < elements_.size(); ++i)
            Rect(elements_[i])->SetAnchoredPosition(
                {0.f, -(elementHeight_ * static_cast<float>(i) + elementHeight_ * 0.5f)});
        SetElements();
    }

    virtual void SetElements() {
        for (std::size_t i = 0; i < elements_.size(); ++i) elements_[i]->SetIndex(static_cast<int>(i));
    }

    void OnScrolled() {
        engine::RectTransform* content = Content();
        // A zero row height would never stop wrapping.
        if (!initialized_ || !content || elements_.size() < 2 || elementHeight_ <= 0.f) return;
        const float c = content->AnchoredPosition().y;
        const float pool = static_cast<float>(elements_.size());
        // Each wrap moves a row by a row height past the others, so both
        // loops end; a long fling wraps the pool round more than once.
        for (;;) {
            T* front = elements_.front();
            if (c + Rect(front)->AnchoredPosition().y <= elementHeight_ * (pool * 0.5f) * 0.5f - GetEndSpace()) break;
            T* back = elements_.back();
            Rect(front)->SetAnchoredPosition({0.f, Rect(back)->AnchoredPosition().y - elementHeight_});
            front->SetIndex(back->Index() + 1);
            elements_.pop_front();
            elements_.push_back(front);
        }
        for (;;) {
            T* back = elements_.back();
            if (Rect(back)->AnchoredPosition().y + c >= elementHeight_ * (pool * 1.5f) * -0.5f - GetEndSpace()) break;
            T* front = elements_.front();
            Rect(back)->SetAnchoredPosition({0.f, Rect(front)->AnchoredPosition().y + elementHeight_});
            back->SetIndex(front->Index() - 1);
            elements_.pop_back();
            elements_.push_front(back);
        }
    }

    engine::RectTransform* Content() const {
        engine::ScrollRect* scroll = scrollRect_.Get();
        return scroll ? scroll->content.Get() : nullptr;
    }
    static engine::RectTransform* Rect(T* row) { return row->template GetComponent<engine::RectTransform>(); }

    engine::Handle<engine::ScrollRect> scrollRect_;
    std::deque<T*> elements_;
    int requiredElements_ = 0;
    int totalNumberOfElements_ = 0;
    float contentHeight_ = 0.f;
    bool initialized_ = false;
    float viewportHeight_ = 0.f;
    float elementHeight_ = 0.f;
};

}  // namespace ui
