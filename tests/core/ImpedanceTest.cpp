// Parallel rods and the quarter-wave transformer: the worked examples, the searches' grids and
// bounds, the range warnings and the refused entries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/calculators/Calculators.h"
#include "core/platform/Numbers.h"
#include "support/DecimalSeparator.h"

namespace {

namespace calc = bs::calculators;
using calc::RodShape;
using calc::RodUnknown;

// The rods panel's entries: cross section, spacing and impedance.
bs::BoxTexts RodEntries(const std::string& d, const std::string& s, const std::string& z) {
  return {{calc::kRodSectionBox, d}, {calc::kRodSpacingBox, s}, {calc::kRodImpedanceBox, z}};
}

// The quarter-wave panel's entries.
bs::BoxTexts QuarterEntries(const std::string& f, const std::string& zin, const std::string& zout,
                            const std::string& vf) {
  return {{calc::kQuarterFreqBox, f},
          {calc::kQuarterZinBox, zin},
          {calc::kQuarterZoutBox, zout},
          {calc::kQuarterVelocityBox, vf}};
}

class ImpedanceTest : public ::testing::Test {
 protected:
  const testing_support::ScopedDecimalSeparator separator_{'.'};
};

TEST_F(ImpedanceTest, RodWorkedExamples) {
  struct Case {
    RodUnknown unknown;
    RodShape shape;
    const char *d, *s, *z;
    const char* text;
    const char* warning;
  } cases[] = {
      {RodUnknown::Impedance, RodShape::Round, "9.5", "12.8", "", "99.8", ""},
      {RodUnknown::Impedance, RodShape::Square, "9.5", "12.8", "", "162.0", ""},
      {RodUnknown::CrossSection, RodShape::Round, "", "12.8", "100", "9.5", ""},
      {RodUnknown::CrossSection, RodShape::Round, "", "12.8", "200", "Out of range",
       calc::kRoundRangeWarning},
      {RodUnknown::Separation, RodShape::Round, "9.5", "", "100", "12.8", ""},
      // close spacing: below the fit, with the warning
      {RodUnknown::Impedance, RodShape::Round, "10", "10.2", "", "35.3", calc::kRoundRangeWarning},
      // square rods are spaced face to face: thicker than the gap is no fault
      {RodUnknown::Impedance, RodShape::Square, "20", "5", "", "58.7", ""},
      {RodUnknown::CrossSection, RodShape::Square, "", "10", "400", "Out of range",
       calc::kSquareRangeWarning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.d + "/" + c.s + "/" + c.z);
    const auto r = calc::CalculateRods(c.unknown, c.shape, RodEntries(c.d, c.s, c.z));
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.warning, c.warning);
  }
}

TEST_F(ImpedanceTest, SearchGridsAndTheirFirstPoints) {
  EXPECT_NEAR(static_cast<double>(*calc::SearchRodX(RodShape::Round, 100, 0.0001L)), 1.3482, 1e-9);
  EXPECT_NEAR(static_cast<double>(*calc::SearchRodX(RodShape::Round, 100, 0.001L)), 1.3489, 1e-9);
  // A wanted impedance below the first grid value is answered with the first point.
  EXPECT_NEAR(static_cast<double>(*calc::SearchRodX(RodShape::Round, 30, 0.0001L)), 1.05, 1e-12);
  EXPECT_NEAR(static_cast<double>(*calc::SearchRodX(RodShape::Square, 5, 0.0001L)), 0.04, 1e-12);
  EXPECT_NEAR(static_cast<double>(*calc::SearchRodX(RodShape::Round, 30, 0.001L)), 1.0509, 1e-12);
  EXPECT_NEAR(static_cast<double>(*calc::SearchRodX(RodShape::Square, 5, 0.001L)), 0.0409, 1e-12);
  EXPECT_EQ(calc::SearchRodX(RodShape::Square, 400, 0.001L), std::nullopt);
  EXPECT_EQ(
      calc::SearchRodX(RodShape::Round, std::numeric_limits<long double>::quiet_NaN(), 0.0001L),
      std::nullopt);
  // Below the fit: the first point and the warning.
  const auto low =
      calc::CalculateRods(RodUnknown::Separation, RodShape::Round, RodEntries("10", "", "30"));
  EXPECT_EQ(low.text, "10.5");
  EXPECT_EQ(low.warning, calc::kRoundRangeWarning);
}

// Entries refused with the box they come from: a text that is not a number, rods that are no
// rods, round rods that touch; the unknown's box is never read.
TEST_F(ImpedanceTest, RodEntriesRefused) {
  const struct {
    RodUnknown unknown;
    RodShape shape;
    const char *d, *s, *z, *message, *option;
  } cases[] = {
      {RodUnknown::Impedance, RodShape::Round, "9,5", "12.8", "x", calc::kEntryBoxError,
       "--diameter"},
      {RodUnknown::Impedance, RodShape::Round, "0", "12.8", "", calc::kCrossSectionNotPositive,
       "--diameter"},
      {RodUnknown::Impedance, RodShape::Square, "-5", "5", "", calc::kCrossSectionNotPositive,
       "--diameter"},
      {RodUnknown::Impedance, RodShape::Square, "5", "0", "", calc::kSeparationNotPositive,
       "--spacing"},
      {RodUnknown::Impedance, RodShape::Round, "10", "5", "", calc::kRodsTouch, "--diameter"},
      {RodUnknown::Impedance, RodShape::Round, "12.8", "12.8", "", calc::kRodsTouch, "--diameter"},
      {RodUnknown::CrossSection, RodShape::Round, "", "-12.8", "100", calc::kSeparationNotPositive,
       "--spacing"},
      {RodUnknown::Separation, RodShape::Square, "0", "", "100", calc::kCrossSectionNotPositive,
       "--diameter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.d) + "/" + c.s + "/" + c.z);
    try {
      calc::CalculateRods(c.unknown, c.shape, RodEntries(c.d, c.s, c.z));
      ADD_FAILURE() << "not refused";
    } catch (const bs::Error& e) {
      EXPECT_STREQ(e.what(), c.message);
      ASSERT_TRUE(e.Row());
      EXPECT_STREQ(e.Row()->option, c.option);
    }
  }
}

// A frequency or impedance at or below 0, or a velocity factor outside (0, 1], is refused with
// its box, in the boxes' order.
TEST_F(ImpedanceTest, QuarterWaveEntriesRefused) {
  const struct {
    const char *f, *zin, *zout, *vf, *message, *option;
  } cases[] = {
      {"144.0", "200", "", "1.0", calc::kEntryBoxError, "--zout"},
      {"0", "200", "50", "1.0", calc::kFrequencyNotPositive, "--freq"},
      {"-144", "0", "50", "1.0", calc::kFrequencyNotPositive, "--freq"},
      {"144", "0", "50", "1.0", calc::kImpedanceNotPositive, "--zin"},
      {"144", "200", "-50", "1.0", calc::kImpedanceNotPositive, "--zout"},
      {"144", "200", "50", "0", calc::kVelocityFactorRange, "--velocity-factor"},
      {"144", "200", "50", "-1", calc::kVelocityFactorRange, "--velocity-factor"},
      {"144", "200", "50", "1.01", calc::kVelocityFactorRange, "--velocity-factor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.f) + "/" + c.zin + "/" + c.zout + "/" + c.vf);
    try {
      calc::ParseQuarterWave(QuarterEntries(c.f, c.zin, c.zout, c.vf));
      ADD_FAILURE() << "not refused";
    } catch (const bs::Error& e) {
      EXPECT_STREQ(e.what(), c.message);
      ASSERT_TRUE(e.Row());
      EXPECT_STREQ(e.Row()->option, c.option);
    }
  }
  EXPECT_NO_THROW(calc::ParseQuarterWave(QuarterEntries("144", "200", "50", "1")));
}

TEST_F(ImpedanceTest, QuarterWaveTransformer) {
  auto e = calc::ParseQuarterWave(QuarterEntries("144.0", "200", "50", "1.0"));
  EXPECT_EQ(bs::FormatFixed(calc::QuarterWaveLength(e), 5, 1), "520.5");
  EXPECT_EQ(bs::FormatFixed(calc::QuarterWaveImpedance(e), 5, 1), "100.0");
  e.velocityFactor = 0.66L;
  EXPECT_EQ(bs::FormatFixed(calc::QuarterWaveLength(e), 5, 1), "343.5");
  e.freq = 0;
  EXPECT_THROW(calc::QuarterWaveLength(e), bs::MathError);
  e.zin = -200;
  EXPECT_THROW(calc::QuarterWaveImpedance(e), bs::MathError);
}

}  // namespace
