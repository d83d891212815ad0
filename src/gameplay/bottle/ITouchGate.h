#pragma once
// What lies over the board and may take a touch before it: the screens above
// it. The UI implements this; the board's input asks it before it looks for
// a bottle under the touch.

namespace gameplay {

class ITouchGate {
public:
    virtual ~ITouchGate() = default;
    // True when the touch at this screen point (pixels, origin bottom-left)
    // belongs to the screens, not to the board: it pressed something of theirs,
    // or came while one of them was opening or closing.
    virtual bool IsTouchTaken(float screenX, float screenY) = 0;
};

}  // namespace gameplay
