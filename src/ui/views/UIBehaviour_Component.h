#pragma once
// A part of a view: told when its view opens (Activated) and closes
// (Deactivated). Overrides set or clear the active flag themselves, usually by
// calling the base first.

#include "engine/core/Component.h"

namespace ui {

class UIBehaviour;

class UIBehaviour_Component : public engine::Component {
    VIALMIX_TYPE(UIBehaviour_Component, engine::Component)
public:
    virtual void Activated() { activated_ = true; }
    virtual void Deactivated() { activated_ = false; }
    bool IsActive() const { return activated_; }
    // The nearest view at or above this part's object (found once); null
    // outside any view.
    UIBehaviour* Behaviour() const;

protected:
    bool activated_ = false;

private:
    mutable engine::Handle<UIBehaviour> behaviour_;
    mutable bool looked_ = false;
};

}  // namespace ui
