#pragma once
// How a lifted bottle is shown. Each operation takes the bottle whose liquid
// sprite it acts on.

namespace gameplay {

class BottleController;

class IHighlighter {
public:
    virtual ~IHighlighter() = default;
    virtual void Highlight(BottleController& bottle) = 0;
    virtual void UnHighlight(BottleController& bottle) = 0;
    // Stops a running highlight move where it is.
    virtual void StopHighlight() = 0;
};

}  // namespace gameplay
