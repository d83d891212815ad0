// Makes every concrete event asset findable and creatable by type name,
// so asset data can name them.

#include "framework/events/ActionEvent.h"
#include "framework/events/ArgsEvent.h"
#include "framework/events/BoolEvent.h"
#include "framework/events/BottleClickEvent.h"
#include "framework/events/BottleFilledEvent.h"
#include "framework/events/BottleModelChangedEvent.h"
#include "framework/events/BottleModifiedEvent.h"
#include "framework/events/BottleSelectedEvent.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/events/CloudStorageSelectProgressEvent.h"
#include "framework/events/ColliderHitEvent.h"
#include "framework/events/CommandsRegisteredModifiedEvent.h"
#include "framework/events/ExtraBottlesUsedModifiedEvent.h"
#include "framework/events/FakePositionChangedEvent.h"
#include "framework/events/FirebaseLoginWithProviderEvent.h"
#include "framework/events/FloatEvent.h"
#include "framework/events/GenericOnboardingEvent.h"
#include "framework/events/IntEvent.h"
#include "framework/events/IntIntEvent.h"
#include "framework/events/IntItemEntryArrayEvent.h"
#include "framework/events/LevelRestartEvent.h"
#include "framework/events/LevelSolvedEvent.h"
#include "framework/events/LoadLevelEvent.h"
#include "framework/events/PopupEvent.h"
#include "framework/events/PositionChangedEvent.h"
#include "framework/events/ResetLevelDataEvent.h"
#include "framework/events/ResourceRewardArrayEvent.h"
#include "framework/events/RewardBoolEvent.h"
#include "framework/events/RewardEvent.h"
#include "framework/events/SceneObjectEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/StringActionEvent.h"
#include "framework/events/StringEvent.h"
#include "framework/events/UndoLastCommandEvent.h"
#include "framework/events/UndosRemainingModifiedEvent.h"
#include "framework/events/Vector2IntEvent.h"
#include "framework/events/Vector3ActionActionFloatEvent.h"
#include "framework/events/WaterPourAudioEvent.h"

namespace framework {

// A new event class needs both its include above and a line in this list. The bases EventAsset,
// GenericEvent, Event_T2 and Event_T3 are absent: they are templates with protected constructors,
// meant only to be derived from.
VIALMIX_REGISTER_TYPE(ActionEvent);
// EventArgs is an empty struct, so a raise of this kind tells listeners that something happened
// and nothing more.
VIALMIX_REGISTER_TYPE(ArgsEvent);
VIALMIX_REGISTER_TYPE(BoolEvent);
// BottleClickEvent, BottleFilledEvent and BottleSelectedEvent share the base
// GenericEvent<gameplay::BottleController*>; the concrete type is what tells them apart, so each
// needs its own entry.
VIALMIX_REGISTER_TYPE(BottleClickEvent);
VIALMIX_REGISTER_TYPE(BottleFilledEvent);
VIALMIX_REGISTER_TYPE(BottleModelChangedEvent);
// Listeners receive the bottle vector by const reference, not a copy each; one that needs the list
// after the raise must copy it.
VIALMIX_REGISTER_TYPE(BottleModifiedEvent);
VIALMIX_REGISTER_TYPE(BottleSelectedEvent);
VIALMIX_REGISTER_TYPE(BuyResourceEvent);
VIALMIX_REGISTER_TYPE(CloudStorageSelectProgressEvent);
VIALMIX_REGISTER_TYPE(ColliderHitEvent);
VIALMIX_REGISTER_TYPE(CommandsRegisteredModifiedEvent);
// The argument is a std::uint8_t, so it holds 0 to 255; an int of 256 converted to it arrives as
// 0.
VIALMIX_REGISTER_TYPE(ExtraBottlesUsedModifiedEvent);
VIALMIX_REGISTER_TYPE(FakePositionChangedEvent);
VIALMIX_REGISTER_TYPE(FirebaseLoginWithProviderEvent);
VIALMIX_REGISTER_TYPE(FloatEvent);
VIALMIX_REGISTER_TYPE(GenericOnboardingEvent);
VIALMIX_REGISTER_TYPE(IntEvent);
VIALMIX_REGISTER_TYPE(IntIntEvent);
VIALMIX_REGISTER_TYPE(IntItemEntryArrayEvent);
VIALMIX_REGISTER_TYPE(LevelRestartEvent);
VIALMIX_REGISTER_TYPE(LevelSolvedEvent);
VIALMIX_REGISTER_TYPE(LoadLevelEvent);
VIALMIX_REGISTER_TYPE(PopupEvent);
VIALMIX_REGISTER_TYPE(PositionChangedEvent);
VIALMIX_REGISTER_TYPE(ResetLevelDataEvent);
VIALMIX_REGISTER_TYPE(ResourceRewardArrayEvent);
VIALMIX_REGISTER_TYPE(RewardBoolEvent);
VIALMIX_REGISTER_TYPE(RewardEvent);
VIALMIX_REGISTER_TYPE(SceneObjectEvent);
// BehaviourEvents points to four events of this kind, for wake, start, quit and the step after a
// pause, and raises them without arguments.
VIALMIX_REGISTER_TYPE(SimpleEvent);
VIALMIX_REGISTER_TYPE(StringActionEvent);
VIALMIX_REGISTER_TYPE(StringEvent);
VIALMIX_REGISTER_TYPE(UndoLastCommandEvent);
VIALMIX_REGISTER_TYPE(UndosRemainingModifiedEvent);
VIALMIX_REGISTER_TYPE(Vector2IntEvent);
VIALMIX_REGISTER_TYPE(Vector3ActionActionFloatEvent);
VIALMIX_REGISTER_TYPE(WaterPourAudioEvent);

}  // namespace framework

#include "framework/events/EnableDisable_EngineEvents.h"
#include "framework/events/EngineEventData.h"

namespace framework {
// This type and the next are scene components, not event assets: they own their EngineEvent
// members by value, so their listeners belong to one component instance and are not shared as an
// asset's are.
VIALMIX_REGISTER_TYPE(EnableDisable_EngineEvents);
// Execute passes straight to OnExecute.Invoke, so with no listeners it does nothing, and an
// exception from a listener reaches whoever called Execute.
VIALMIX_REGISTER_TYPE(EngineEventData);
}  // namespace framework
