#pragma once

#include "platform/runtime/Object.h"

namespace Halvex::Parsing {

class Table;

// Something that reads its configuration from a table. Nothing in the
// system implements it; game code that reads tables does.
class ITableImporter : public virtual Platform::Runtime::Object {
public:
    virtual void Import(const Table& table) = 0;
};

}  // namespace Halvex::Parsing
