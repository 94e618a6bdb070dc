/*
 * Checks the operations that act on a whole list of text views: text, number, format, arguments,
 * colour and clearing. Two views in one engine show that a call gets past the first entry. The
 * first test is one chain, in which the format set midway still holds when later arguments arrive;
 * the second covers an empty list and a destroyed entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/Label.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/ui/TextViewExtensions.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::UI::TextView;
using Platform::Engine::Handle;
using namespace Halvex;

struct TwoViews : Platform::Engine::Testing::EngineFixture {
    TextView& MakeView(const char* name) {
        auto& object = engine.CreateGameObject(name);
        auto& label = object.AddComponent<Platform::Engine::Label>();
        auto& view = object.AddComponent<TextView>();
        view.text = label;
        return view;
    }
    // views takes its handles from first and second, so both must be declared before it.
    TextView& first = MakeView("First");
    TextView& second = MakeView("Second");
    std::vector<Handle<TextView>> views{first, second};
};

TEST(TextViewExtensionsTest, EveryOperationReachesEveryView) {
    TwoViews fixture;
    auto& views = fixture.views;

    TextViewExtensions::SetAll(views, "hello");
    EXPECT_EQ(fixture.first.GetText(), "hello");
    EXPECT_EQ(fixture.second.GetText(), "hello");

    TextViewExtensions::SetAll(views, 42);
    EXPECT_EQ(fixture.second.GetText(), "42");

    const std::vector<std::string> texts{"3", "10"};
    TextViewExtensions::SetAll(views, "{0}/{1}", 2, texts);
    EXPECT_EQ(fixture.first.GetText(), "3/10");
    EXPECT_EQ(fixture.second.GetText(), "3/10");

    const std::vector<std::string> other{"4", "11"};
    // No format is passed: the {0}/{1} of the earlier call still holds and gives 4/11.
    TextViewExtensions::SetAll(views, other);
    EXPECT_EQ(fixture.first.GetText(), "4/11");

    TextViewExtensions::SetAll(views, Platform::Engine::Color{1, 0, 0, 1});
    EXPECT_EQ(fixture.second.GetColor(), (Platform::Engine::Color{1, 0, 0, 1}));

    TextViewExtensions::ClearAll(views);
    EXPECT_EQ(fixture.first.GetText(), "");
    EXPECT_EQ(fixture.second.GetText(), "");
}

TEST(TextViewExtensionsTest, AnAbsentArrayDoesNothingAndADestroyedViewIsANullReference) {
    TwoViews fixture;
    TextViewExtensions::SetAll({}, "ignored");
    TextViewExtensions::ClearAll({});

    // The list keeps its handle to the destroyed view, and the call throws on it instead of
    // skipping to the live one.
    fixture.engine.DestroyImmediate(fixture.first.GetGameObject());
    EXPECT_THROW(TextViewExtensions::SetAll(fixture.views, "x"), Platform::Runtime::NullReferenceException);
}

}  // namespace
