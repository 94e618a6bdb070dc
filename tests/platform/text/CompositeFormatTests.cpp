/*
 * Renders a table of format texts and compares each result with the expected text. Arguments reach
 * the formatter as a list, as loose values or as a span of strings, and each placeholder combines
 * an index with an optional width and format part. Bad texts must raise FormatException without
 * changing the caller's string. The last test covers a simpler brace counter that doesn't follow
 * the rendering rules.
 */
#include "platform/text/CompositeFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeSpan.h"

namespace {

using namespace Platform::Text;
using Platform::Runtime::FormatException;
using Platform::Runtime::TimeSpan;

struct Case {
    const char* format;
    std::vector<FormatArgument> arguments;
    const char* expected;
};

TEST(CompositeFormat, RendersPlaceholders) {
    // A null argument renders as empty text but is still padded. A width is a minimum: positive
    // pads on the left, negative on the right, and longer text is kept whole.
    const Case cases[] = {
        {"abc", {}, "abc"},
        {"{0}/{1}", {"3", nullptr}, "3/"},
        {"{0}/{1}", {"3", "10"}, "3/10"},
        {"{1}-{0}", {"p", "z"}, "z-p"},
        {"{0} {0}", {true}, "True True"},
        {"{0}", {false}, "False"},
        {"[{0,5}|{1,-5}]", {"ab", "cd"}, "[   ab|cd   ]"},
        {"[{0 , -4 }]", {"x"}, "[x   ]"},
        {"[{0,3}]", {"toolong"}, "[toolong]"},
        {"[{0,3}]", {nullptr}, "[   ]"},
        {"[{0,3}]", {"\xC3\xA9"}, "[  \xC3\xA9]"},  // width counts characters, not bytes
        {"{0:0.#}k", {12.345f}, "12.3k"},
        {"{0:N0}", {int64_t{-1234567}}, "-1,234,567"},
        {"{0,8:0.00}", {1.5}, "    1.50"},
        {"{0:0.#}", {"text ignores the format part"}, "text ignores the format part"},
        {"{{{0}}} {{}}", {"x"}, "{x} {}"},
        {"<mspace={0}em>{1}</mspace>", {0.56f, "12.3k"}, "<mspace=0.56em>12.3k</mspace>"},
        {"{0}", {42}, "42"},
        {"{0}", {-2.5}, "-2.5"},
        {"Retrying in {0}", {TimeSpan(0, 1, 5)}, "Retrying in 00:01:05"},
        {"{0:h\\h\\ m\\m} left", {TimeSpan(3, 4, 59)}, "3h 4m left"},
        {"onboarding_{0}_completed", {std::string("intro")}, "onboarding_intro_completed"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.arguments), c.expected) << c.format;
}

TEST(CompositeFormat, VariadicAndStringListForms) {
    std::string name = "rock";
    // 12.25 is a tie at one decimal and rounds away from zero, giving 12.3.
    EXPECT_EQ(Format("{0} x{1} ({2:0.#}%)", name, 3, 12.25f), "rock x3 (12.3%)");
    EXPECT_EQ(Format("no placeholders {{}}"), "no placeholders {}");
    std::vector<std::string> texts = {"a", "b"};
    EXPECT_EQ(Format("{0}-{1}", std::span<const std::string>(texts)), "a-b");
}

TEST(CompositeFormat, FailuresThrowAndLeaveTheOutputAlone) {
    const std::vector<FormatArgument> one = {"a"};
    // Spaces may surround the width, as in "{0 , -4 }" above, but may not precede the index, so "{
    // 0}" fails.
    for (const char* format : {"{1}", "{0}{5}", "{", "}", "x}y", "{0", "{0,5", "{a}", "{ 0}", "{-1}", "{0,}", "{0,-}",
                               "{0:{}", "{0:abc", "{0}}"}) {
        EXPECT_THROW(Format(format, one), FormatException) << format;
    }
    EXPECT_THROW(Format("{0}", std::span<const FormatArgument>()), FormatException);
    EXPECT_THROW(Format("{0:Q}", std::vector<FormatArgument>{1.0}), FormatException);

    std::string out = "keep";
    // Index 1 turns out to be missing only after "xay" could have been written, so a partial
    // result must not reach the caller's string.
    EXPECT_THROW(FormatTo(out, "x{0}y{1}", one), FormatException);
    EXPECT_EQ(out, "keep");
}

TEST(CompositeFormat, CountFormatArgumentsCountsBracePairsWithoutInnerBraces) {
    struct CountCase {
        const char* format;
        int expected;
    };
    // Doubled braces aren't escapes here: "{{}}" counts 1, although Format renders it without an
    // argument. A repeated index counts each time, and in "{a{0}" only the inner pair counts.
    const CountCase cases[] = {
        {"", 0},      {"plain", 0},   {"{0}/{1}", 2}, {"{0} {0}", 2}, {"{0:0.#}", 1}, {"{0,5:N0} of {1}", 2},
        {"{{0}}", 1}, {"{a{0}", 1},   {"{}", 1},      {"{{}}", 1},    {"{0", 0},      {"}{", 0},
        {"{0}}{", 1}, {"{ {x} }", 1},
    };
    for (const CountCase& c : cases) EXPECT_EQ(CountFormatArguments(c.format), c.expected) << c.format;
}

}  // namespace
