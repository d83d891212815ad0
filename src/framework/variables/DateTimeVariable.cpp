/*
 * Writes one fixed sample date into the store it is given, without using the variable's own value.
 */
#include "framework/variables/DateTimeVariable.h"

#include "engine/io/Culture.h"

namespace framework {

void DateTimeVariable::Test(engine::PreferenceStore& store) const {
    store.SetString(MigrationKey(), engine::Culture::Current().FormatDate(engine::DateTime(2020, 3, 18, 12, 12, 12)));
}

}  // namespace framework
