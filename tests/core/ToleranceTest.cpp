// Tolerance runs: the entries and their refusals, seeded builds, and real nec2c runs of a small
// design whose spread is nothing without errors and grows with the length tolerance.
#include <gtest/gtest.h>

#include "DesignTestSupport.h"
#include "core/simulate/CheckBoxes.h"
#include "core/simulate/ChildProcess.h"
#include "core/simulate/Tolerance.h"
#include "core/simulate/ToleranceReport.h"

namespace {

using namespace bs::simulate;

class ToleranceTest : public design_test::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    ExampleA();
    Calculate();
  }

  ToleranceRequest Request(int builds, double lengthTol, double positionTol) const {
    ToleranceRequest request;
    request.entries.builds = builds;
    request.entries.lengthTolMm = lengthTol;
    request.entries.reportLengthTol = false;
    request.entries.positionTolMm = positionTol;
    request.table = false;
    return request;
  }

  bs::BoxTexts texts{{kBuildsBox, "100"}, {kLengthTolBox, ""}, {kPositionTolBox, "1"},
                     {kSeedBox, "1"},     {kLowEdgeBox, ""},   {kHighEdgeBox, ""}};
};

TEST_F(ToleranceTest, EntriesWithTheReportsToleranceByDefault) {
  texts[kHighEdgeBox] = "146";
  const ToleranceEntries e = ReadToleranceEntries(texts, state);
  EXPECT_EQ(e.builds, 100);
  EXPECT_TRUE(e.reportLengthTol);
  EXPECT_NEAR(e.lengthTolMm, 6.24, 0.005);  // the report's +/- 6 mm at 144.1 MHz
  EXPECT_EQ(e.positionTolMm, 1);
  EXPECT_EQ(e.edgesMhz, std::vector<double>{146});
}

TEST_F(ToleranceTest, RefusalsNameTheirBox) {
  struct Case {
    int box;
    const char* text;
    const char* message;
  } cases[] = {
      {kBuildsBox, "0", "Builds must be 1 to 10000"},
      {kBuildsBox, "10001", "Builds must be 1 to 10000"},
      {kBuildsBox, "1.5", "'1.5' is not a valid integer value"},
      {kLengthTolBox, "-0.1", "Length tolerance must be 0 mm or more"},
      {kLengthTolBox, "500", "Length tolerance must be below 437.6 mm, half the shortest element"},
      {kPositionTolBox, "-1", "Position tolerance must be 0 mm or more"},
      {kPositionTolBox, "90",
       "Position tolerance must be below 78.0 mm, half the smallest element spacing"},
      {kSeedBox, "-2", "Seed must be 0 or more"},
      {kLowEdgeBox, "0", "Band edge must be above 0 and at most twice the design frequency"},
      {kHighEdgeBox, "x", "'x' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    bs::BoxTexts typed = texts;
    typed[c.box] = c.text;
    try {
      ReadToleranceEntries(typed, state);
      ADD_FAILURE() << "not refused";
    } catch (const bs::Error& e) {
      EXPECT_STREQ(e.what(), c.message);
      ASSERT_NE(e.Row(), nullptr);
      EXPECT_EQ(e.Row()->box, c.box);
    }
  }
}

// The same seed gives the same builds, another seed others; without errors every build is the
// design itself.
TEST_F(ToleranceTest, SeededBuilds) {
  ToleranceRequest request = Request(3, 2, 1);
  const auto first = ToleranceDecks(state, request);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[1].name, "build-0001.nec");
  EXPECT_EQ(ToleranceDecks(state, request)[2].text, first[2].text);
  EXPECT_NE(first[1].text, first[2].text);
  EXPECT_NE(first[1].text, first[0].text);
  request.entries.seed = 2;
  EXPECT_NE(ToleranceDecks(state, request)[1].text, first[1].text);
  request = Request(2, 0, 0);
  for (const auto& deck : ToleranceDecks(state, request)) EXPECT_EQ(deck.text, first[0].text);
  // The cutting table's builds: three more sets when the main run is not one of its rows.
  request.table = true;
  EXPECT_EQ(ToleranceDecks(state, request).size(), 1u + 2 + 4 * 2);
}

TEST_F(ToleranceTest, NoErrorsNoSpread) {
  if (FindProgram("nec2c").empty()) GTEST_SKIP() << "nec2c is not installed";
  ToleranceRequest request = Request(3, 0, 0);
  request.entries.edgesMhz = {145};
  int last = 0;
  const ToleranceResult r = RunTolerance(state, request, [&](int done, int) { last = done; }, {});
  EXPECT_EQ(last, 4);
  EXPECT_EQ(r.failed, 0);
  ASSERT_EQ(r.frequencies.size(), 2u);
  for (const FrequencySpread& f : r.frequencies) {
    SCOPED_TRACE(f.mhz);
    EXPECT_TRUE(f.design.ok);
    for (const double v : {f.gain.low, f.gain.median, f.gain.high})
      EXPECT_EQ(v, f.design.forwardDbi);
    EXPECT_EQ(f.frontToBack.low, f.frontToBack.high);
    EXPECT_EQ(f.swr.high, f.design.swr);
  }
  EXPECT_DOUBLE_EQ(r.frequencies[1].mhz, 145);
}

TEST_F(ToleranceTest, SpreadGrowsWithTheLengthTolerance) {
  if (FindProgram("nec2c").empty()) GTEST_SKIP() << "nec2c is not installed";
  double lastWidth = 0;
  for (const double tolerance : {1.0, 4.0, 16.0}) {
    SCOPED_TRACE(tolerance);
    const ToleranceResult r = RunTolerance(state, Request(8, tolerance, 0), {}, {});
    const FrequencySpread& f = r.frequencies.front();
    const double width = f.frontToBack.high - f.frontToBack.low;
    EXPECT_GT(width, lastWidth);
    EXPECT_GT(f.swr.high - f.swr.low, 0);
    lastWidth = width;
  }
  // The cutting table: the loss 95 % of the builds stay within grows with T.
  ToleranceRequest request = Request(8, ReportLengthTolerance(state), 0);
  request.table = true;
  const ToleranceResult r = RunTolerance(state, request, {}, {});
  ASSERT_EQ(r.table.size(), 4u);
  EXPECT_NEAR(r.table[2].lengthTolMm, r.entries.lengthTolMm, 1e-9);
  EXPECT_LT(r.table[0].gainLossDb, r.table[3].gainLossDb);
  EXPECT_GT(r.table[0].frontToBackDb, r.table[3].frontToBackDb);
  EXPECT_NE(ToleranceText(r).find("What 95 % of the builds reach"), std::string::npos);
}

TEST(PercentileTest, LinearBetweenTheSortedValues) {
  EXPECT_EQ(Percentile({}, 0.5), 0);
  EXPECT_EQ(Percentile({3, 1, 2}, 0.5), 2);
  EXPECT_DOUBLE_EQ(Percentile({4, 0}, 0.25), 1);
  EXPECT_DOUBLE_EQ(Percentile({0, 10, 20, 30, 40}, 0.95), 38);
  EXPECT_EQ(Percentile({7}, 0.05), 7);
}

}  // namespace
