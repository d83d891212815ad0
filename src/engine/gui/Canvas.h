#pragma once
// engine/gui: screen-space UI: canvases and canvas groups, graphics (image,
// text), selectable widgets (button, toggle, slider, input field, scroll
// rect), masks, layout groups, and the event system that hit-tests pointers.
// Uses core and render.
//
// The root of a piece of screen-space UI. A root canvas (one with no canvas
// above it) covers the whole screen: its RectTransform is sized to the screen
// in canvas units and its object is placed so canvas units map to screen
// pixels (origin bottom-left), scaled by ScaleFactor().
//
// Scaling: ConstantPixelSize uses `scaleFactor`; ScaleWithScreenSize
// compares the screen with `referenceResolution` (portrait 1080 x 1920). With
// MatchWidthOrHeight it blends, in log2 space, the width ratio (match 0) and
// the height ratio (match 1), so on a screen of another shape part of the
// reference may fall off an edge; with Expand it takes the smaller ratio, so
// the canvas is at least the reference in both directions and a layout made
// for the reference stays whole on any window shape (the extra room goes to
// the side the screen has to spare).
//
// Canvases draw and take input by ascending / descending `sortingOrder`,
// above all world drawing. A canvas below another canvas is part of it unless
// it sets overrideSorting, which makes it a separate layer with its own order.

#include <vector>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/CanvasWalkState.h"
#include "engine/core/Component.h"
#include "engine/gui/RectMask2D.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Canvas : public Component {
    VIALMIX_TYPE(Canvas, Component)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    int sortingOrder = 0;
    bool overrideSorting = false;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.f, 1920.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;  // MatchWidthOrHeight only
    float scaleFactor = 1.f;  // ConstantPixelSize only
    // Off: the canvas lays out, takes taps and runs as usual, but draws
    // nothing (a closed screen waiting for its canvas to be switched off).
    bool drawn = true;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The screen rectangle the canvas covers, in pixels.
    ScreenRect PixelRect() const;
    // Canvas units.
    Vec2 Size() const;
    bool IsRootCanvas() const;
    // A root canvas, or an override canvas: something drawn as its own layer.
    bool IsLayer() const { return IsRootCanvas() || overrideSorting; }
    int SortingOrder() const;
    RectTransform* GetRectTransform() const;

    // Sizes a root canvas to the screen, then runs the layout groups below
    // it, parents before children.
    void UpdateLayout();
    // UpdateLayout on every enabled layer.
    static void UpdateAll();
    // Enabled layers ascending by sorting order (ties: enable order).
    static const std::vector<Canvas*>& Layers();

    // Calls visit(SceneObject&, const CanvasWalkState&) for this canvas's
    // object and every active object below it in hierarchy (paint) order,
    // skipping override canvases and what is under them. Allocates nothing.
    template <class Visit>
    void Walk(Visit&& visit) {
        CanvasWalkState root;
        root.canvas = this;
        root.order = SortingOrder();
        SceneObject* parent = Owner()->Parent();
        if (parent) root.world = WorldTransform::LocalToWorld(*parent);
        Rect parentRect;
        if (const RectTransform* pr = parent ? parent->GetComponent<RectTransform>() : nullptr) parentRect = pr->GetRect();
        WalkNode(*Owner(), root, parentRect, visit, true);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Visit>
    static void WalkNode(SceneObject& object, const CanvasWalkState& parent, const Rect& parentRect,
                         Visit& visit, bool isRoot) {
        if (!object.ActiveSelf()) return;
        if (!isRoot) {
            if (const Canvas* c = object.GetComponent<Canvas>(); c && c->Enabled() && c->overrideSorting) return;
        }
        CanvasWalkState s = parent;
        if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
            s.rect = rt->SyncWithParent(parentRect);  // may move the Transform: read it after
            s.hasRect = true;
        } else {
            s.rect = {};
            s.hasRect = false;
        }
        s.world = parent.world * Affine2D::FromTransform(object.transform);
        if (const CanvasGroup* g = object.GetComponent<CanvasGroup>(); g && g->Enabled()) {
            if (g->ignoreParentGroups) {
                s.alpha = g->alpha;
                s.interactable = g->interactable;
                s.blocksRaycasts = g->blocksRaycasts;
            } else {
                s.alpha *= g->alpha;
                s.interactable = s.interactable && g->interactable;
                s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            }
        }
        visit(object, s);
        if (const RectMask2D* m = object.GetComponent<RectMask2D>(); m && m->Enabled() && s.hasRect) Clip(s);
        const std::size_t n = object.ChildCount();
        for (std::size_t i = 0; i < n; ++i) WalkNode(*object.Child(i), s, s.rect, visit, false);
    }
    static void Clip(CanvasWalkState& state);
};

}  // namespace engine
