#pragma once
// A pooled line of a scroll view: told which entry it now shows.

namespace ui {

class IScrollComponent {
public:
    virtual ~IScrollComponent() = default;
    virtual void SetIndex(int index) = 0;
};

}  // namespace ui
