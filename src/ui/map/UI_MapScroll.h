#pragma once
// The level map's view part: a pool of lines re-indexed as they wrap, level 1
// at the bottom. Each opening resets the pool and centres the map on the
// next level's button (the current level's own place when that would pass
// the start limit, which holds line 0 at the bottom of the view). The far
// end is held at s × 0.5 − s × (totalNumberOfItems div n − 1) in the
// content's anchored units; both limits end the drag in progress.

#include <vector>

#include "framework/variables/IntVariable.h"
#include "ui/map/UI_MapLine.h"
#include "ui/scroll/UI_ScrollView.h"

namespace ui {

class UI_MapScroll : public UI_ScrollView<UI_MapLine> {
    VIALMIX_TYPE(UI_MapScroll, UIBehaviour_Component)
public:
    // Scene data.
    framework::IntVariable* level = nullptr;

    void Activated() override;
    void OnScroll(engine::Vec2 pos) override;

    float StartLimit() const { return startLimit_; }
    float EndLimit() const;
    // Places the content and the lines on the current level.
    void CenterMap();

protected:
    void Start() override;

private:
    void EndDrag();
    engine::RectTransform* Content() const;

    bool measured_ = false;
    float startLimit_ = 0.f;
    engine::Vec2 startContentAnchoredPosition_;
    std::vector<engine::Vec2> itemsAnchoredPosition_;
};

}  // namespace ui
