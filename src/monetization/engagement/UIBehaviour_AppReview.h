#pragma once
// The rating popup: five star buttons bound to Rate. A rating raises the
// stars event (the review service answers it) and, when it reaches the
// threshold, closes every popup half a second later, once the stars have
// shown the choice, unless the popup has closed meanwhile; the screen below
// then has its focus back. Opening the popup shows every star empty again.

#include "ui/views/UIBehaviour.h"

namespace framework {
class IntEvent;
class IntVariable;
}  // namespace framework

namespace monetization {

class UIBehaviour_AppReview : public ui::UIBehaviour {
    VIALMIX_TYPE(UIBehaviour_AppReview, ui::UIBehaviour)
public:
    static constexpr double kClearDelay = 0.5;

    framework::IntEvent* reviewEvent = nullptr;
    framework::IntVariable* reviewPopupStars = nullptr;

    void Rate(int stars);
    void OnOpened() override;
};

}  // namespace monetization
