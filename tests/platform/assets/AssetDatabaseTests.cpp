/*
 * Exercises loading JSON into an AssetDatabase: references between assets, inline objects, plain
 * records, error messages and lookup. The fixture types name their JSON fields through a
 * FieldReader in Read, and some append their name to a shared Log in OnLoaded, so tests see both
 * what was read and who was notified when. Kinds have to be registered before a load can create
 * them. A load is all or nothing: fields are read and references resolved across the given
 * sources, then OnLoaded runs, and a failure surfaces as one AssetLoadException carrying a list of
 * messages while nothing is added. The table of bad inputs compares those messages as whole
 * strings, so a change of wording in the loader must be matched here.
 */
#include "platform/assets/AssetDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetLoadException.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/KindRegistry.h"
#include "platform/runtime/Exceptions.h"

namespace Fixture {

using Platform::Assets::Asset;
using Platform::Assets::FieldReader;

// Held jointly by the fixture and the assets it creates, so a single list records the order of
// OnLoaded calls across assets.
struct Log {
    std::vector<std::string> Lines;
};

// The constructor needs a log, so this kind is registered with a factory and not by type alone.
class TestFloat : public Asset {
public:
    explicit TestFloat(std::shared_ptr<Log> log) : log(std::move(log)) {}

    void Read(FieldReader& reader) override {
        reader.ReadRequired("Id", Id);
        reader.Read("DefaultValue", DefaultValue);
        reader.Read("UseDefaultValue", UseDefaultValue);
        // Marks the field as known although nothing stores it. A field in the JSON that Read does
        // not mention is otherwise an error, as the "misspelt field" case shows.
        reader.Ignore("IsAddedToBootstrapping");
    }
    void OnLoaded() override {
        // Counts calls so that a test can tell a second notification from the first; the expected
        // value stays 1 even after later loads.
        ++LoadedCount;
        log->Lines.push_back(Name());
    }

    std::string Id;
    float DefaultValue = 0;
    bool UseDefaultValue = false;
    int LoadedCount = 0;

private:
    std::shared_ptr<Log> log;
};

// Base of a family written inline, as an object with its own "kind" inside the field that uses it.
// It does not derive from Asset, so such a kind cannot be the root of a file and has no name to
// refer to.
class Condition : public virtual Platform::Runtime::Object {
public:
    virtual bool Evaluate() const = 0;
    // Empty by default, so a condition without fields, such as Always, need not override it.
    virtual void Read(FieldReader&) {}
};

class Always : public Condition {
public:
    bool Evaluate() const override { return true; }
};

class Not : public Condition {
public:
    // Dereferences condition without a null check. That holds after a successful load, because
    // ReadRequired turns an absent condition into an error that fails the load.
    bool Evaluate() const override { return !condition->Evaluate(); }
    void Read(FieldReader& reader) override { reader.ReadRequired("condition", condition); }
    std::shared_ptr<Condition> condition;
};

class AllOf : public Condition {
public:
    // Stops at the first false condition. An empty list, which is also what an absent "conditions"
    // field leaves, evaluates to true.
    bool Evaluate() const override {
        for (const auto& condition : conditions) {
            if (!condition->Evaluate()) return false;
        }
        return true;
    }
    void Read(FieldReader& reader) override { reader.Read("conditions", conditions); }
    std::vector<std::shared_ptr<Condition>> conditions;
};

class IsPositive : public Condition {
public:
    // Reads the asset's value at the time of the call, and the comparison is strict: 0 is not
    // positive. The UseDefaultValue flag plays no part.
    bool Evaluate() const override { return asset->DefaultValue > 0; }
    void Read(FieldReader& reader) override { reader.ReadRequired("asset", asset); }
    std::shared_ptr<TestFloat> asset;
};

// An inline kind of another family, which a condition field must refuse.
class Command : public virtual Platform::Runtime::Object {};
// Its Read is a plain member and not an override, since Command declares none; the two inline
// families share nothing but Object.
class Delay : public Command {
public:
    void Read(FieldReader& reader) { reader.Read("delayInSeconds", delayInSeconds); }
    float delayInSeconds = 0;
};

class TestRunner : public Asset {
public:
    explicit TestRunner(std::shared_ptr<Log> log) : log(std::move(log)) {}

    // Both fields are optional: without them the list stays empty and entry stays null. The list
    // elements are references to assets, while entry is an object written in place.
    void Read(FieldReader& reader) override {
        reader.Read("reactiveAssets", reactiveAssets);
        reader.Read("entry", entry);
    }
    void OnLoaded() override {
        // Works only if the referenced assets have read their fields before any OnLoaded runs;
        // otherwise the ids collected here would be empty. An unresolved reference fails the load
        // before this point, so the pointers are not checked.
        for (const auto& asset : reactiveAssets) IdsSeenOnLoad.push_back(asset->Id);
        log->Lines.push_back(Name());
    }

    std::vector<std::shared_ptr<TestFloat>> reactiveAssets;
    std::shared_ptr<Condition> entry;
    std::vector<std::string> IdsSeenOnLoad;

private:
    std::shared_ptr<Log> log;
};

// JSON spells these by name through the EnumTable specialization further down; a new enumerator
// needs an entry there before a file can use it.
enum class Comparison { IsGreater, IsGreaterOrEqual, IsLesser };

// A record: stored by value, with no kind and no base class, just a Read member. Either coordinate
// may be left out and then stays 0.
struct Vector2 {
    float x = 0;
    float y = 0;
    void Read(FieldReader& reader) {
        reader.Read("x", x);
        reader.Read("y", y);
    }
};

struct Item {
    float value = 0;
    int weight = 1;
    void Read(FieldReader& reader) {
        reader.ReadRequired("value", value);
        // The minimum is checked only when Read reports true. Error takes the bare field name and
        // the reader supplies the path in front: a weight of 0 in the first item is reported at
        // "items[0].weight".
        if (reader.Read("weight", weight) && weight < 1) reader.Error("weight", "must be at least 1");
    }
};

// Default constructible, so it is registered without a factory. It does not override OnLoaded and
// therefore never appears in the log, even when it is loaded along with the others.
class TestLevel : public Asset {
public:
    void Read(FieldReader& reader) override {
        reader.Read("comparison", comparison);
        reader.Read("spawn", spawn);
        reader.Read("items", items);
    }
    Comparison comparison = Comparison::IsGreater;
    Vector2 spawn;
    std::vector<Item> items;
};

// The exception thrown here becomes an ordinary load error that quotes its text, "boom", after the
// asset's name.
class FailsOnLoad : public Asset {
public:
    void OnLoaded() override { throw Platform::Runtime::InvalidOperationException("boom"); }
};

// A field that takes any object at all.
class AnyHolder : public Platform::Assets::Asset {
public:
    void Read(Platform::Assets::FieldReader& reader) override { reader.Read("Target", Target); }
    std::shared_ptr<Platform::Runtime::Object> Target;
};

}  // namespace Fixture

template <>
struct Platform::Assets::EnumTable<Fixture::Comparison> {
    // The order of entries is also the order in which the error for an unknown name lists the
    // accepted values.
    static constexpr std::array Entries{
        EnumEntry<Fixture::Comparison>{"IsGreater", Fixture::Comparison::IsGreater},
        EnumEntry<Fixture::Comparison>{"IsGreaterOrEqual", Fixture::Comparison::IsGreaterOrEqual},
        EnumEntry<Fixture::Comparison>{"IsLesser", Fixture::Comparison::IsLesser},
    };
};

namespace {

using namespace Fixture;
using Platform::Assets::AssetDatabase;
using Platform::Assets::AssetLoadException;
using Platform::Assets::AssetSource;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The environment variable wins when it is set. The fallback rests on the path the compiler
// recorded in __FILE__, so it works only where that path still leads to the source tree at run
// time.
std::filesystem::path DataDirectory() {
    if (const char* source = std::getenv("CRAGWIGHT_SOURCE_DIR")) {
        return std::filesystem::path(source) / "tests/platform/assets/data";
    }
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

// Google Test builds a new fixture for each test, so every test starts with an empty database and
// an empty log.
class AssetDatabaseTest : public ::testing::Test {
protected:
    AssetDatabaseTest() {
        auto& kinds = database.Kinds();
        // The factory captures its own copy of the shared pointer, not this, so the assets it
        // makes write to the fixture's log and keep it alive.
        kinds.Register<TestFloat>("TestFloat", [log = log] { return std::make_shared<TestFloat>(log); });
        kinds.Register<TestRunner>("TestRunner", [log = log] { return std::make_shared<TestRunner>(log); });
        kinds.Register<TestLevel>("TestLevel");
        kinds.Register<FailsOnLoad>("FailsOnLoad");
        kinds.Register<Always>("Always");
        kinds.Register<Not>("Not");
        kinds.Register<AllOf>("AllOf");
        kinds.Register<IsPositive>("IsPositive");
        kinds.Register<Delay>("Delay");
    }

    // The errors of a load that must fail.
    std::vector<std::string> ErrorsOf(const std::vector<AssetSource>& sources) {
        try {
            database.Load(sources);
        } catch (const AssetLoadException& error) {
            return error.Errors();
        }
        // Reached only when no exception was thrown. ADD_FAILURE is used because FAIL returns from
        // the function without a value, which this return type does not allow. Exceptions of other
        // types are not caught and fail the test on their own.
        ADD_FAILURE() << "the load succeeded";
        return {};
    }

    // Keeps the order of All, which the tests rely on to check load order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& asset : database.All()) names.push_back(asset->Name());
        return names;
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    AssetDatabase database;
};

TEST_F(AssetDatabaseTest, LoadsADirectoryWithReferencesInlineObjectsAndRecords) {
    database.LoadDirectory(DataDirectory());

    // Sorted by path whatever the file system's order; a list file keeps its order.
    EXPECT_THAT(Names(),
                ElementsAre("Runner", "levels/Level1", "reactive/GlobalIncome", "reactive/Speed", "reactive/Gems"));
    std::vector<std::string> floats;
    // The typed All filters by type and keeps load order, so the runner and the level drop out of
    // the sequence above.
    for (const auto& asset : database.All<TestFloat>()) floats.push_back(asset->Id);
    EXPECT_THAT(floats, ElementsAre("GlobalIncome", "Speed", "Gems"));

    auto income = database.Get<TestFloat>("reactive/GlobalIncome");
    EXPECT_EQ(income->DefaultValue, 2.5f);
    EXPECT_TRUE(income->UseDefaultValue);
    EXPECT_EQ(database.Get<TestFloat>("reactive/Speed")->DefaultValue, -1.0f);
    // Speed comes from a list file, so its file cannot be derived from its name. Only the end of
    // the path is compared, as the leading directories depend on the machine.
    EXPECT_THAT(database.FileOf("reactive/Speed"), HasSubstr("data/reactive/more.json"));

    auto runner = database.Get<TestRunner>("Runner");
    // An assertion that ends the test on failure, because the lines below index into the list.
    ASSERT_EQ(runner->reactiveAssets.size(), 3u);
    // Compares pointers: a reference yields the very instance held by the database, not a copy
    // with equal fields.
    EXPECT_EQ(runner->reactiveAssets[0], income);
    EXPECT_EQ(runner->reactiveAssets[2], database.Get<TestFloat>("reactive/Gems"));

    auto entry = std::dynamic_pointer_cast<AllOf>(runner->entry);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->conditions.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Always>(entry->conditions[0]));
    auto negation = std::dynamic_pointer_cast<Not>(entry->conditions[1]);
    ASSERT_TRUE(negation);
    EXPECT_EQ(std::dynamic_pointer_cast<IsPositive>(negation->condition)->asset, runner->reactiveAssets[1]);
    // Speed holds -1, so IsPositive is false and Not turns it into true; together with Always,
    // both conditions hold.
    EXPECT_TRUE(entry->Evaluate());

    auto level = database.Get<TestLevel>("levels/Level1");
    EXPECT_EQ(level->comparison, Comparison::IsGreaterOrEqual);
    EXPECT_EQ(level->spawn.x, 1.5f);
    EXPECT_EQ(level->spawn.y, -2.0f);
    ASSERT_EQ(level->items.size(), 3u);
    EXPECT_EQ(level->items[1].value, 2.5f);
    EXPECT_EQ(level->items[1].weight, 1);
    EXPECT_EQ(level->items[2].weight, 3);
}

TEST_F(AssetDatabaseTest, NotifiesEachAssetOnceInLoadOrderAfterEverythingIsRead) {
    database.LoadDirectory(DataDirectory());

    // Level1 was loaded between Runner and GlobalIncome but is missing here, because its type
    // writes nothing to the log.
    EXPECT_THAT(log->Lines, ElementsAre("Runner", "reactive/GlobalIncome", "reactive/Speed", "reactive/Gems"));
    // The runner is told first, yet the assets it refers to have read their fields.
    EXPECT_THAT(database.Get<TestRunner>("Runner")->IdsSeenOnLoad, ElementsAre("GlobalIncome", "Speed", "Gems"));

    // A later load may refer to earlier assets; they are not told again.
    database.LoadFromString("Second.json",
                            R"({"kind": "TestRunner", "reactiveAssets": [{"ref": "reactive/GlobalIncome"}]})");
    // The asset is named "Second" after the path given to LoadFromString, without the extension.
    EXPECT_EQ(database.Get<TestRunner>("Second")->reactiveAssets[0], database.Get<TestFloat>("reactive/GlobalIncome"));
    EXPECT_EQ(database.Get<TestFloat>("reactive/GlobalIncome")->LoadedCount, 1);
    EXPECT_THAT(log->Lines,
                ElementsAre("Runner", "reactive/GlobalIncome", "reactive/Speed", "reactive/Gems", "Second"));
}

TEST_F(AssetDatabaseTest, ReferencesResolveWhateverTheFileOrder) {
    const AssetSource runner{"a/Runner.json", R"({"kind": "TestRunner", "reactiveAssets": [{"ref": "z/Income"}]})"};
    const AssetSource income{"z/Income.json", R"({"kind": "TestFloat", "Id": "Income"})"};
    // Runs the same two sources in both orders. Each pass needs a fresh database, since loading
    // the same names twice into one would be a duplicate name error.
    for (const auto& sources : {std::vector{runner, income}, std::vector{income, runner}}) {
        AssetDatabase fresh;
        fresh.Kinds().Register<TestFloat>("TestFloat", [log = log] { return std::make_shared<TestFloat>(log); });
        fresh.Kinds().Register<TestRunner>("TestRunner", [log = log] { return std::make_shared<TestRunner>(log); });
        fresh.Load(sources);
        EXPECT_EQ(fresh.Get<TestRunner>("a/Runner")->reactiveAssets.at(0), fresh.Get<TestFloat>("z/Income"));
        // Removes the five characters of ".json" to get the expected name: "a/Runner.json" gives
        // "a/Runner". In the second pass the first asset is "z/Income", so Load keeps the given
        // order and does not sort by path.
        EXPECT_EQ(fresh.All().front()->Name(), sources.front().Path.substr(0, sources.front().Path.size() - 5));
    }
}

TEST_F(AssetDatabaseTest, AFieldOfTheRootTypeTakesAnyAsset) {
    database.Kinds().Register<AnyHolder>("AnyHolder");
    database.Load(std::vector<AssetSource>{{"Holder.json", R"({"kind": "AnyHolder", "Target": {"ref": "Income"}})"},
                                           {"Income.json", R"({"kind": "TestFloat", "Id": "Income"})"}});
    // The field is declared as a pointer to Object, yet it holds the same instance as the typed
    // lookup, although Holder comes before Income in the load.
    EXPECT_EQ(database.Get<AnyHolder>("Holder")->Target, database.Get<TestFloat>("Income"));
}

// One row of the table: What labels a failing case, Files are loaded together in one call, and
// Errors is the complete expected list in order.
struct BadInput {
    const char* What;
    std::vector<AssetSource> Files;
    std::vector<std::string> Errors;
};

// Messages start with the file, then the field path, then the problem. A path joins fields with
// dots and counts list elements from zero: the bad value in the third item is at "items[2].value".
TEST_F(AssetDatabaseTest, EveryErrorNamesItsFileAndFieldPath) {
    // A valid file for the row on references of the wrong type. TestLevel has no required fields,
    // so the kind alone is enough, and the path names the asset "levels/L".
    const AssetSource level{"levels/L.json", R"({"kind": "TestLevel"})"};
    const std::vector<BadInput> cases = {
        {"malformed JSON",
         {{"x.json", "{\"kind\": \"TestFloat\",\n \"Id\": }"}},
         {"x.json: parse error at line 2, column 8: syntax error while parsing value - unexpected '}'; expected '[', "
          "'{', or a literal"}},
        {"wrong type in a list of records",
         {{"levels/x.json", R"({"kind": "TestLevel", "items": [{"value": 1}, {"value": 2}, {"value": "four"}]})"}},
         {"levels/x.json: items[2].value: expected a number, got a string"}},
        {"wrong type of a bool",
         {{"a.json", R"({"kind": "TestFloat", "Id": "a", "UseDefaultValue": 1})"}},
         {"a.json: UseDefaultValue: expected true or false, got a number"}},
        {"integer out of range",
         {{"l.json", R"({"kind": "TestLevel", "items": [{"value": 1, "weight": 3000000000}]})"}},
         {"l.json: items[0].weight: 3000000000 is out of range (-2147483648 to 2147483647)"}},
        {"fraction for an integer",
         {{"l.json", R"({"kind": "TestLevel", "items": [{"value": 1, "weight": 1.5}]})"}},
         {"l.json: items[0].weight: expected a whole number, got a number 1.5"}},
        {"value refused by the asset's own check",
         {{"l.json", R"({"kind": "TestLevel", "items": [{"value": 1, "weight": 0}]})"}},
         {"l.json: items[0].weight: must be at least 1"}},
        {"unknown enumeration name",
         {{"l.json", R"({"kind": "TestLevel", "comparison": "Bigger"})"}},
         {"l.json: comparison: unknown value \"Bigger\" (expected one of: IsGreater, IsGreaterOrEqual, IsLesser)"}},
        {"unknown kind",
         {{"a.json", R"({"kind": "TestFlaot", "Id": "a"})"}},
         {"a.json: kind: unknown kind \"TestFlaot\" (did you mean \"TestFloat\"?)"}},
        {"unknown inline kind",
         {{"r.json", R"({"kind": "TestRunner", "entry": {"kind": "AllOf", "conditions": [{"kind": "Alwayz"}]}})"}},
         {"r.json: entry.conditions[0].kind: unknown kind \"Alwayz\" (did you mean \"Always\"?)"}},
        {"inline kind of another base",
         {{"r.json", R"({"kind": "TestRunner", "entry": {"kind": "Delay"}})"}},
         {"r.json: entry: kind \"Delay\" is not a Fixture::Condition"}},
        {"asset written inline",
         {{"r.json", R"({"kind": "TestRunner", "reactiveAssets": [{"kind": "TestFloat", "Id": "a"}]})"}},
         {"r.json: reactiveAssets[0].kind: kind \"TestFloat\" is an asset: refer to it with {\"ref\": name}"}},
        {"file of a kind that is not an asset",
         {{"a.json", R"({"kind": "Always"})"}},
         {"a.json: kind: kind \"Always\" is not an asset kind"}},
        {"missing required field", {{"a.json", R"({"kind": "TestFloat"})"}}, {"a.json: Id: missing required field"}},
        {"missing required inline object",
         {{"r.json", R"({"kind": "TestRunner", "entry": {"kind": "Not"}})"}},
         {"r.json: entry.condition: missing required field"}},
        {"missing kind", {{"a.json", R"({"Id": "a"})"}}, {"a.json: kind: missing required field"}},
        {"missing reference",
         {{"r.json", R"({"kind": "TestRunner", "reactiveAssets": [{"ref": "reactive/Nope"}]})"}},
         {"r.json: reactiveAssets[0]: reference to missing asset \"reactive/Nope\""}},
        {"reference to an asset of an unknown kind reports the kind only",
         {{"a.json", R"({"kind": "TestFlaot", "Id": "a"})"},
          {"r.json", R"({"kind": "TestRunner", "reactiveAssets": [{"ref": "a"}]})"}},
         {"a.json: kind: unknown kind \"TestFlaot\" (did you mean \"TestFloat\"?)"}},
        {"reference to an asset of the wrong type",
         {level, {"r.json", R"({"kind": "TestRunner", "reactiveAssets": [{"ref": "levels/L"}]})"}},
         {"r.json: reactiveAssets[0]: asset \"levels/L\" is a TestLevel, not a Fixture::TestFloat"}},
        {"duplicate name",
         {{"a.json", R"({"kind": "TestLevel", "name": "x"})"}, {"b.json", R"({"kind": "TestLevel", "name": "x"})"}},
         {"b.json: name: duplicate asset name \"x\" (also in a.json)"}},
        {"misspelt field",
         {{"a.json", R"({"kind": "TestFloat", "Id": "a", "DefaultVaule": 1})"}},
         {"a.json: DefaultVaule: unknown field (did you mean \"DefaultValue\"?)"}},
        {"unnamed asset in a list",
         {{"l.json", R"([{"kind": "TestFloat", "Id": "a"}])"}},
         {"l.json: [0].name: missing required field (every asset of a list names itself)"}},
        {"file that is neither an asset nor a list",
         {{"n.json", "42"}},
         {"n.json: expected an asset object or a list of them, got a number"}},
    };
    // The rows share one database, and names such as "a" recur between them. That works only
    // because a failed load leaves nothing behind, which the count check confirms after each row.
    for (const BadInput& input : cases) {
        SCOPED_TRACE(input.What);
        // Count and order must match exactly, so a follow-on error caused by the first one also
        // fails the row.
        EXPECT_THAT(ErrorsOf(input.Files), ElementsAreArray(input.Errors));
        EXPECT_EQ(database.Count(), 0u) << "a failed load adds nothing";
    }
}

TEST_F(AssetDatabaseTest, CollectsEveryErrorOfALoadAndAddsNothing) {
    // In the first file, the missing Id does not stop DefaultValue from being checked. The third
    // file refers to "a", which failed to load, but only the reference to "gone" is reported: an
    // asset that exists with errors is not called missing.
    std::vector<std::string> errors =
        ErrorsOf({{"a.json", R"({"kind": "TestFloat", "DefaultValue": "x"})"},
                  {"b.json", "{"},
                  {"c.json", R"({"kind": "TestRunner", "reactiveAssets": [{"ref": "a"}, {"ref": "gone"}]})"}});
    // Grouped by file in load order, although the parse error is found first.
    EXPECT_THAT(errors, ElementsAre("a.json: Id: missing required field",
                                    "a.json: DefaultValue: expected a number, got a string",
                                    HasSubstr("b.json: parse error at line 1, column 2"),
                                    "c.json: reactiveAssets[1]: reference to missing asset \"gone\""));
    EXPECT_EQ(database.Count(), 0u);
    EXPECT_TRUE(log->Lines.empty()) << "nothing is notified when the load fails";

    // The name from the failed load is free again: the corrected file loads under "a" without a
    // duplicate error and is notified once.
    database.LoadFromString("a.json", R"({"kind": "TestFloat", "Id": "a"})");
    EXPECT_EQ(database.Get<TestFloat>("a")->LoadedCount, 1);
}

TEST_F(AssetDatabaseTest, AFailingNotificationFailsTheLoad) {
    // The second file has no fault of its own, but one failing OnLoaded discards the whole load,
    // so neither asset is in the database afterwards.
    EXPECT_THAT(ErrorsOf({{"f.json", R"({"kind": "FailsOnLoad"})"}, {"g.json", R"({"kind": "TestFloat", "Id": "g"})"}}),
                ElementsAre("f.json: OnLoaded of \"f\" failed: boom"));
    EXPECT_EQ(database.Count(), 0u);
}

TEST_F(AssetDatabaseTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string deep = R"({"kind": "TestRunner", "entry": )";
    constexpr int levels = 20000;
    for (int level = 0; level < levels; ++level) deep += R"({"kind": "Not", "condition": )";
    deep += R"({"kind": "Always"})";
    // Closes the 20000 Not objects and the runner around them; the innermost Always has already
    // closed itself.
    deep += std::string(levels + 1, '}');
    std::vector<std::string> errors = ErrorsOf({{"deep.json", deep}});
    // Exceeding the limit gives a single error for the file, not one for each level beyond it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("nested deeper than 100 levels"));
}

TEST_F(AssetDatabaseTest, MissingDirectoryIsAClearError) {
    try {
        database.LoadDirectory("/nonexistent/cragwight-assets");
        FAIL() << "the load succeeded";
    } catch (const AssetLoadException& error) {
        // With no asset file to name, the directory path takes the file's place at the start of
        // the message.
        EXPECT_THAT(error.Errors(), ElementsAre("/nonexistent/cragwight-assets: asset directory not found"));
    }
}

TEST_F(AssetDatabaseTest, LookupByNameAndType) {
    database.LoadFromString("reactive/A.json", R"({"kind": "TestFloat", "Id": "A"})");
    EXPECT_TRUE(database.TryGet<TestFloat>("reactive/A"));
    // TryGet gives an empty result both for a name of another type and for an unknown name. Get
    // separates the two by exception type: key not found for the name, invalid cast for the type.
    EXPECT_FALSE(database.TryGet<TestLevel>("reactive/A"));
    EXPECT_FALSE(database.TryGet("reactive/B"));
    EXPECT_THROW(database.Get("reactive/B"), Platform::Runtime::KeyNotFoundException);
    // Catches by hand because the message matters too: it gives the registered kind first and the
    // C++ type in brackets. FAIL is reached only if Get returns.
    try {
        database.Get<TestLevel>("reactive/A");
        FAIL();
    } catch (const Platform::Runtime::InvalidCastException& error) {
        EXPECT_STREQ(error.what(),
                     "Asset \"reactive/A\" is a TestFloat (Fixture::TestFloat), not a Fixture::TestLevel");
    }
}

TEST(KindRegistry, RefusesAKindNameTwice) {
    Platform::Assets::KindRegistry kinds;
    kinds.Register<Fixture::TestLevel>("Level");
    // The name is refused even though the type differs, and the first registration stays in place,
    // as the lookup on the next line shows.
    EXPECT_THROW(kinds.Register<Fixture::Always>("Level"), Platform::Runtime::ArgumentException);
    EXPECT_EQ(kinds.Find("Level")->Type, Platform::Runtime::TypeId::Of<Fixture::TestLevel>());
    // An unknown kind is reported as a null pointer and not as an exception, so a caller has to
    // check the result before using it.
    EXPECT_EQ(kinds.Find("Nothing"), nullptr);
}

}  // namespace
