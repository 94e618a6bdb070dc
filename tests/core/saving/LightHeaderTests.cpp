#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/saving/DeserializationTarget.h"
#include "core/saving/IDeserializerFromPath.h"
#include "core/saving/ISerializerToPath.h"
#include "core/saving/JsonPathSerializer.h"
#include "core/saving/PathSerializerReactiveAssets.h"
#include "core/saving/SerializableObject.h"
#include "core/saving/ThrottledSerializerToPath.h"
#include "tests/core/saving/LightRecord.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

// Including the saving interfaces must not pull in the JSON library.
#ifdef INCLUDE_NLOHMANN_JSON_HPP_
#error "a saving interface header includes the whole JSON library"
#endif

namespace SavingTests {

// This translation unit never sees the JSON library: the record's form comes
// from the instantiation in LightRecord.cpp.
TEST(SavingLightHeaderTest, RecordRoundTripsThroughJsonWithoutTheJsonLibraryInSight) {
    Platform::Engine::Testing::TemporaryFolder folder;
    const std::string path = (folder / "light.json").string();
    Halvex::Saving::JsonPathSerializer serializer;
    std::shared_ptr<Halvex::Saving::ISerializerToPath> writer = std::make_shared<Halvex::Saving::JsonPathSerializer>();

    writer->SerializeTo(LightRecord{3, "dawn"}, path);

    EXPECT_EQ(Platform::Engine::Testing::TemporaryFolder::Read(folder / "light.json"), R"({"Day":3,"Note":"dawn"})");
    EXPECT_EQ(serializer.DeserializeFrom<LightRecord>(path), (LightRecord{3, "dawn"}));
}

}  // namespace SavingTests
