/*
 * Names the data fields of the parameter assets for a visitor. A concrete kind calls Super::Fields
 * first, so the shared settings are visited before its own start and end values. The quoted
 * strings are the keys the data uses, so renaming a member is harmless while changing its string
 * breaks the match with existing data.
 */
#include "ui/animation/Param_Base.h"

#include "ui/FieldHelpers.h"

namespace ui {

// Param_Base is absent here: its constructor is protected, so assets are made from the concrete
// kinds.
VIALMIX_REGISTER_TYPE(Param_CanvasGroupAlpha);
VIALMIX_REGISTER_TYPE(Param_Fade);
VIALMIX_REGISTER_TYPE(Param_LocalMove);
VIALMIX_REGISTER_TYPE(Param_LocalRotate);
VIALMIX_REGISTER_TYPE(Param_PunchScale);
VIALMIX_REGISTER_TYPE(Param_Scale);
VIALMIX_REGISTER_TYPE(Param_Shake);

void Param_Base::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("EaseMethod", EaseMethod);
    v.Field("Duration", Duration);
    v.Field("EaseType", EaseType);
    CurveField(v, "AnimationCurve", AnimationCurve);
    v.Field("Speed", Speed);
    // Decides whether a subclass's own start field matters: StartAlpha, for instance, is put back
    // when this is Override.
    v.Field("StartValue", StartValue);
}

void Param_CanvasGroupAlpha::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("StartAlpha", StartAlpha);
    v.Field("EndAlpha", EndAlpha);
}

void Param_Fade::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    ColorField(v, "StartColor", StartColor);
    ColorField(v, "EndColor", EndColor);
}

void Param_LocalMove::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    VectorField(v, "StartPosition", StartPosition);
    VectorField(v, "EndValue", EndValue);
}

// Anim_LocalRotate reads just the z of both vectors.
void Param_LocalRotate::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    VectorField(v, "StartRotationInDegrees", StartRotationInDegrees);
    v.Field("RotateMode", RotateMode);
    VectorField(v, "RotationVectorInDegrees", RotationVectorInDegrees);
    v.Field("IsRelative", IsRelative);
}

void Param_PunchScale::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    VectorField(v, "Punch", Punch);
    v.Field("Vibrato", Vibrato);
    v.Field("Elasticity", Elasticity);
}

void Param_Scale::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    VectorField(v, "StartScale", StartScale);
    VectorField(v, "EndValue", EndValue);
}

// Like the punch settings, these have no start field, so Override has no value of their own to put
// back.
void Param_Shake::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    VectorField(v, "Strength", Strength);
    v.Field("Vibrato", Vibrato);
    v.Field("Randomness", Randomness);
    v.Field("Snapping", Snapping);
    v.Field("FadeOut", FadeOut);
}

}  // namespace ui
