/*
 * The shared building blocks of the screens. Each maker creates a named child, gives it a
 * rectangle through Node, adds its graphic and returns the component for further setup. The
 * composite makers add children in drawing order, back to front, and callers look some of these up
 * by name ("Glyph", "Label"), so the names are part of the contract.
 */
#include "app/scenes/UiKit.h"

#include "engine/core/Engine.h"
#include "engine/gui/GraphicRaycaster.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"

namespace app::kit {

// With equal anchors the size is the node's own; with stretched anchors it is added to the
// parent's, so -100 under a panel 900 wide gives 800.
engine::RectTransform* Node(engine::SceneObject* parent, const std::string& name, const Place& place) {
    engine::SceneObject* object = parent->CreateChild(name);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->Set(place.anchorMin, place.anchorMax, place.pivot, place.position, place.size);
    return rect;
}

engine::Canvas* MakeCanvas(engine::SceneObject* parent, const std::string& name, int order) {
    engine::SceneObject* object = parent->CreateChild(name);
    object->AddComponent<engine::RectTransform>();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = order;
    // The screens are laid out for the portrait reference; scaled to fit the
    // limiting side, all of it stays on screen in any window, landscape too.
    canvas->screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
    // Needed for the buttons under this canvas to receive presses.
    object->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::Image* MakeImage(engine::SceneObject* parent, const std::string& name, const Place& place,
                         const std::string& sprite, engine::Color color, bool sliced) {
    auto* rect = Node(parent, name, place);
    auto* image = rect->Owner()->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    // Sliced sprites keep their corners unscaled, so one picture serves panels and buttons of many
    // sizes.
    if (sliced) image->type = engine::ImageType::Sliced;
    return image;
}

engine::Text* MakeText(engine::SceneObject* parent, const std::string& name, const Place& place,
                       const std::string& text, float fontSize, engine::Color color, engine::TextAnchor alignment,
                       bool bold) {
    auto* rect = Node(parent, name, place);
    auto* t = rect->Owner()->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    t->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    // Text larger than its rectangle runs past the edge instead of wrapping or being cut, so a
    // rectangle places the text without limiting it.
    t->horizontalOverflow = engine::HorizontalWrap::Overflow;
    t->verticalOverflow = engine::VerticalOverflow::Overflow;
    return t;
}

engine::Button* MakeCloseButton(engine::SceneObject* panel, std::function<void()> onClose) {
    engine::Button* close = MakeRoundButton(panel, "CloseButton", At({1, 1}, {-20, 10}, {130, 130}), "button_close",
                                            "glyph_close");
    close->onClick.AddPersistentListener(std::move(onClose));
    auto* back = close->Owner()->AddComponent<ui::BackButtonObject>();
    // Looked up directly and not through SceneAsset, so a miss here is not added to the missing
    // scene assets.
    back->controller = engine::Engine::Current().Assets().Find<ui::BackButtonSystem>("BackButtonSystem");
    back->SetButton(close);
    return close;
}

engine::Image* MakeDimmedPanel(engine::SceneObject* canvas, engine::Vec2 size) {
    // Created before the panel so that it lies behind it. Both are children of the canvas; content
    // belongs under the returned panel.
    MakeImage(canvas, "Dim", Stretch(), "", kDim);
    return MakeImage(canvas, "Panel", At({0.5f, 0.5f}, {0.f, 0.f}, size), "panel", kWhite, true);
}

engine::Button* MakeRoundButton(engine::SceneObject* parent, const std::string& name, const Place& place,
                                const std::string& disc, const std::string& glyph) {
    engine::Image* image = MakeImage(parent, name, place, disc);
    // The glyph takes 60% of the disc, so 108 on a disc of 180, and sits 4 above the centre. It
    // ignores raycasts so that the press lands on the disc.
    MakeImage(image->Owner(), "Glyph", At({0.5f, 0.5f}, {0.f, 4.f}, place.size * 0.6f), glyph)->raycastTarget = false;
    auto* button = image->Owner()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

engine::Button* MakeLabelButton(engine::SceneObject* parent, const std::string& name, const Place& place,
                                const std::string& sprite, const std::string& label, float fontSize) {
    engine::Image* image = MakeImage(parent, name, place, sprite, kWhite, true);
    // Covers the whole button and is raised by 6.
    MakeText(image->Owner(), "Label", {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 6.f}, {0.f, 0.f}}, label, fontSize);
    auto* button = image->Owner()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

}  // namespace app::kit
