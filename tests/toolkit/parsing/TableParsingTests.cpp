/*
 * Tests the path from comma-separated text to typed values. The parser turns text into raw rows,
 * one per data line; a row converts its cells on request. A table instead holds whole columns, and
 * from them builds rows by key, items that group several lines under one key, and sub rows from
 * dotted column names. Tables store column names in lower case and lookups lower the requested
 * name, which explains many of the expected matches and failures. Errors are told apart by
 * exception type: absent key, missing cell, bad format or value out of range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "toolkit/big_numbers/BigNumber.h"
#include "toolkit/parsing/CSVParser.h"
#include "toolkit/parsing/Table.h"
#include "toolkit/parsing/TextResourceCSVParser.h"

namespace {

using namespace Halvex::Parsing;
using Halvex::BigNumber;
using Platform::Runtime::ArgumentException;
using Platform::Runtime::ArgumentOutOfRangeException;
using Platform::Runtime::FormatException;
using Platform::Runtime::IndexOutOfRangeException;
using Platform::Runtime::KeyNotFoundException;

// Copies a row into a plain list of pairs, so that a comparison checks the order of the columns as
// well as their contents.
std::vector<std::pair<std::string, std::string>> Entries(const RawRow& row) {
    return {row.begin(), row.end()};
}
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(CSVParser, SplitsOnLineFeedsAndCommasOnly) {
    auto rows = CSVParser::GetRows("a,b\n1,2");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Entries(rows[0]), (Pairs{{"a", "1"}, {"b", "2"}}));

    // The final line feed starts one more, empty line. With a single column its one empty cell is
    // enough for a row, so two rows come out.
    rows = CSVParser::GetRows("a\n1\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Entries(rows[1]), (Pairs{{"a", ""}}));

    // The quoted comma still splits, giving the cells "q and 1". Cells beyond the two headers,
    // here 2 and extra, are dropped.
    rows = CSVParser::GetRows("x,y\r\n\"q,1\",2,extra\r");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Entries(rows[0]), (Pairs{{"x", "\"q"}, {"y\r", "1\""}})) << "no quoting; the return stays";

    EXPECT_TRUE(CSVParser::GetRows("a,b,c").empty());
    EXPECT_TRUE(CSVParser::GetRows("a,a").empty()) << "a duplicate header fails only at a data line";
}

TEST(CSVParser, ShortLinesAndDuplicateHeadersFailTheWholeParse) {
    // The empty line after the last line feed has one cell for two columns, so a trailing line
    // feed makes this parse fail.
    EXPECT_THROW(CSVParser::GetRows("a,b\n1,2\n"), IndexOutOfRangeException);
    EXPECT_THROW(CSVParser::GetRows("a,b\n1,2\n3"), IndexOutOfRangeException);
    EXPECT_THROW(CSVParser::GetRows("a,a\n1,2"), ArgumentException);
    TextResourceCSVParser resource{"id,count\ngem,3"};
    EXPECT_EQ(Row(resource.GetRows()[0]).Get<int>("count"), 3);
}

TEST(Row, TypedCellsAndTheirFailures) {
    // The space before each 7 and the capitals of TRUE are deliberate: number and bool conversion
    // must accept them.
    Row row(CSVParser::GetRows("i,f,b,s,big,neg,exp\n 7,2.5,TRUE, 7,1.5E+3,-12,1e3")[0]);
    EXPECT_EQ(row.Get<int>("i"), 7);
    EXPECT_EQ(row.Get<std::string>("s"), " 7") << "text keeps its space";
    EXPECT_EQ(row.Get<int>("s"), 7);
    EXPECT_EQ(row.Get<float>("f"), 2.5f);
    EXPECT_EQ(row.Get<double>("exp"), 1000.0);
    EXPECT_TRUE(row.Get<bool>("b"));
    EXPECT_EQ(row.Get<std::int64_t>("neg"), -12);
    EXPECT_EQ(row.Get<BigNumber>("big"), BigNumber::Parse("1.5E+3"));

    EXPECT_THROW(row.Get<int>("f"), FormatException);
    EXPECT_THROW(row.Get<bool>("i"), FormatException);
    // The text is a valid number but below the range of the type, so this is an overflow and not a
    // format error.
    EXPECT_THROW(row.Get<std::uint8_t>("neg"), Platform::Runtime::OverflowException);
    EXPECT_THROW(row.Get<int>("missing"), KeyNotFoundException);
    EXPECT_EQ(row.TryGet<int>("missing"), 0);
    EXPECT_EQ(row.TryGet<std::string>("missing"), "");
    EXPECT_FALSE(row.TryGet<bool>("missing"));
    EXPECT_THROW(row.TryGet<int>("f"), FormatException) << "only a missing key gives the default";
}

TEST(Row, LetterCaseOfRawHeadersAgainstTableColumns) {
    Row raw(CSVParser::GetRows("Name\nx")[0]);
    EXPECT_THROW(raw.Get<std::string>("name"), KeyNotFoundException);
    // Raw rows keep the header as written while the lookup lowers the requested name, so even the
    // exact spelling misses a header with capitals.
    EXPECT_THROW(raw.Get<std::string>("Name"), KeyNotFoundException);

    Table table(OrderedDictionary<Cells>{{"Name", {"x"}}});
    EXPECT_EQ(table.GetFirst<std::string>("name"), "x");
    EXPECT_EQ(table.GetFirst<std::string>("NAME"), "x");
    EXPECT_EQ(table.GetRowsByKey("Name").At("x").Get<std::string>("Name"), "x");
    // Both names become id in lower case, so the table refuses them as duplicates when it is
    // built.
    EXPECT_THROW(Table(OrderedDictionary<Cells>{{"id", {}}, {"ID", {}}}), ArgumentException);
}

TEST(Row, NestedRowCollections) {
    std::string header = "id";
    std::string line = "x";
    // Going up to 11 gives r#1 and r#11 a common beginning, which would mix their cells if entries
    // were matched by that beginning alone.
    for (int n = 1; n <= 11; ++n) {
        header += ",r#" + std::to_string(n) + ".a";
        line += "," + std::to_string(n * 10);
    }
    // Comes after r#11.a in the header, yet must still land in entry 1.
    header += ",r#1.b,other";
    line += ",b1,o";
    Row row(CSVParser::GetRows(header + "\n" + line)[0]);
    auto nested = row.GetNestedRowCollection("R");
    ASSERT_EQ(nested.size(), 11u);
    EXPECT_EQ(Entries(nested[0].RawData()), (Pairs{{"a", "10"}, {"b", "b1"}}));
    EXPECT_EQ(Entries(nested[1].RawData()), (Pairs{{"a", "20"}})) << "r#11.a is not part of entry 1";
    EXPECT_EQ(nested[10].Get<int>("a"), 110);

    Row gap(CSVParser::GetRows("reward#1.id,reward#2.id,reward#4.id\na,b,d")[0]);
    // Numbering starts at 1 and stops at the first gap: with number 3 missing, entry 4 is not
    // collected and two remain.
    EXPECT_EQ(gap.GetNestedRowCollection("reward").size(), 2u);
    EXPECT_TRUE(gap.GetNestedRowCollection("none").empty());
}

TEST(Table, RowsByKeyAreBuiltOnceAndKeyedByTheCellAsItStands) {
    // The last column is shorter than the others, so the second row simply lacks that cell.
    Table table(OrderedDictionary<Cells>{{"Id", {"Gem", "Ore"}}, {"value", {"5", "7"}}, {"short", {"s"}}});
    const auto& rows = table.GetRowsByKey("ID");
    ASSERT_EQ(rows.Size(), 2u);
    // Cell values used as keys keep their letter case; it is the column names that are lowered, as
    // the id below shows.
    EXPECT_EQ(rows.At("Gem").Get<int>("value"), 5);
    EXPECT_EQ(Entries(rows.At("Ore").RawData()), (Pairs{{"id", "Ore"}, {"value", "7"}}));
    // The same address for another spelling of the column shows that the result is kept under the
    // lowered name.
    EXPECT_EQ(&table.GetRowsByKey("id"), &rows);
    EXPECT_THROW(table.GetRowsByKey("gem"), KeyNotFoundException);

    Table duplicates(OrderedDictionary<Cells>{{"id", {"a", "a"}}});
    // Two lines with the same key cell cannot both be stored, so building the rows fails instead
    // of dropping one.
    EXPECT_THROW(duplicates.GetRowsByKey("id"), ArgumentException);
}

TEST(Table, TableItemsGroupRowsByTheKeyColumn) {
    Table table(OrderedDictionary<Cells>{{"key", {"x", "", "y"}}, {"n", {"1", "2", "3"}}, {"tail", {"t"}}});
    const auto& items = table.GetTableItems("Key");
    ASSERT_EQ(items.Size(), 2u);
    EXPECT_EQ(items.At("x").GetCollection<int>("n"), (std::vector<int>{1, 2}));
    EXPECT_EQ(items.At("y").GetCollection<int>("n"), (std::vector<int>{3}));
    EXPECT_TRUE(items.At("y").ContainsKey("TAIL")) << "every item has every column";
    EXPECT_TRUE(items.At("y").GetCollection<std::string>("tail").empty());
    EXPECT_EQ(&table.GetTableItems("key"), &items);

    // A blank before the first key has no item above it, so its line joins the first item that
    // follows, and x receives all three values.
    Table leading(OrderedDictionary<Cells>{{"key", {"", "x", ""}}, {"n", {"1", "2", "3"}}});
    const auto& one = leading.GetTableItems("key");
    ASSERT_EQ(one.Size(), 1u);
    EXPECT_EQ(one.At("x").GetCollection<int>("n"), (std::vector<int>{1, 2, 3}));

    // Repeating the key does not continue an item, even on the next line; a blank cell does.
    Table twice(OrderedDictionary<Cells>{{"key", {"x", "x"}}});
    EXPECT_THROW(twice.GetTableItems("key"), ArgumentException);
}

TEST(TableItem, SubRowsOfDottedColumns) {
    TableItem item(Table(OrderedDictionary<Cells>{{"reward.id", {"a", "", "c"}},
                                                  {"reward.amount", {"1", "", ""}},
                                                  {"cost.id", {"", "g"}},
                                                  {"name", {"n"}}})
                       .Data());
    auto rewards = item.GetSubRowCollection("Reward");
    // The longest reward column has three cells, so there are three sub rows. Empty cells are left
    // out, but a sub row without cells keeps its place, so index 2 still means the third line.
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(Entries(rewards[0].RawData()), (Pairs{{"id", "a"}, {"amount", "1"}}));
    EXPECT_TRUE(rewards[1].RawData().Empty());
    EXPECT_EQ(rewards[2].Get<std::string>("id"), "c");
    EXPECT_EQ(item.GetSubRow("reward").Get<int>("amount"), 1);
    auto costs = item.GetSubRowCollection("cost");
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_TRUE(costs[0].RawData().Empty());
    // The column exists but has no dotted part, so it does not count as a group of sub rows.
    EXPECT_THROW(item.GetSubRow("name"), KeyNotFoundException);
    EXPECT_EQ(item.Get<std::string>("name"), "n");
    EXPECT_EQ(item.TryGetCollection<int>("missing"), std::vector<int>{});
    EXPECT_THROW(item.GetCollection<int>("missing"), KeyNotFoundException);

    TableItem emptyColumn(Table(OrderedDictionary<Cells>{{"e.x", {}}, {"none", {}}}).Data());
    // The columns exist but hold no cells, which is reported as a missing position and not as an
    // unknown key.
    EXPECT_THROW(emptyColumn.GetSubRow("e"), ArgumentOutOfRangeException);
    EXPECT_THROW(emptyColumn.Get<int>("none"), ArgumentOutOfRangeException);
    EXPECT_EQ(item.ToTable().GetFirst<std::string>("reward.id"), "a");
}

TEST(Table, ColumnsAndFirstCells) {
    Table table(OrderedDictionary<Cells>{{"N", {"3", "", "4"}}, {"blank", {"", "1"}}, {"none", {}}});
    // Skipping empty cells closes the gap: 3, blank, 4 becomes two values, so positions no longer
    // match table lines.
    auto column = table.GetColumn<int>("n", Table::IgnoreEmpty::Yes);
    EXPECT_EQ(column.Key(), "n");
    EXPECT_EQ(column.Values(), (std::vector<int>{3, 4}));
    // Puts the default value of the type, 0 for int, in front of the column's values; the next
    // call puts a chosen one there.
    EXPECT_EQ(column.GetValuesWithFirstDefault(), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(column.GetValuesWithFirst(9), (std::vector<int>{9, 3, 4}));
    EXPECT_THROW(table.GetColumn<int>("n", Table::IgnoreEmpty::No), FormatException) << "the empty cell is converted";
    EXPECT_EQ(table.GetColumn<std::string>("N", Table::IgnoreEmpty::No).Values(),
              (std::vector<std::string>{"3", "", "4"}));

    // A missing column gives an empty result that still carries the requested name in lower case.
    auto missing = table.TryGetColumn<int>("Missing", Table::IgnoreEmpty::Yes);
    EXPECT_EQ(missing.Key(), "missing");
    EXPECT_TRUE(missing.Values().empty());
    EXPECT_THROW(table.GetColumn<int>("missing", Table::IgnoreEmpty::Yes), KeyNotFoundException);

    // The first cell is taken even when it is blank; the search does not go on to the 1 below it.
    EXPECT_EQ(table.GetFirst<std::string>("blank"), "");
    EXPECT_THROW(table.GetFirst<int>("blank"), FormatException);
    EXPECT_THROW(table.GetFirst<int>("none"), ArgumentOutOfRangeException);
    EXPECT_EQ(table.AsTableItem().Get<int>("N"), 3);
}

TEST(Table, SharesItsCellListsWithTheGivenData) {
    auto cells = std::make_shared<const Cells>(Cells{"1"});
    ColumnData data;
    data.Add("A", cells);
    Table table(data);
    // Compares pointers, not contents: the table files the list under the lowered name but keeps
    // the same shared, constant cells without copying them.
    EXPECT_EQ(table.Data().At("a"), cells);
}

}  // namespace
