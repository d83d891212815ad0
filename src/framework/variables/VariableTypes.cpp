// Makes every concrete variable asset findable and creatable by type name, so
// asset data can name them.

#include "framework/variables/BackgroundsDataVariable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/FloatVariable_Configurable.h"
#include "framework/variables/StringVariable_Configurable.h"
#include "framework/variables/StringArrayVariable_Configurable.h"
#include "framework/variables/IntArrayVariable_Configurable.h"
#include "framework/variables/DictionaryVariable_Configurable.h"
#include "framework/variables/BottlesVariable_Configurable.h"
#include "framework/variables/BackgroundsVariable_Configurable.h"
#include "framework/variables/BigIntegerVariable.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/BottlesDataVariable.h"
#include "framework/variables/ColorVariable.h"
#include "framework/variables/DateTimeVariable.h"
#include "framework/variables/DictionaryVariable_IntInt.h"
#include "framework/variables/DictionaryVariable_LangBool.h"
#include "framework/variables/DictionaryVariable_LangInt.h"
#include "framework/variables/DictionaryVariable_LangIntArray.h"
#include "framework/variables/DictionaryVariable_LangString.h"
#include "framework/variables/DictionaryVariable_LangStringArray.h"
#include "framework/variables/DictionaryVariable_StringBool.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/Guarded_BigIntegerVariable.h"
#include "framework/variables/Guarded_IntVariable.h"
#include "framework/variables/HashsetStringVariable.h"
#include "framework/variables/IntArrayVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/ReversedVariable.h"
#include "framework/variables/StringArrayVariable.h"
#include "framework/variables/StringVariable.h"
#include "framework/variables/LongArrayVariable.h"
#include "framework/variables/Vector2Variable.h"
#include "framework/variables/Vector3Variable.h"

namespace framework {

// SerializedVariable has no line in this list: its Serialize() and Deserialize() are pure virtual,
// so no object of it can be created. The same goes for the templates
// ReactiveVariable_CustomSerialized and RecordVariable, whose constructors are protected; only
// types derived from them can be made.
VIALMIX_REGISTER_TYPE(DisplayStringValueAsset);
// Variables point to a migrator through their "_migrator" field; one that has none answers false
// from NeedsMigration().
VIALMIX_REGISTER_TYPE(ReactiveVariableMigrator);
// Each concrete kind has its own line, the configurable ones included. A new kind needs its header
// included above and a line here before asset data can name it.
VIALMIX_REGISTER_TYPE(IntVariable);
VIALMIX_REGISTER_TYPE(BoolVariable);
// Overrides UpdateForType() because std::string is not a value kind: the base's last branch would
// copy the source without marking dirty or notifying.
VIALMIX_REGISTER_TYPE(StringVariable);
VIALMIX_REGISTER_TYPE(FloatVariable);
VIALMIX_REGISTER_TYPE(DateTimeVariable);
VIALMIX_REGISTER_TYPE(BigIntegerVariable);
VIALMIX_REGISTER_TYPE(Guarded_IntVariable);
VIALMIX_REGISTER_TYPE(Guarded_BigIntegerVariable);
VIALMIX_REGISTER_TYPE(ColorVariable);
// Remove() edits in place and then forces a notification, even when nothing matched: {"a","b","a"}
// without "a" leaves {"b"}, while removing "x" keeps all three and still marks dirty.
VIALMIX_REGISTER_TYPE(StringArrayVariable);
VIALMIX_REGISTER_TYPE(IntArrayVariable);
VIALMIX_REGISTER_TYPE(ListVariable_String);
VIALMIX_REGISTER_TYPE(HashsetStringVariable);
// Serialize() reads through the overriding Value(), so a held "abc" reaches the serialiser as
// "cba". Loading ends in the overriding SetValue(), which only stores, so no notification is
// queued.
VIALMIX_REGISTER_TYPE(ReversedVariable);
VIALMIX_REGISTER_TYPE(BottlesDataVariable);
VIALMIX_REGISTER_TYPE(BackgroundsDataVariable);
VIALMIX_REGISTER_TYPE(DictionaryVariable_IntInt);
VIALMIX_REGISTER_TYPE(DictionaryVariable_StringBool);
VIALMIX_REGISTER_TYPE(DictionaryVariable_LangBool);
VIALMIX_REGISTER_TYPE(DictionaryVariable_LangInt);
VIALMIX_REGISTER_TYPE(DictionaryVariable_LangString);
VIALMIX_REGISTER_TYPE(DictionaryVariable_LangIntArray);
VIALMIX_REGISTER_TYPE(DictionaryVariable_LangStringArray);
VIALMIX_REGISTER_TYPE(Vector2Variable);
VIALMIX_REGISTER_TYPE(Vector3Variable);
VIALMIX_REGISTER_TYPE(LongArrayVariable);
VIALMIX_REGISTER_TYPE(IntVariable_Configurable);
VIALMIX_REGISTER_TYPE(BoolVariable_Configurable);
VIALMIX_REGISTER_TYPE(FloatVariable_Configurable);
// Sync() goes through SetValue(), so the last text stays as it was until the next Serialize(). An
// empty remote text changes nothing.
VIALMIX_REGISTER_TYPE(StringVariable_Configurable);
// Sync() loads through Serialized_Load(), so the remote text itself becomes the last text and a
// save while clean hands it out again. A notification is still queued, because Deserialize() sets
// the value.
VIALMIX_REGISTER_TYPE(StringArrayVariable_Configurable);
VIALMIX_REGISTER_TYPE(IntArrayVariable_Configurable);
VIALMIX_REGISTER_TYPE(DictionaryVariable_Configurable);
VIALMIX_REGISTER_TYPE(BottlesVariable_Configurable);
VIALMIX_REGISTER_TYPE(BackgroundsVariable_Configurable);

}  // namespace framework
