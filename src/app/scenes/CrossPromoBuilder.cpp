/*
 * Makes the cross-promotion canvas and gives the cross-promotion system two functions that build a
 * video or a banner under it. Setting up the canvas builds neither of them; the system gets the
 * functions and the parent and calls them when it needs an instance. Each function returns the
 * root object of a new instance, with its own component already linked to its picture and buttons.
 */
#include "app/scenes/CrossPromoBuilder.h"

#include "app/scenes/UiKit.h"
#include "engine/core/Engine.h"
#include "services/crosspromo/CrossPromoSystem.h"
#include "services/crosspromo/CrossPromoBackKey.h"
#include "ui/views/BackButtonSystem.h"

namespace app {

namespace {
// Over the generic popup (60): an interstitial covers everything.
constexpr int kCrossPromoCanvasOrder = 70;
}  // namespace

engine::SceneObject* BuildCrossPromoVideo(engine::SceneObject* parent) {
    using kit::At;
    engine::RectTransform* root = kit::Node(parent, "CrossPromoVideo", kit::Stretch());
    engine::SceneObject* r = root->Owner();
    auto* video = r->AddComponent<services::CrossPromoVideo>();
    kit::MakeImage(r, "Dim", kit::Stretch(), "", kit::kDim);
    engine::Image* panel = kit::MakeImage(r, "Content", At({0.5f, 0.5f}, {0, 0}, {900, 1350}), "crosspromo_video",
                                          kit::kWhite, true);
    engine::SceneObject* content = panel->Owner();
    auto* tap = content->AddComponent<engine::Button>();
    engine::Button* close = kit::MakeRoundButton(content, "CloseButton", At({1, 1}, {-70, -70}, {130, 130}),
                                                 "button_close", "glyph_close");
    // The countdown disc covers the close button until it runs out.
    engine::Image* disc = kit::MakeImage(content, "Countdown", At({1, 1}, {-70, -70}, {130, 130}),
                                         "crosspromo_countdown");
    // The number is a child of the disc, so hiding the disc hides both. The text given here is
    // just what it reads until something writes to closeCountdownText.
    engine::Text* number = kit::MakeText(disc->Owner(), "Seconds", kit::Stretch(), "5", 64.f);
    video->content = engine::Handle<engine::SceneObject>(content);
    video->rawImage = engine::Handle<engine::Image>(panel);
    video->closeCountdownText = engine::Handle<engine::Text>(number);
    // The back key sits on the close button's object and is bound to that button. It and the video
    // refer to each other through handles, so neither owns the other and either may be destroyed
    // first.
    auto* back = close->Owner()->AddComponent<services::CrossPromoBackKey>();
    back->video = engine::Handle<services::CrossPromoVideo>(video);
    back->controller = engine::Engine::Current().Assets().Find<ui::BackButtonSystem>("BackButtonSystem");
    back->SetButton(close);
    video->closeBackKey = engine::Handle<ui::BackButtonObject>(back);
    engine::Handle<services::CrossPromoVideo> self(video);
    // A tap on the picture and a press on the close button reach the video through the same
    // handle, which turns both into no-ops once the video is gone.
    tap->onClick.AddPersistentListener([self] { if (self) self->Click(); });
    close->onClick.AddPersistentListener([self] { if (self) self->Close(); });
    return r;
}

// Unlike the video, a banner has no close button, countdown or back key. The frame drawn over the
// picture is not a raycast target, so taps land on the picture, which carries the button.
engine::SceneObject* BuildCrossPromoBanner(engine::SceneObject* parent) {
    using kit::At;
    engine::RectTransform* root = kit::Node(parent, "CrossPromoBanner", At({0.5f, 0}, {0, 330}, {1000, 260}));
    engine::SceneObject* r = root->Owner();
    auto* banner = r->AddComponent<services::CrossPromoBanner>();
    engine::Image* picture = kit::MakeImage(r, "Picture", At({0.5f, 0.5f}, {0, 0}, {1000, 260}), "");
    kit::MakeImage(picture->Owner(), "Frame", kit::Stretch(), "crosspromo_banner_frame", kit::kWhite, true)
        ->raycastTarget = false;
    auto* tap = picture->Owner()->AddComponent<engine::Button>();
    banner->content = engine::Handle<engine::SceneObject>(r);
    banner->rawImage = engine::Handle<engine::Image>(picture);
    engine::Handle<services::CrossPromoBanner> self(banner);
    tap->onClick.AddPersistentListener([self] { if (self) self->Click(); });
    return r;
}

void BuildCrossPromo(engine::SceneObject* ui) {
    engine::Canvas* canvas = kit::MakeCanvas(ui, "CrossPromoCanvas", kCrossPromoCanvasOrder);
    auto* system = engine::Engine::Current().Assets().Find<services::CrossPromoSystem>("CrossPromoSystem");
    // Without the system asset the canvas stays in the scene, empty.
    if (!system) return;
    system->videoTemplate = BuildCrossPromoVideo;
    system->bannerTemplate = BuildCrossPromoBanner;
    system->templateParent = engine::Handle<engine::SceneObject>(canvas->Owner());
}

}  // namespace app
