#pragma once
// The part of a view that lets the back key press the view's button. It is
// registered with its BackButtonSystem exactly while its view is open. It
// can be pressed while its object is active and its button enabled with its
// own interactable flag set (groups above are not consulted); the kinds add
// a test of their canvas, graphic, canvas group or group and image.

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Image.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class BackButtonSystem;

class BackButtonObject : public UIBehaviour_Component {
    VIALMIX_TYPE(BackButtonObject, UIBehaviour_Component)
public:
    BackButtonSystem* controller = nullptr;

    void Activated() override;
    void Deactivated() override;
    virtual bool CanBePressed();
    virtual bool ConditionSatisfied() { return IsActive(); }
    // Where the part ranks among the pressable ones: its view's canvas order.
    virtual int SortingOrder() const;
    // Runs the button's click listeners as a tap would, when the condition holds.
    void InvokeBackAction();

    engine::Button* ButtonComponent();
    void SetButton(engine::Button* button) { button_ = button; }

private:
    engine::Handle<engine::Button> button_;
};

class BackButtonObjectWithCanvas : public BackButtonObject {
    VIALMIX_TYPE(BackButtonObjectWithCanvas, BackButtonObject)
public:
    bool CanBePressed() override;

protected:
    void Awake() override { canvas_ = GetComponent<engine::Canvas>(); }

private:
    engine::Handle<engine::Canvas> canvas_;
};

class BackButtonObjectWithGraphic : public BackButtonObject {
    VIALMIX_TYPE(BackButtonObjectWithGraphic, BackButtonObject)
public:
    bool CanBePressed() override;

protected:
    void Awake() override { graphic_ = GetComponent<engine::Graphic>(); }

private:
    engine::Handle<engine::Graphic> graphic_;
};

class BackButtonObjectWithCanvasGroup : public BackButtonObject {
    VIALMIX_TYPE(BackButtonObjectWithCanvasGroup, BackButtonObject)
public:
    bool CanBePressed() override;

protected:
    void Awake() override { canvasGroup_ = GetComponent<engine::CanvasGroup>(); }

private:
    engine::Handle<engine::CanvasGroup> canvasGroup_;
};

class BackButtonObjectWithCanvasGroupAndImage : public BackButtonObjectWithCanvasGroup {
    VIALMIX_TYPE(BackButtonObjectWithCanvasGroupAndImage, BackButtonObjectWithCanvasGroup)
public:
    bool CanBePressed() override;

protected:
    void Awake() override {
        BackButtonObjectWithCanvasGroup::Awake();
        image_ = GetComponent<engine::Image>();
    }

private:
    engine::Handle<engine::Image> image_;
};

}  // namespace ui
