/*
 * Instantiates LightRecord's JSON form in the one place that needs the library.
 */
#include "tests/core/saving/LightRecord.h"

#include "platform/serialization/JsonText.h"

PLATFORM_JSON_RECORD_FORM(SavingTests::LightRecord);
