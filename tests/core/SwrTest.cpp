// SWR: the worked rows, the refused readings, the coax data file and loss lookup, and the
// printout's page breaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/calculators/Calculators.h"
#include "support/DecimalSeparator.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"

namespace {

namespace calc = bs::calculators;

// The SWR screen's two readings, reverse first.
bs::BoxTexts SwrEntries(const std::string& reverse, const std::string& forward) {
  return {{calc::kSwrReverseBox, reverse}, {calc::kSwrForwardBox, forward}};
}
using calc::Measure;

class SwrTest : public ::testing::Test {
 protected:
  const testing_support::ScopedDecimalSeparator separator_{'.'};
};

TEST_F(SwrTest, HeadingIsTitleEmptyLineAndTwoColumnLines) {
  EXPECT_EQ(calc::SetUpMemo(),
            "CALCULATING SWR FOR VARIOUS INPUTS\r\n\r\nSWR\tSWR\tCoax\tRev\tFwd\tUnits\r\n"
            "bridge\tantenna\tloss db\r\n");
}

TEST_F(SwrTest, WorkedRows) {
  struct Case {
    Measure measure;
    const char *reverse, *forward;
    double loss;
    const char* row;
  } cases[] = {
      {Measure::Power, "1", "100", 0, "1.22\t1.22\t0.00\t   1.00\t 100.00\twatts\r\n"},
      {Measure::Power, "1", "100", 1.5, "1.22\t1.33\t1.50\t   1.00\t 100.00\twatts\r\n"},
      {Measure::Volts, "2", "10", 0, "1.50\t1.50\t0.00\t   2.00\t  10.00\tvolts\r\n"},
      {Measure::Milliamps, "2", "10", 0, "1.50\t1.50\t0.00\t   2.00\t  10.00\tmA\r\n"},
      {Measure::Ohms, "50", "75", 0, "1.50\t1.50\t0.00\t  50.00\t  75.00\tohms\r\n"},
      {Measure::Ohms, "75", "50", 0, "1.50\t1.50\t0.00\t  75.00\t  50.00\tohms\r\n"},
      // no figure for the band: N/A in the antenna and loss columns
      {Measure::Power, "1", "100", calc::kNoLossData,
       "1.22\tN/A\tN/A\t   1.00\t 100.00\twatts\r\n"},
      // a loss that pushes the reflection to 1 or more
      {Measure::Volts, "5", "10", 10, "3.00\t999.00\t10.00\t   5.00\t  10.00\tvolts\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(calc::FindSWR(c.measure, SwrEntries(c.reverse, c.forward), c.loss).text, c.row);
  }
  EXPECT_TRUE(calc::FindSWR(Measure::Power, SwrEntries("1", "100"), calc::kNoLossData).lossUnknown);
}

TEST_F(SwrTest, PowerAtAntennaSentence) {
  EXPECT_EQ(calc::PowerSentence("100", 1.5, "144 MHz"),
            "100 watts at bottom of coax delivers 70.79 watts to antenna");
  // An unknown loss gives no power at all, not "0.00 watts".
  EXPECT_EQ(calc::PowerSentence("100", calc::kNoLossData, "1296 MHz"),
            "100 watts at bottom of coax: the loss of this coax at 1296 MHz is not known");
}

TEST_F(SwrTest, EqualAndZeroReverseReadingsAreReplaced) {
  const auto equal = calc::FindSWR(Measure::Power, SwrEntries("100", "100"), 0);
  EXPECT_EQ(equal.reverse, 100 - 0.000001);
  EXPECT_GT(equal.bridgeSwr, 1e8);
  const auto zero = calc::FindSWR(Measure::Volts, SwrEntries("0", "10"), 0);
  EXPECT_EQ(zero.reverse, 0.000001);
  EXPECT_EQ(zero.text.substr(zero.text.find("\t   0.00")), "\t   0.00\t  10.00\tvolts\r\n");
}

TEST_F(SwrTest, ReadingsBelowZeroOrReversedAreRefusedInEveryMeasure) {
  struct Case {
    Measure measure;
    const char *reverse, *forward, *message, *option;
  } cases[] = {
      {Measure::Power, "0", "0", calc::kForwardNotPositive, "--forward"},
      {Measure::Volts, "-1", "-0.5", calc::kForwardNotPositive, "--forward"},
      {Measure::Milliamps, "1", "-2", calc::kForwardNotPositive, "--forward"},
      {Measure::Power, "-1", "100", calc::kReverseNegative, "--reverse"},
      {Measure::Volts, "-0.01", "10", calc::kReverseNegative, "--reverse"},
      {Measure::Milliamps, "-3", "20", calc::kReverseNegative, "--reverse"},
      {Measure::Power, "10", "1", calc::kReverseLarger, "--reverse"},
      {Measure::Milliamps, "3", "2.5", calc::kReverseLarger, "--reverse"},
      {Measure::Ohms, "-50", "75", calc::kImpedanceNegative, "--reverse"},
      {Measure::Ohms, "50", "-75", calc::kImpedanceNegative, "--forward"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.reverse) + " " + c.forward);
    try {
      calc::FindSWR(c.measure, SwrEntries(c.reverse, c.forward), 0);
      ADD_FAILURE() << "not refused";
    } catch (const bs::Error& e) {
      EXPECT_STREQ(e.what(), c.message);
      ASSERT_TRUE(e.Row());
      EXPECT_STREQ(e.Row()->option, c.option);
    }
  }
  // Impedances have no forward or reverse: either order is an SWR.
  EXPECT_NO_THROW(calc::FindSWR(Measure::Ohms, SwrEntries("75", "50"), 0));
  EXPECT_THROW(calc::FindSWR(Measure::Power, SwrEntries("1", "1O0"), 0), bs::ConvertError);
}

TEST_F(SwrTest, LossLineParts) {
  EXPECT_EQ(calc::CoaxLineName("RG-213 (PE) 50 ohm     50MHZ=1.5 144MHZ=2.7"),
            "RG-213 (PE) 50 ohm");
  EXPECT_EQ(calc::LossEntries("A     50MHZ=1.5"), "    50MHZ=1.5 ");
  EXPECT_EQ(calc::LossEntries("no run of spaces"), "no run of spaces ");
  EXPECT_EQ(calc::BandKey("144 MHz"), "144MHZ");
  EXPECT_EQ(calc::LossFigureText("  50MHZ=1.5 144MHZ=2.7 ", "144MHZ"), "2.7 ");
  EXPECT_EQ(calc::LossFigureText("  50MHZ=1.5 ", "432MHZ"), std::nullopt);
}

TEST_F(SwrTest, GetLossRoundsToHundredthsWithEitherSeparator) {
  for (const char separator : {'.', ','}) {
    const testing_support::ScopedDecimalSeparator pinned(separator);
    for (const char* line : {"RG-X     144MHZ=2.5", "RG-X     144MHZ=2,5 432MHZ=5.0"}) {
      const std::string length = separator == ',' ? "20,0" : "20.0";
      const auto lookup = calc::GetLoss(line, "144 MHz", length);
      EXPECT_FALSE(lookup.refusal);
      EXPECT_EQ(lookup.loss, 1.64);  // 20 x 2.5 / 30.48 = 1.6404
      EXPECT_EQ(calc::CoaxLossLabel(lookup.loss),
                separator == ',' ? "Coax loss= 1,64 dB" : "Coax loss= 1.64 dB");
    }
  }
}

// A refused length gives a loss of 0, never the figure per 100 feet, and names the length's box.
TEST_F(SwrTest, GetLossRefusesALengthThatIsNoLength) {
  const struct {
    const char *length, *message;
  } cases[] = {
      {"20m", "'20m' is not a valid floating point value"},
      {"", "'' is not a valid floating point value"},
      {"-20", calc::kNegativeLength},
      {"-0.01", calc::kNegativeLength},
      {"1e4000", bs::kOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const auto lookup = calc::GetLoss("RG-X     144MHZ=2.5", "144 MHz", c.length);
    EXPECT_EQ(lookup.loss, 0);
    EXPECT_EQ(lookup.refusal.message, c.message);
    ASSERT_TRUE(lookup.refusal.row);
    EXPECT_STREQ(lookup.refusal.row->option, "--length");
  }
  EXPECT_FALSE(calc::GetLoss("RG-X     144MHZ=2.5", "144 MHz", "0").refusal);
}

TEST_F(SwrTest, GetLossWithoutFigureForTheBand) {
  for (const char* band : {"1296 MHz", ""}) {
    const auto lookup = calc::GetLoss("RG-X     144MHZ=2.5", band, "20");
    EXPECT_EQ(lookup.loss, calc::kNoLossData) << band;
    EXPECT_FALSE(lookup.refusal);
  }
  EXPECT_THROW(calc::GetLoss("RG-X     144MHZ=abc", "144 MHz", "20"), bs::ConvertError);
}

class CoaxFileTest : public SwrTest {
 protected:
  void SetUp() override {
    SwrTest::SetUp();
    path = (std::filesystem::temp_directory_path() /
            ("coax-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".dta"))
               .string();
  }
  void TearDown() override {
    std::filesystem::remove(path);
    SwrTest::TearDown();
  }
  void Write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  std::string path;
};

TEST_F(CoaxFileTest, CommentsAndEmptyLinesAreSkipped) {
  Write(
      "# nominal figures\r\n\r\nRG-58 (PE) 53.5 ohm     50MHZ=3.3 144MHZ=6.0\r\n"
      "# 9913 has no 1296 MHz figure\r\nA name     with a gap     144MHZ=1,6\r\n\r\n"
      "LAST     432MHZ=9.9");
  const auto list = calc::ReadCoaxFile(path);
  const auto& lines = list.lines;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(list.leftOut.empty());
  EXPECT_EQ(calc::LeftOutMessage(list), "");
  EXPECT_EQ(lines[0], "RG-58 (PE) 53.5 ohm     50MHZ=3.3 144MHZ=6.0");
  EXPECT_EQ(calc::CoaxLineName(lines[1]), "A name");
  EXPECT_EQ(calc::GetLoss(lines[1], "144 MHz", "30.48").loss, 1.6);
  EXPECT_EQ(calc::FindCoaxLine(lines, "LAST"), std::optional<std::string>("LAST     432MHZ=9.9"));
  EXPECT_EQ(calc::FindCoaxLine(lines, "RG-58"), std::nullopt);
}

// A loss below 0 would deliver more power at the antenna than at the bridge.
TEST_F(CoaxFileTest, LossBelowZeroLeavesTheCoaxOutNamingFileAndLine) {
  Write(
      "# figures\r\nGOOD     144MHZ=2.5\r\n\r\nBAD     50MHZ=1.0 432MHZ=-5\r\n"
      "ALSO BAD     1296MHZ=-0,1\r\nZERO     144MHZ=0\r\n");
  const auto list = calc::ReadCoaxFile(path);
  EXPECT_EQ(list.lines, (std::vector<std::string>{"GOOD     144MHZ=2.5", "ZERO     144MHZ=0"}));
  ASSERT_EQ(list.leftOut.size(), 2u);
  EXPECT_EQ(list.leftOut[0].name, "BAD");
  EXPECT_EQ(list.leftOut[0].message, bs::PathForMessage(path) +
                                         " line 4: Loss below 0 for BAD at 432 MHz - coax left out "
                                         "of the list");
  EXPECT_EQ(list.leftOut[1].message, bs::PathForMessage(path) +
                                         " line 5: Loss below 0 for ALSO BAD at 1296 MHz - coax "
                                         "left out of the list");
  EXPECT_EQ(calc::LeftOutMessage(list),
            list.leftOut[0].message + " (and 1 more coax lines with a loss below 0)");
}

TEST_F(CoaxFileTest, MissingFileRaises) {
  EXPECT_THROW(calc::ReadCoaxFile(path + ".none"), bs::InOutError);
}

std::string ShippedCoaxFile() {
  return std::string(BEAMSMITH_DATA_DIR) + "/Coax.dta";
}

TEST_F(CoaxFileTest, ShippedFileReadsInBothLocalesAndEveryCoaxHasAFigure) {
  std::ifstream in(ShippedCoaxFile());
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first.rfind("#", 0), 0u);
  for (const char separator : {'.', ','}) {
    const testing_support::ScopedDecimalSeparator pinned(separator);
    const auto list = calc::ReadCoaxFile(ShippedCoaxFile());
    EXPECT_TRUE(list.leftOut.empty()) << calc::LeftOutMessage(list);
    ASSERT_GE(list.lines.size(), 15u);
    for (const auto& line : list.lines) {
      int figures = 0;
      for (const char* band : calc::kBands) {
        const auto lookup = calc::GetLoss(line, band, "100");
        EXPECT_FALSE(lookup.refusal) << line;
        EXPECT_GT(lookup.loss, 0) << line << " " << band;
        if (lookup.loss != calc::kNoLossData) ++figures;
      }
      EXPECT_GT(figures, 0) << line;
    }
  }
}

// 100 m of a cable on each band, from the shipped file: the loss per 100 m its source
// publishes (the file holds it per 100 feet), or no figure where the source gives none.
TEST_F(CoaxFileTest, ShippedLossesPer100MetresAtEachBand) {
  constexpr double kNone = calc::kNoLossData;
  const struct {
    const char* name;
    double per100m[4];  // 50, 144, 432 and 1296 MHz
  } cases[] = {
      {"RG-213 (PE) 50 ohm", {4.92, 8.5, 15.8, 30.0}},
      {"Aircell 7 (foam PE) 50 ohm", {kNone, 7.9, 14.1, 26.1}},
      {"Ecoflex 15 (foam PE) 50 ohm", {kNone, 3.4, 6.1, 11.4}},
      {"Hyperflex 5 (foam PE) 50 ohm", {5.5, 9.6, 17.0, 30.5}},
      {"7/8\" Heliax LDF5-50A (foam PE) 50 ohm", {0.83, 1.43, 2.6, 4.7}},
      {"9913 (air PE) 50 ohm", {3.28, kNone, kNone, kNone}},
  };
  const auto lines = calc::ReadCoaxFile(ShippedCoaxFile()).lines;
  for (const auto& c : cases) {
    const auto line = calc::FindCoaxLine(lines, c.name);
    ASSERT_TRUE(line) << c.name;
    for (int band = 0; band < 4; ++band) {
      SCOPED_TRACE(std::string(c.name) + " at " + calc::kBands[band]);
      EXPECT_NEAR(calc::GetLoss(*line, calc::kBands[band], "100").loss, c.per100m[band], 0.011);
    }
  }
}

std::vector<std::string> TableLines(int rows) {
  std::vector<std::string> lines = {"CALCULATING SWR FOR VARIOUS INPUTS", "",
                                    "SWR\tSWR\tCoax\tRev\tFwd\tUnits", "bridge\tantenna\tloss db"};
  while (static_cast<int>(lines.size()) < rows)
    lines.push_back("1.22\t1.22\t0.00\t   1.00\t 100.00\twatts");
  return lines;
}

// Indices of the lines after which a form feed stands.
std::vector<int> BreaksAfter(const std::vector<std::string>& printed) {
  std::vector<int> breaks;
  int index = -1;
  for (const auto& line : printed) {
    if (line == "\f") breaks.push_back(index);
    if (!line.empty() && line[0] == '\t') ++index;
  }
  return breaks;
}

TEST_F(SwrTest, PrintingBreaksPagesOnlyInPower) {
  testing_support::ScriptedDialogs dialogs;
  testing_support::RecordingPrinter printer;
  ASSERT_TRUE(calc::PrintTheMemo(TableLines(100), Measure::Power));
  EXPECT_EQ(printer.calls.front(), "text 12");
  EXPECT_EQ(printer.calls.back(), "end text");
  EXPECT_EQ(std::vector<std::string>(printer.lines.begin(), printer.lines.begin() + 4),
            (std::vector<std::string>{"", "", "", "\tCALCULATING SWR FOR VARIOUS INPUTS"}));
  EXPECT_EQ(BreaksAfter(printer.lines), (std::vector<int>{48, 96}));
  const auto firstBreak = std::find(printer.lines.begin(), printer.lines.end(), "\f");
  EXPECT_EQ(*(firstBreak + 1), "");
  EXPECT_EQ(*(firstBreak + 2), "");
  EXPECT_EQ(printer.lines.size(), 3u + 100u + 2u * 3u);

  printer.lines.clear();
  ASSERT_TRUE(calc::PrintTheMemo(TableLines(100), Measure::Volts));
  EXPECT_TRUE(BreaksAfter(printer.lines).empty());
  EXPECT_EQ(printer.lines.size(), 103u);
}

TEST_F(SwrTest, PendingBreakWaitsForALineWithoutAColon) {
  testing_support::ScriptedDialogs dialogs;
  testing_support::RecordingPrinter printer;
  auto lines = TableLines(60);
  lines[48] = "note: a colon";
  lines[49] = "another: one";
  ASSERT_TRUE(calc::PrintTheMemo(lines, Measure::Power));
  EXPECT_EQ(BreaksAfter(printer.lines), (std::vector<int>{50}));
}

TEST_F(SwrTest, CancelledPrintDialogPrintsNothing) {
  testing_support::ScriptedDialogs dialogs;
  dialogs.printAnswers = {false};
  testing_support::RecordingPrinter printer;
  EXPECT_FALSE(calc::PrintTheMemo(TableLines(10), Measure::Power));
  EXPECT_TRUE(printer.calls.empty());
}

}  // namespace
