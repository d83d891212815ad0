#pragma once
// The designer-set settings of one tween component run: length, easing, the
// global tween speed while it runs and what to put back before it plays.
// Each tween kind has its own subclass with its start and end values.

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/animation/TweenManager.h"

namespace ui {

enum class TweenEaseMethod { Ease = 0, AnimationCurve = 1 };
// What ResetAnimation puts back: the value cached at start, nothing (the
// property stays where it is), or the asset's own start value.
enum class TweenStartPosition { CachedAtStart = 0, Current = 1, Override = 2 };

class Param_Base : public engine::Asset {
    VIALMIX_TYPE(Param_Base, engine::Asset)
public:
    // Data: "EaseMethod", "Duration", "EaseType", "AnimationCurve", "Speed", "StartValue".
    void Fields(engine::FieldVisitor& v) override;

    TweenEaseMethod EaseMethod = TweenEaseMethod::Ease;
    float Duration = 0.f;
    engine::Ease EaseType = engine::Ease::Linear;
    engine::AnimationCurve AnimationCurve;
    // The global tween time scale set when a tween with these settings starts.
    float Speed = 1.f;
    TweenStartPosition StartValue = TweenStartPosition::CachedAtStart;

protected:
    Param_Base() = default;
};

class Param_CanvasGroupAlpha : public Param_Base {
    VIALMIX_TYPE(Param_CanvasGroupAlpha, Param_Base)
public:
    void Fields(engine::FieldVisitor& v) override;
    float StartAlpha = 0.f;
    float EndAlpha = 0.f;
};

class Param_Fade : public Param_Base {
    VIALMIX_TYPE(Param_Fade, Param_Base)
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Color StartColor{0.f, 0.f, 0.f, 0.f};
    engine::Color EndColor{0.f, 0.f, 0.f, 0.f};
};

class Param_LocalMove : public Param_Base {
    VIALMIX_TYPE(Param_LocalMove, Param_Base)
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Vec3 StartPosition;
    engine::Vec3 EndValue;
};

class Param_LocalRotate : public Param_Base {
    VIALMIX_TYPE(Param_LocalRotate, Param_Base)
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Vec3 StartRotationInDegrees;
    engine::RotateMode RotateMode = engine::RotateMode::FullTurns;
    engine::Vec3 RotationVectorInDegrees;
    bool IsRelative = false;
};

class Param_PunchScale : public Param_Base {
    VIALMIX_TYPE(Param_PunchScale, Param_Base)
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Vec3 Punch;
    int Vibrato = 0;
    float Elasticity = 0.f;
};

class Param_Scale : public Param_Base {
    VIALMIX_TYPE(Param_Scale, Param_Base)
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Vec3 StartScale;
    engine::Vec3 EndValue;
};

class Param_Shake : public Param_Base {
    VIALMIX_TYPE(Param_Shake, Param_Base)
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Vec2 Strength;
    int Vibrato = 0;
    float Randomness = 0.f;
    bool Snapping = false;
    bool FadeOut = false;
};

}  // namespace ui
