/*
 * Binds the settings of the review prompt to their names in the data; the data is matched by these
 * strings, so they must stay as they are when a member is renamed.
 */
#include "monetization/engagement/ZamrockGameConfig_AppReview.h"

#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntArrayVariable_Configurable.h"
#include "framework/variables/IntVariable.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ZamrockGameConfig_AppReview);

void ZamrockGameConfig_AppReview::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("levels", levels);
    v.Field("currentLevel", currentLevel);
    v.Field("whenToAppear", whenToAppear);
    v.Field("delay", delay);
    v.Field("useBack", useBack);
    v.Field("storeLink_android", storeLink_android);
    v.Field("storeLink_ios", storeLink_ios);
}

}  // namespace monetization
