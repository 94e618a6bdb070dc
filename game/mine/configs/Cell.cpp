/*
 * Turns a cell into text, such as "(5, -4)", and fills one from the two required authored fields.
 */
#include "game/mine/configs/Cell.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::Mine {

std::string Cell::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

void Cell::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("x", x);
    reader.ReadRequired("y", y);
}

}  // namespace Halvex::Cragwight::Mine
