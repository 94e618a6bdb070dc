#pragma once

#include <array>

namespace Halvex::Cragwight {

struct IncomeGeneratorIds {
    IncomeGeneratorIds() = delete;

    static constexpr const char* CiderCart = "CiderCart";

    // Every generator id; the start-up makes one generator, one upgrade and
    // the two income pipelines for each, in this order.
    static constexpr std::array<const char*, 1> All{CiderCart};
};

}  // namespace Halvex::Cragwight
