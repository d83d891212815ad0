// Makes the cloud save's and the sign-in's assets and components findable
// and creatable by type name, so asset data can name them.

#include "services/cloudsave/AppleAuthentication.h"
#include "services/cloudsave/AuthSystem.h"
#include "services/cloudsave/CloudProgressHandler.h"
#include "services/cloudsave/CloudStorageSelectDataContainer.h"
#include "services/cloudsave/CloudStorageSelectProgressController.h"
#include "services/cloudsave/CloudStorageSelectProgressRow.h"
#include "services/cloudsave/CloudStorageSystem.h"
#include "services/cloudsave/EditorDummyAuthentication.h"
#include "services/cloudsave/FirebaseDependeciesFixer.h"
#include "services/cloudsave/GoogleAuthentication.h"
#include "services/cloudsave/GoogleAuthenticationConfig.h"
#include "services/cloudsave/UserIdVariable.h"
#include "services/cloudsave/ZamrockGameConfig_CloudStorage.h"

namespace services {

// Asset data refers to these types by name, so renaming a class here also means changing the data
// that names it. CloudTimeSystem is registered in its own source file instead.
VIALMIX_REGISTER_TYPE(AuthSystem);
VIALMIX_REGISTER_TYPE(FirebaseDependeciesFixer);
VIALMIX_REGISTER_TYPE(UserIdVariable);
VIALMIX_REGISTER_TYPE(GoogleAuthentication);
VIALMIX_REGISTER_TYPE(AppleAuthentication);
// Like GoogleAuthentication, this type adds only constructors to AbastractAuthProvider;
// registering it gives data a separate name for the same inherited behaviour.
VIALMIX_REGISTER_TYPE(EditorDummyAuthentication);
VIALMIX_REGISTER_TYPE(GoogleAuthenticationConfig);
VIALMIX_REGISTER_TYPE(ZamrockGameConfig_CloudStorage);
VIALMIX_REGISTER_TYPE(CloudStorageSystem);
VIALMIX_REGISTER_TYPE(CloudProgressHandler);
// The types from here on are scene components, not assets. The row type is looked up with
// GetComponent on each clone of a column's row template.
VIALMIX_REGISTER_TYPE(CloudStorageSelectProgressController);
VIALMIX_REGISTER_TYPE(CloudStorageSelectDataContainer);
VIALMIX_REGISTER_TYPE(CloudStorageSelectProgressRow);

}  // namespace services
