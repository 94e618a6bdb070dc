/*
 * Checks the two ways of shaping a tween's progress: the fixed ease functions, and curves that
 * interpolate between keys with tangents. Expected values come from the formulas, with exact
 * comparison where the result must not be off by rounding. The last part loads a curve through the
 * asset database, to show that keys read from data are sorted and that errors say which key is
 * wrong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/assets/FieldReader.h"
#include "platform/tweening/AnimationCurve.h"
#include "platform/tweening/Ease.h"

namespace {

using namespace Platform::Tweening;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownPoints) {
    // OutQuad is 1 - (1 - t)², so 0.25 gives 1 - 0.5625 = 0.4375. InOutCubic is 4t³ in its first
    // half, so 0.25 gives 0.0625.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::OutQuad, 0.5f, 0.75f},       {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
    };
    for (const EaseCase& c : cases) EXPECT_FLOAT_EQ(Evaluate(c.ease, c.t), c.expected) << static_cast<int>(c.ease);
}

TEST(Ease, EveryEaseIsExactAtBothEnds) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                      Ease::InOutCubic, Ease::InExpo, Ease::InOutSine, Ease::OutBounce, Ease::InOutBounce}) {
        // Compared exactly, because a sine or exponential formula can miss 0 or 1 slightly, and a
        // tween would then stop beside its end value.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    }
}

TEST(AnimationCurve, HermiteBetweenKeysAndHeldOutside) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    EXPECT_EQ(line.Evaluate(-1), 0.0f);
    EXPECT_EQ(line.Evaluate(9), 4.0f);

    // Flat tangents: the smoothstep, symmetric about the middle.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // The smoothstep is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);

    // Keys given out of order are sorted; three keys make two segments.
    AnimationCurve bump{{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 2, 0, 0}};
    EXPECT_EQ(bump.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.75f), 1.0f);
}

TEST(AnimationCurve, EdgeShapes) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.5f, 7, 0, 0}}).Evaluate(100), 7.0f);
    float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step: the left value holds until the next key's
    // time is reached.
    AnimationCurve step{{0, 1, 0, inf}, {1, 3, inf, 0}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 3.0f);
    // NaN compares false with every bound, so range checks written the usual way wouldn't catch
    // it.
    EXPECT_EQ(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(std::nanf("")), 0.0f);
}

// A minimal asset whose only content is a curve, so the field reader can be tried through a real
// load.
class CurveHolder final : public Platform::Assets::Asset {
public:
    void Read(Platform::Assets::FieldReader& reader) override { reader.ReadRequired("curve", curve); }
    AnimationCurve curve;
};

TEST(AnimationCurve, ReadsFromDataFilesAndReportsBadKeys) {
    Platform::Assets::AssetDatabase database;
    database.Kinds().Register<CurveHolder>("CurveHolder");
    // The keys are listed out of order and leave out tangents. After sorting, the key at time 0
    // comes first and the one at time 1 sets the end time.
    database.LoadFromString("curves/Pop", R"({"kind": "CurveHolder", "curve": {"keys": [
        {"time": 1, "value": 1},
        {"time": 0, "value": 0, "outTangent": 2}]}})");
    auto holder = database.Get<CurveHolder>("curves/Pop");
    ASSERT_EQ(holder->curve.Keys().size(), 2u);
    EXPECT_EQ(holder->curve.Keys()[0].outTangent, 2.0f);
    EXPECT_EQ(holder->curve.EndTime(), 1.0f);

    // A plain try block is used because the message is examined too: it must give the path to the
    // faulty key.
    try {
        database.LoadFromString("curves/Bad", R"({"kind": "CurveHolder", "curve": {"keys": [{"value": 1}]}})");
        FAIL() << "a key without a time must not load";
    } catch (const Platform::Assets::AssetLoadException& error) {
        EXPECT_NE(std::string(error.what()).find("curve.keys[0]"), std::string::npos) << error.what();
    }
}

}  // namespace
