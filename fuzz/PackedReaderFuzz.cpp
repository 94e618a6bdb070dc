// Coverage-guided fuzzing of the packed record reader: every input must end
// in a value or a PackedFormatException, and a value must write and read back
// to the same bytes. Anything else (another error, a crash, a sanitizer
// report) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/serialization/PackedSerialization.h"
#include "toolkit/big_numbers/PackedBigNumber.h"

namespace {

using namespace Platform::Serialization;
using Halvex::BigNumbers::PackedBigNumber;

struct Leaf {
    std::optional<std::string> Name;
    bool Flag = false;
    int32_t Count = 0;
    double Amount = 0.0;
    static constexpr auto PackedMembers() { return Members(&Leaf::Name, &Leaf::Flag, &Leaf::Count, &Leaf::Amount); }
};

struct Branch {
    int32_t Value = 0;
    std::vector<Branch> Children;
    std::map<std::string, std::shared_ptr<Leaf>> Leaves;
    std::vector<std::string> Tags;
    std::map<std::string, std::shared_ptr<PackedBigNumber>> Amounts;
    std::vector<int32_t> Numbers;
    static constexpr auto PackedMembers() {
        return Members(&Branch::Value, &Branch::Children, Reserved, &Branch::Leaves, &Branch::Tags, &Branch::Amounts,
                       &Branch::Numbers);
    }
};

struct Tree {
    bool Ready = false;
    std::shared_ptr<Branch> Root;
    std::map<std::string, int32_t> Counts;
    Leaf Single;
    static constexpr auto PackedMembers() { return Members(&Tree::Ready, &Tree::Root, &Tree::Counts, &Tree::Single); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    Tree tree;
    try {
        ReadPackedBytes(input, tree);
    } catch (const PackedFormatException& error) {
        if (error.Offset() > size) std::abort();
        return 0;
    }
    const std::vector<uint8_t> written = ToPackedBytes(tree);
    if (ToPackedBytes(FromPackedBytes<Tree>(written)) != written) std::abort();
    return 0;
}
