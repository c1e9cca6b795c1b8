// The screens' tables: one row per box, each tied to its own shared text, option and key.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calculators/CalculatorBoxes.h"
#include "core/design/EntryTable.h"
#include "core/export/YOBoxes.h"
#include "core/state/BoxTable.h"

namespace {

struct TableCase {
  const char* screen;
  bs::BoxTable (*table)();
  std::size_t rows;
};

const TableCase kTables[] = {
    {"design", bs::design::DesignBoxes, 11},
    {"YO", bs::exporting::YOBoxes, 39},
    {"gain", bs::calculators::GainBoxes, 2},
    {"stacking", bs::calculators::StackingBoxes, 2},
    {"SWR", bs::calculators::SwrBoxes, 3},
    {"rods", bs::calculators::RodBoxes, 3},
    {"quarter wave", bs::calculators::QuarterWaveBoxes, 4},
};

// Every screen's table: one row per box, and no two rows share a box, a name, an option or a
// JSON key, or write the same shared text.
TEST(BoxTable, RowsAreDistinctAndEachMovesItsOwnText) {
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.screen);
    const bs::BoxTable table = c.table();
    EXPECT_EQ(table.size(), c.rows);
    std::set<int> boxes;
    std::set<std::string> names, options, keys;
    std::size_t withOption = 0, withKey = 0;
    bs::YagiVar::State state;
    for (const bs::BoxRow& row : table) {
      boxes.insert(row.box);
      names.insert(row.name);
      if (row.option) {
        options.insert(row.option);
        ++withOption;
      }
      if (row.jsonKey) {
        keys.insert(row.jsonKey);
        ++withKey;
      }
      if (row.text.IsKept()) row.text.Of(state) = row.name;
    }
    EXPECT_EQ(boxes.size(), table.size());
    EXPECT_EQ(names.size(), table.size());
    EXPECT_EQ(options.size(), withOption);
    EXPECT_EQ(keys.size(), withKey);
    for (const bs::BoxRow& row : table) {
      if (row.text.IsKept()) {
        EXPECT_EQ(row.text.Of(state), row.name);
      }
    }
  }
}

TEST(BoxTable, StartTextsTakeTheUsersSeparatorAndUnkeptTextsAreNotInTheState) {
  const bs::BoxRow& velocity =
      bs::RowOf(bs::calculators::QuarterWaveBoxes(), bs::calculators::kQuarterVelocityBox);
  EXPECT_EQ(bs::StartText(velocity, ','), "1,0");
  EXPECT_EQ(bs::StartText(velocity, '.'), "1.0");
  EXPECT_EQ(
      bs::StartText(bs::RowOf(bs::calculators::SwrBoxes(), bs::calculators::kSwrReverseBox), ','),
      "");
  bs::YagiVar::State state;
  EXPECT_FALSE(velocity.text.IsKept());
  EXPECT_THROW(velocity.text.Of(state), std::logic_error);
}

TEST(BoxTable, YOBoxesRunInTheScreensTabOrder) {
  std::vector<int> order;
  for (const bs::BoxRow& row : bs::exporting::YOBoxes()) order.push_back(row.box);
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 8),
            (std::vector<int>{38, 39, 2, 3, 1, 4, 37, 5}));
  EXPECT_EQ(order.back(), 36);
  EXPECT_EQ(bs::exporting::YOBoxLabel(6), "Dir 1 dist from reflector");
  EXPECT_EQ(bs::exporting::YOBoxLabel(35), "Dir 16 length");
}

TEST(BoxTable, ChoiceRowsHaveOneOptionValuePerItem) {
  for (const bs::ChoiceRow& row : bs::design::DesignChoices()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.items.size(), row.optionItems.size());
    EXPECT_EQ(static_cast<int>(row.items.size()), bs::design::kGroupItems[row.group]);
  }
}

TEST(BoxTable, YOBoxesNameTheirEntryAndUnknownRowsRaise) {
  bs::YagiVar::State state;
  bs::StateText::YOBox(39).Of(state) = "last";
  EXPECT_EQ(state.YOText[39], "last");
  EXPECT_EQ(bs::RowOf(bs::design::DesignBoxes(), bs::design::kBoomBox).option,
            std::string("--boom"));
  EXPECT_THROW(bs::RowOf(bs::design::DesignBoxes(), 12), std::out_of_range);
  EXPECT_THROW(bs::RowOf(bs::design::DesignChoices(), 0), std::out_of_range);
}

}  // namespace
