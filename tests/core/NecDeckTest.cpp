// The NEC-2 deck of a design, read back card by card, and a real nec2c sweep of a design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "DesignTestSupport.h"
#include "core/export/ElementTable.h"
#include "core/export/NecDeck.h"
#include "core/simulate/ChildProcess.h"
#include "core/simulate/SimulationError.h"
#include "core/simulate/Stack.h"
#include "support/TextFiles.h"

namespace {

using namespace bs::exporting;

struct Card {
  std::string name;
  std::vector<double> fields;
};

// The deck as cards: a name and its numbers, comment cards keep their text as the name.
std::vector<Card> ParseDeck(const std::string& deck) {
  std::vector<Card> cards;
  for (const auto& line : testing_support::SplitLines(deck)) {
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    Card card;
    in >> card.name;
    if (card.name == "CM") {
      card.name = line;
    } else {
      for (double v; in >> v;) card.fields.push_back(v);
    }
    cards.push_back(card);
  }
  return cards;
}

std::vector<Card> Named(const std::vector<Card>& cards, const std::string& name) {
  std::vector<Card> found;
  std::copy_if(cards.begin(), cards.end(), std::back_inserter(found),
               [&](const Card& c) { return c.name == name; });
  return found;
}

double Length(const Card& gw) {
  const auto& f = gw.fields;
  return std::hypot(f[5] - f[2], f[6] - f[3], f[7] - f[4]);
}

class NecDeckTest : public design_test::DesignTest {};

TEST_F(NecDeckTest, ExampleADeckReadBack) {
  ExampleA();
  Calculate();
  const std::string deck = NecDeckText(state, {});
  EXPECT_NE(deck.find("\r\n"), std::string::npos);
  const auto cards = ParseDeck(deck);
  const auto wires = Named(cards, "GW");
  ASSERT_EQ(wires.size(), 10u);  // driven element, reflector, 8 directors
  struct Expect {
    double x, length, radius;
  };
  const Expect want[] = {
      {0, 0.98004, 0.005}, {-0.41609, 1.01641, 0.0035}, {0.15603, 0.92688, 0.0035}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(wires[i].fields[0], static_cast<double>(i + 1));  // tags in order
    EXPECT_NEAR(wires[i].fields[2], want[i].x, 1e-5);
    EXPECT_EQ(wires[i].fields[2], wires[i].fields[5]);  // straight across the boom
    EXPECT_NEAR(Length(wires[i]), want[i].length, 1e-5);
    EXPECT_NEAR(wires[i].fields[8], want[i].radius, 1e-9);
  }
  EXPECT_NEAR(wires[9].fields[2], 4.46255 - 0.41609, 1e-5);  // director 8 (boom 4492.55 - 30)
  EXPECT_NEAR(Length(wires[9]), 0.87530, 1e-5);
  const double lambda = 299.792 / 144.1;
  for (const auto& w : wires) {
    const int segments = static_cast<int>(w.fields[1]);
    EXPECT_EQ(segments % 2, 1);
    EXPECT_LE(Length(w) / segments, lambda / 40 + 1e-9);
  }
  // Source on the centre segment of the driven element.
  const auto ex = Named(cards, "EX");
  ASSERT_EQ(ex.size(), 1u);
  EXPECT_EQ(ex[0].fields[1], 1);
  EXPECT_EQ(ex[0].fields[2], (wires[0].fields[1] + 1) / 2);
  // 7 mm rods at 144 MHz are thin: no extended kernel.
  EXPECT_TRUE(Named(cards, "EK").empty());
  const auto fr = Named(cards, "FR");
  ASSERT_EQ(fr.size(), 2u);
  EXPECT_EQ(fr[0].fields[1], 41);
  EXPECT_NEAR(fr[0].fields[4], 144.1 * 0.95, 1e-6);
  EXPECT_NEAR(fr[0].fields[4] + 40 * fr[0].fields[5], 144.1 * 1.05, 1e-6);
  EXPECT_EQ(fr[1].fields[4], 144.1);
  EXPECT_EQ(Named(cards, "RP").size(), 3u);
  EXPECT_EQ(cards.back().name, "EN");
  // Only cards that xnec2c reads without a warning (it ignores PT and PQ and says so).
  const std::vector<std::string> read = {"CE", "GW", "GE", "EK", "LD", "EX", "FR", "RP", "EN"};
  for (const Card& card : cards) {
    const bool comment = card.name.rfind("CM", 0) == 0;
    EXPECT_TRUE(comment || std::find(read.begin(), read.end(), card.name) != read.end())
        << card.name;
  }
}

TEST_F(NecDeckTest, MetalBoomDesignIsModelledWithItsNonMetalLengths) {
  ExampleB();  // bonded through a 25 mm square boom: 9.44 mm of boom correction
  Calculate();
  const std::string deck = NecDeckText(state, {});
  const auto wires = Named(ParseDeck(deck), "GW");
  EXPECT_NEAR(Length(wires[0]), 0.98004, 1e-5);  // the dipole gets no correction
  // Less the correction, not rounded: the same antenna whichever way it was entered.
  const double c = bs::exporting::DesignBoomCorrectionMm(state);
  EXPECT_NEAR(Length(wires[1]), (state.ReflectorLength - c) / 1000, 1e-5);
  EXPECT_NEAR(Length(wires[2]), (state.DirLength[1] - c) / 1000, 1e-5);
  EXPECT_NE(
      deck.find("CM Designed bonded through a metal boom; modelled with non-metal lengths:\r\n"
                "CM reflector and directors less the boom correction, 9.44 mm\r\n"),
      std::string::npos);
  for (const auto& line : testing_support::SplitLines(deck)) EXPECT_LE(line.size(), 80u) << line;
}

// One antenna entered for its metal boom and for a non-metal one simulates the same: the decks'
// elements agree to 0.01 mm, at the bands where the boom correction matters most.
TEST_F(NecDeckTest, MetalAndNonMetalEntriesOfOneAntennaGiveTheSameModel) {
  for (const char* freq : {"144.1", "432", "1296", "2304"}) {
    SCOPED_TRACE(freq);
    ExampleB();
    entries.edit[bs::design::kFreqBox] = freq;
    Calculate();
    const auto metal = Named(ParseDeck(NecDeckText(state, {})), "GW");
    const double metalReflector = state.ReflectorLength;
    entries.radio[2] = 2;  // the same entries on a non-metal boom
    Calculate();
    EXPECT_GT(metalReflector, state.ReflectorLength + 1) << "the designs differ by the correction";
    const auto plain = Named(ParseDeck(NecDeckText(state, {})), "GW");
    ASSERT_EQ(metal.size(), plain.size());
    for (std::size_t i = 0; i < metal.size(); ++i) {
      EXPECT_NEAR(Length(metal[i]), Length(plain[i]), 1e-5) << "wire " << i + 1;
      EXPECT_NEAR(metal[i].fields[2], plain[i].fields[2], 1e-5) << "wire " << i + 1;
    }
  }
}

// The folded dipole as it is bent: two rods the bend diameter plus one rod diameter apart
// (centre to centre), joined by semicircles round the centres of the bends, fed on the lower rod.
TEST_F(NecDeckTest, FoldedDipoleHasRealBendsAndIsFedOnItsLowerRod) {
  ExampleA();
  Calculate();
  const auto cards = ParseDeck(NecDeckText(state, {.folded = true}));
  const auto wires = Named(cards, "GW");
  const int bendWires = 2 * bs::exporting::kBendPieces;
  ASSERT_EQ(wires.size(), 2u + bendWires + 1 + 8);
  const double span = state.FoldedBendSpan / 1000;
  const double radius = (state.FoldedBendDiam + state.DipoleDiam) / 2000;
  EXPECT_NEAR(wires[0].fields[4], -2 * radius, 1e-9);  // z of the fed rod
  EXPECT_NEAR(wires[1].fields[4], 0, 1e-9);
  EXPECT_NEAR(Length(wires[0]), span, 1e-9);
  EXPECT_NEAR(Length(wires[1]), span, 1e-9);
  // Every bend point lies on the circle round its bend's centre, outside the rods' ends, and
  // the pieces join end to end from the top rod to the fed one.
  for (int i = 2; i < 2 + bendWires; ++i) {
    const auto& f = wires[i].fields;
    const double side = f[3] < 0 ? -1 : 1;
    for (int y : {3, 6}) {
      EXPECT_NEAR(std::hypot(f[y] - side * span / 2, f[y + 1] + radius), radius, 1e-9);
      EXPECT_GE(side * f[y], span / 2 - 1e-9);
    }
    EXPECT_NEAR(f[8], state.DipoleDiam / 2000, 1e-12);
    if ((i - 2) % bs::exporting::kBendPieces == 0) {
      EXPECT_NEAR(f[4], 0, 1e-9);  // starts at the top rod
    } else {
      EXPECT_NEAR(f[3], wires[i - 1].fields[6], 1e-9);
      EXPECT_NEAR(f[4], wires[i - 1].fields[7], 1e-9);
    }
    if ((i - 1) % bs::exporting::kBendPieces == 0) {
      EXPECT_NEAR(f[7], -2 * radius, 1e-9);  // ends at the fed rod
    }
  }
  // Tip to tip on the inside of the bends is the report's length.
  EXPECT_NEAR((span + 2 * radius) * 1000 - state.DipoleDiam, state.FoldedTipToTip, 1e-6);
  const auto ex = Named(cards, "EX");
  EXPECT_EQ(ex[0].fields[1], 1);
  EXPECT_EQ(ex[0].fields[2], (wires[0].fields[1] + 1) / 2);
  EXPECT_EQ(NecSweepRequest(state, {.folded = true}).referenceOhm, 200);
  EXPECT_EQ(NecSweepRequest(state, {}).referenceOhm, 50);
}

// Aluminium unless told: every wire gets the metal's conductivity; a lossless model has no card.
TEST_F(NecDeckTest, ConductorLossOfTheChosenMetal) {
  ExampleA();
  Calculate();
  using bs::exporting::Material;
  for (const auto& [material, sigma] : {std::pair{Material::Aluminium, 30.74e6},
                                        {Material::Copper, 58e6},
                                        {Material::Lossless, 0.0}}) {
    const auto loads = Named(ParseDeck(NecDeckText(state, {.material = material})), "LD");
    if (sigma == 0) {
      EXPECT_TRUE(loads.empty());
      continue;
    }
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].fields, (std::vector<double>{5, 0, 0, 0, sigma}));
  }
  EXPECT_EQ(bs::exporting::MaterialFromWord("aluminum"), Material::Aluminium);
  EXPECT_FALSE(bs::exporting::MaterialFromWord("steel"));
}

TEST_F(NecDeckTest, ThickElementsSwitchOnTheExtendedKernel) {
  ExampleA();
  entries.edit[bs::design::kFreqBox] = "1296";
  entries.edit[bs::design::kElemDiamBox] = "8";
  Calculate();
  EXPECT_NE(NecDeckText(state, {}).find("\r\nEK\r\n"), std::string::npos);
}

TEST_F(NecDeckTest, NoDesignNoDeck) {
  EXPECT_THROW(NecDeckText(state, {}), bs::Error);
  ExampleA();
  Calculate();
  state.FoldedTipToTip = state.FoldedBendSpan = state.FoldedBendDiam = 0;
  EXPECT_THROW(NecDeckText(state, {true}), bs::Error);
}

// A reflector typed 357000 instead of 357 would ask nec2c for gigabytes: refused with the
// size, before any engine runs; a 100-director design is far inside the bound.
TEST_F(NecDeckTest, ModelTooLargeForMemoryIsRefused) {
  ExampleA();
  entries.edit[bs::design::kDirectorsBox] = "100";
  Calculate();
  EXPECT_NO_THROW(NecDeckText(state, {}));
  state.ReflectorLength = 357000;
  try {
    NecDeckText(state, {});
    FAIL() << "not refused";
  } catch (const bs::Error& e) {
    const std::string message = e.what();
    for (const char* part : {"segments, more than the 8192", "GB of memory", "wrong unit"})
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

TEST(NecSegmentsTest, OddCountsOfAtMostAFortiethWavelength) {
  struct Case {
    double length, lambda;
    int segments;
  } cases[] = {{0.5, 2, 11}, {0.49, 2, 11}, {0.45, 2, 9}, {0.0001, 2, 1}, {1, 2, 21}};
  for (const auto& c : cases) EXPECT_EQ(SegmentCount(c.length, c.lambda), c.segments) << c.length;
}

TEST_F(NecDeckTest, SixDirectorDesignPeaksAboveItsFrequency) {
  if (bs::simulate::FindProgram("nec2c").empty()) GTEST_SKIP() << "nec2c is not installed";
  ExampleA();
  entries.edit[bs::design::kDirectorsBox] = "6";
  Calculate();
  const double reportDbi = state.DirectorGain + 2.15;
  const auto result = bs::simulate::RunSweep(NecSweepRequest(state, {}), {}, {});
  const auto peak =
      std::max_element(result.points.begin(), result.points.end(),
                       [](const auto& a, const auto& b) { return a.forwardDbi < b.forwardDbi; });
  for (const auto& p : result.points) ASSERT_TRUE(p.ok) << p.mhz;
  const double above = (peak->mhz / 144.1 - 1) * 100;
  EXPECT_GE(above, 0.5);
  EXPECT_LE(above, 5);
  const auto* design = bs::simulate::DesignPoint(result);
  EXPECT_NEAR(design->forwardDbi, reportDbi, 1.0);
  EXPECT_GT(design->frontToBackDb, 10);
}

// A stack deck read back: every antenna's wires in turn at its offset, one source each, all in
// phase, and the model bound counting every antenna.
TEST_F(NecDeckTest, StackDeckHoldsEveryAntennaFedInPhase) {
  ExampleA();
  Calculate();
  using bs::simulate::StackArrangement;
  const bs::simulate::StackDistances apart{2000, 1800};
  const auto single = Named(ParseDeck(NecDeckText(state, {})), "GW");
  for (const auto& [arrangement, antennas] : {std::pair{StackArrangement::SideBySide, 2},
                                              {StackArrangement::OneAboveOther, 2},
                                              {StackArrangement::Square, 4}}) {
    NecOptions options;
    options.stack = bs::simulate::StackOffsets(arrangement, apart);
    const std::string deck = NecDeckText(state, options);
    for (const auto& line : testing_support::SplitLines(deck)) EXPECT_LE(line.size(), 80u) << line;
    const auto cards = ParseDeck(deck);
    const auto wires = Named(cards, "GW");
    ASSERT_EQ(wires.size(), single.size() * antennas);
    const auto ex = Named(cards, "EX");
    ASSERT_EQ(ex.size(), static_cast<std::size_t>(antennas));
    for (int a = 0; a < antennas; ++a) {
      const auto& driven = wires[a * single.size()];
      EXPECT_EQ(ex[a].fields,
                (std::vector<double>{0, driven.fields[0], (driven.fields[1] + 1) / 2, 0, 1, 0}));
      for (std::size_t w = 0; w < single.size(); ++w) {
        const auto& f = wires[a * single.size() + w].fields;
        EXPECT_NEAR(f[2], single[w].fields[2], 1e-9);  // same place along the boom
        EXPECT_NEAR(Length(wires[a * single.size() + w]), Length(single[w]),
                    1e-7);  // nine digits a number
      }
    }
    // The centres: y halfway along each element, z on its line.
    const auto centre = [&](int a) {
      const auto& f = wires[a * single.size()].fields;
      return std::pair{(f[3] + f[6]) / 2, f[4]};
    };
    const auto [y0, z0] = centre(0);
    const auto [y1, z1] = centre(1);
    if (arrangement == StackArrangement::OneAboveOther) {
      EXPECT_NEAR(z1 - z0, 1.8, 1e-7);
      EXPECT_NEAR(y1 - y0, 0, 1e-7);
    } else {
      EXPECT_NEAR(y1 - y0, 2.0, 1e-7);
      EXPECT_NEAR(z1 - z0, 0, 1e-7);
    }
  }
  state.ReflectorLength = 100000;  // fits alone, not four times over
  NecOptions four;
  four.stack = bs::simulate::StackOffsets(StackArrangement::Square, apart);
  EXPECT_NO_THROW(NecDeckText(state, {}));
  EXPECT_THROW(NecDeckText(state, four), bs::Error);
}

// The highest lobe outside the main lobe, from a cut with its main lobe straight ahead.
TEST(StackSideLobeTest, HighestLobeOutsideTheMainLobe) {
  bs::simulate::PatternCut cut;
  // Main lobe 10 dBi at 0, falling to a null at 40 degrees either side, a lobe of 0 dBi at
  // 90 (and -3 dBi at 270), a back lobe of -5 dBi at 180.
  for (int a = 0; a <= 360; a += 10) {
    const int off = std::min(a, 360 - a);
    double g = off < 40 ? 10 - off / 4.0 : -20;
    if (a == 90) g = 0;
    if (a == 270) g = -3;
    if (a == 180) g = -5;
    cut.points.push_back({static_cast<double>(a), g});
  }
  EXPECT_DOUBLE_EQ(bs::simulate::HighestSideLobeDb(cut), -10);
  cut.points = {{0, 5}, {120, 3}, {240, 3}, {360, 5}};  // nothing but the main lobe
  EXPECT_EQ(bs::simulate::HighestSideLobeDb(cut), -999);
}

// Two bays at the DL6WU distance gain 2 to 3.2 dB over one, side by side and one above the other.
TEST_F(NecDeckTest, TwoBayStackAtTheDL6WUDistanceGainsAbout3Db) {
  if (bs::simulate::FindProgram("nec2c").empty()) GTEST_SKIP() << "nec2c is not installed";
  ExampleA();
  Calculate();
  using bs::simulate::StackArrangement;
  for (const auto arrangement : {StackArrangement::SideBySide, StackArrangement::OneAboveOther}) {
    bs::simulate::StackRequest request;
    request.arrangement = arrangement;
    request.dl6wu = request.chosen = bs::simulate::DesignDL6WUDistances(state);
    const auto result = bs::simulate::RunStack(state, request, {}, {});
    ASSERT_TRUE(result.chosen.ok) << result.chosen.failure;
    EXPECT_GE(result.chosen.stackGainDb, 2.0);
    EXPECT_LE(result.chosen.stackGainDb, 3.2);
    EXPECT_LT(result.chosen.sideLobeDb, -6);
  }
}

}  // namespace
