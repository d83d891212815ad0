#pragma once
// A view: a canvas or panel bound to a list of states. It follows the UI
// service's announcements: a listed state opens it (transition in, element
// open animations, parts activated, components switched on), any other state
// closes it the same way in reverse. A screen view under a popup stays open
// and only switches off its focus-lost components; an open popup view stays
// open beneath an announced UIStatePassivePopup (that exact class).
//
// Component sets, built once from "GameConfig_UI" by runtime type among the
// view's object and its descendants, inactive ones included:
//   D (componentsToDeactivate): off while closed; on at once when opening,
//     off at the end of the closing transition;
//   B (componentsToDeactivateBeforeTransition): off at once when closing, on
//     at the end of the opening transition (cancelled by a close before then);
//   F (componentsToDeactivateOnFocusLost): off while a popup covers the open
//     screen view, on when one of its states is announced again.

#include <map>
#include <string>
#include <vector>

#include "engine/gui/Canvas.h"
#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/animation/TweenHandle.h"
#include "framework/events/Action.h"
#include "ui/animation/TransitionBase.h"

namespace ui {

class UIAnimatable;
class UIBehaviour_Component;
class UIStateBase;
class UISystem;

class UIBehaviour : public engine::Component {
    VIALMIX_TYPE(UIBehaviour, engine::Component)
public:
    static constexpr float kCanvasOffDelay = 0.3f;

    framework::Action<> onOpen;
    framework::Action<> onClose;

    UISystem* uiSystem = nullptr;
    // Never empty in a built scene; its first entry decides the view's kind.
    std::vector<UIStateBase*> activeStates;
    bool deactivateCurrentCanvas = true;
    bool deactivateContent = false;
    // The object the transition moves; defaults to the direct child "Content".
    engine::Handle<engine::SceneObject> content;
    engine::TweenHandle transitionTween;

    // Whether the view is open; set before the scene starts to begin open.
    bool IsOpen() const { return data_.isOpen; }
    void SetOpen(bool open) { data_.isOpen = open; }
    UIStateBase* CurrentActiveState() const { return data_.currentActiveState; }
    // Opening or closing: from the state change until its transition time has
    // passed (with no transition, until the routines of that frame have run).
    bool IsInTransition() const;
    bool IsPopupView() const;
    engine::SceneObject* Content() const { return content.Get(); }

    TransitionBase* transition() const { return data_.transition; }
    // Editor action: removes the old transition's required components from
    // this object, then adds one of each type the new one requires.
    void setTransition(TransitionBase* transition);
    // Only sets the asset (scene builders, before the view wakes).
    void SetTransitionAsset(TransitionBase* transition) { data_.transition = transition; }
    float time() const { return data_.transition ? data_.transition->duration : 0.f; }

    // The component the transition required, by type; null when absent or
    // not a T.
    template <class T>
    T* GetRequiredComponent() {
        auto it = data_.requiredComponents.find(std::string(T::StaticType().name));
        return it == data_.requiredComponents.end() ? nullptr : engine::Cast<T>(it->second.Get());
    }

    const std::vector<UIAnimatable*>& Animateables();
    const std::vector<engine::Handle<engine::Component>>& DeactivateObjects();
    const std::vector<engine::Handle<engine::Component>>& DeactivateObjectsBeforeTransition();
    const std::vector<engine::Handle<engine::Component>>& DeactivateObjectsOnLoseFocus();
    engine::Canvas* GetCanvas();
    const std::vector<engine::Handle<UIBehaviour_Component>>& Comps() const { return data_.comps; }

    virtual void UISystem_OnStateChanged(UIStateBase* state, bool isPopup);
    virtual void ActivateContent();
    virtual void DeactivateContent();
    virtual void OnOpened();
    virtual void OnClosed();

    // Editor operations.
    void InstantShow();
    void InstantHide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    using ComponentSet = std::vector<engine::Handle<engine::Component>>;
    void BuildRequiredComponents();
    void FindContent();
    ComponentSet BuildSet(const std::vector<std::string>* typeNames);
    static void Switch(const ComponentSet& set, bool on);
    void SetCanvas(bool on);
    void CloseStep();

    struct Data {
        bool isOpen = false;
        UIStateBase* currentActiveState = nullptr;
        TransitionBase* transition = nullptr;
        std::vector<engine::Handle<UIBehaviour_Component>> comps;
        engine::RoutineHandle closeRoutine;
        engine::RoutineHandle openRoutine;  // B on at the end of the opening transition
        engine::RoutineHandle canvasRoutine;
        std::map<std::string, engine::Handle<engine::Component>> requiredComponents;
        std::vector<UIAnimatable*> animateables;
        ComponentSet deactivateObjects, beforeTransition, onLoseFocus;
        bool animateablesBuilt = false, dBuilt = false, bBuilt = false, fBuilt = false;
        engine::Handle<engine::Canvas> canvas;
        bool canvasLooked = false;
    } data_;
};

}  // namespace ui
