#pragma once
// A row of a recycler list. Rows override SetIndex to show their entry and
// call the base to keep Index; the index may lie outside the list (below 0
// or past the last entry) and the row decides what to show then.

#include "engine/core/Component.h"

namespace ui {

class ScrollElementBase : public engine::Component {
    VIALMIX_TYPE(ScrollElementBase, engine::Component)
public:
    int Index() const { return index_; }
    virtual void SetIndex(int index) { index_ = index; }

private:
    int index_ = 0;
};

}  // namespace ui
