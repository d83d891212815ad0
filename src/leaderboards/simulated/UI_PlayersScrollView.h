#pragma once
// A recycled vertical list of player rows with room left after the last
// row: the content height and the end space are the recycler's plus
// `endSpacing`.

#include "ui/scroll/VerticalRecyclerView.h"

namespace leaderboards {

template <class T>
class UI_PlayersScrollView : public ui::VerticalRecyclerView<T> {
public:
    // Scene data.
    float endSpacing = 0.f;

    // Rows, row height and the pooled count, for the screen and its animation.
    int RequiredElements() const { return this->requiredElements_; }
    float ElementHeight() const { return this->elementHeight_; }
    bool IsInitialized() const { return this->initialized_; }
    // The recycler has made its rows (it does so when it starts).
    bool HasRows() const { return !this->elements_.empty(); }

protected:
    float CalculateContentHeight() override { return ui::VerticalRecyclerView<T>::CalculateContentHeight() + endSpacing; }
    float GetEndSpace() override { return ui::VerticalRecyclerView<T>::GetEndSpace() + endSpacing; }
};

}  // namespace leaderboards
