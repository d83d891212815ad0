/*
 * Builds complete views for tests and sets the configuration that decides which components a view
 * switches and when. The fixture must be set up before MakeView is called, since the view works
 * with the shared system and usually with the fade made there. The view wakes only at the end of
 * the builder, with its states, transition and open flag in place. The test then reads the result
 * through the pointers it gets back.
 */
#pragma once
// Views over the UI service for tests: marker components for the three
// component sets and a builder for a view with a canvas, a canvas group and
// a "Content" child.

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "ui/UiTestSupport.h"
#include "ui/views/UIBehaviour.h"

namespace ui::testing {

class MarkerD : public engine::Component {
    VIALMIX_TYPE(MarkerD, engine::Component)
};
class MarkerB : public engine::Component {
    VIALMIX_TYPE(MarkerB, engine::Component)
};
class MarkerF : public engine::Component {
    VIALMIX_TYPE(MarkerF, engine::Component)
};

class ViewFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* config = Assets().Create<ZamrockGameConfig_UI>("GameConfig_UI");
        // Components are listed by type name, so each string must match the marker class it stands
        // for.
        config->componentsToDeactivate = {"MarkerD"};
        config->componentsToDeactivateBeforeTransition = {"MarkerB"};
        config->componentsToDeactivateOnFocusLost = {"MarkerF"};
        fade = Assets().Create<FadeTransition>("Fade");
        // The waits in the tests are chosen around this half second; changing it shifts which part
        // of a fade they look at.
        fade->duration = 0.5f;
    }

    struct View {
        engine::SceneObject* object;
        UIBehaviour* view;
        engine::SceneObject* content;
        engine::CanvasGroup* group;
        engine::Canvas* canvas;
        MarkerD* d;
        MarkerB* b;
        MarkerF* f;
    };

    View MakeView(const std::string& name, std::vector<UIStateBase*> states, TransitionBase* transition,
                  bool open = false) {
        View v{};
        v.object = engine::NewObject(name);
        v.object->SetActive(false);
        v.object->AddComponent<engine::RectTransform>();
        v.canvas = v.object->AddComponent<engine::Canvas>();
        v.group = v.object->AddComponent<engine::CanvasGroup>();
        v.content = v.object->CreateChild("Content");
        v.content->AddComponent<engine::RectTransform>();
        v.d = v.content->AddComponent<MarkerD>();
        engine::SceneObject* inactive = v.content->CreateChild("inactive");
        // MarkerB sits below an inactive child, so a view that collected only from active children
        // would miss it.
        inactive->SetActive(false);
        v.b = inactive->AddComponent<MarkerB>();
        v.f = v.content->AddComponent<MarkerF>();
        v.view = v.object->AddComponent<UIBehaviour>();
        v.view->uiSystem = system;
        v.view->activeStates = std::move(states);
        v.view->SetTransitionAsset(transition);
        v.view->SetOpen(open);
        // Last on purpose: activating any earlier would wake the view without its settings.
        v.object->SetActive(true);
        return v;
    }

    FadeTransition* fade = nullptr;
};

}  // namespace ui::testing
