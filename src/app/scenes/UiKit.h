#pragma once
// Small builders for the game's screens, so a scene builder reads as a layout:
// each makes one child under `parent` with a RectTransform placed by anchors,
// pivot, position and size (canvas units of the 1080 x 1920 reference).

#include <functional>
#include <string>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Text.h"

namespace app::kit {

inline const engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
inline const engine::Color kInk{0.16f, 0.18f, 0.32f, 1.f};
inline const engine::Color kDim{0.05f, 0.06f, 0.12f, 0.6f};

struct Place {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{0.f, 0.f};
    engine::Vec2 size{100.f, 100.f};
};
inline Place At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}
inline Place Stretch() { return {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}}; }

engine::RectTransform* Node(engine::SceneObject* parent, const std::string& name, const Place& place);
// A root canvas (with its raycaster) drawn at `order`, scaled so the whole
// reference layout fits the screen.
engine::Canvas* MakeCanvas(engine::SceneObject* parent, const std::string& name, int order);
engine::Image* MakeImage(engine::SceneObject* parent, const std::string& name, const Place& place,
                         const std::string& sprite, engine::Color color = kWhite, bool sliced = false);
engine::Text* MakeText(engine::SceneObject* parent, const std::string& name, const Place& place,
                       const std::string& text, float fontSize, engine::Color color = kWhite,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
// A popup's body on its canvas: the dim over everything below ("Dim") and
// the centred white panel ("Panel") of that size, which is returned.
engine::Image* MakeDimmedPanel(engine::SceneObject* canvas, engine::Vec2 size);
// A round icon button: the coloured disc and its glyph on top.
engine::Button* MakeRoundButton(engine::SceneObject* parent, const std::string& name, const Place& place,
                                const std::string& disc, const std::string& glyph);
// A popup panel's round close button at its top-right corner, which the back
// key also presses: it calls `onClose`.
engine::Button* MakeCloseButton(engine::SceneObject* panel, std::function<void()> onClose);
// A sliced pill button with a label.
engine::Button* MakeLabelButton(engine::SceneObject* parent, const std::string& name, const Place& place,
                                const std::string& sprite, const std::string& label, float fontSize);

}  // namespace app::kit
