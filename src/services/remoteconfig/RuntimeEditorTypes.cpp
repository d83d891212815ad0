// Makes the runtime config editor's asset and components findable and
// creatable by type name.

#include "services/remoteconfig/RCRE_ConfigurableVariablesReferencer.h"
#include "services/remoteconfig/RCRE_Controller.h"
#include "services/remoteconfig/RCRE_JsonEditorController.h"
#include "services/remoteconfig/RCRE_Row.h"

namespace services {

VIALMIX_REGISTER_TYPE(RCRE_ConfigurableVariablesReferencer);
VIALMIX_REGISTER_TYPE(RCRE_Controller);
VIALMIX_REGISTER_TYPE(RCRE_JsonEditorController);
VIALMIX_REGISTER_TYPE(RCRE_Row);

}  // namespace services
