// Touchstone one-port files, the S11 conversions, and a measurement beside a sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "core/platform/Errors.h"
#include "core/platform/TextFile.h"
#include "core/simulate/CheckBoxes.h"
#include "core/simulate/Measured.h"
#include "core/simulate/Reflection.h"
#include "core/simulate/Touchstone.h"
#include "support/DecimalSeparator.h"
#include "support/TextFiles.h"

namespace {

using namespace bs::simulate;
using C = std::complex<double>;

const std::string kDataDir = BEAMSMITH_TEST_DATA_DIR;

void ExpectNear(C actual, C expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.real(), expected.real(), tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << actual << " vs " << expected;
}

TEST(TouchstoneTest, FixturesWithCommentsAndBlankLines) {
  const OnePortData ri = ReadTouchstone(kDataDir + "/s1p_ri_mhz.s1p");
  EXPECT_EQ(ri.referenceOhm, 50);
  ASSERT_EQ(ri.points.size(), 3u);
  EXPECT_DOUBLE_EQ(ri.points[1].mhz, 144.5);
  ExpectNear(ri.points[1].s11, {0.1, 0.05});
  ExpectNear(ri.points[2].s11, {-0.3, 0});

  const OnePortData db = ReadTouchstone(kDataDir + "/s1p_db_hz.s1p");
  ASSERT_EQ(db.points.size(), 2u);
  EXPECT_DOUBLE_EQ(db.points[0].mhz, 144);
  ExpectNear(db.points[0].s11, {-0.5, 0});  // -6.02 dB at 180 degrees
  ExpectNear(db.points[1].s11, {0, 0.1});   // -20 dB at 90 degrees
}

// Every unit and format of the option line, in any case and order, and Touchstone's defaults
// (GHz, MA, 50 ohm) for what it leaves out.
TEST(TouchstoneTest, UnitsFormatsAndReference) {
  struct Case {
    const char* text;
    double mhz;
    double referenceOhm;
    C s11;
  } cases[] = {
      {"# hz s ri r 75\n144100000 0.5 0.25\n", 144.1, 75, {0.5, 0.25}},
      {"# KHZ RI\n144100 0.5 0.25\n", 144.1, 50, {0.5, 0.25}},
      {"#MHz S MA R 50\n144.1 0.5 90\n", 144.1, 50, {0, 0.5}},
      {"# R 200 MA GHZ S\n0.1441 0.5 -90\n", 144.1, 200, {0, -0.5}},
      {"# GHz S DB R 50\n0.1441 0 180\n", 144.1, 50, {-1, 0}},
      {"0.1441 0.5 0\n", 144.1, 50, {0.5, 0}},
      {"# MHz S RI R 50\n# GHz S MA R 75\n144.1 +0.5 -2.5E-1\n", 144.1, 50, {0.5, -0.25}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const OnePortData data = ParseTouchstone(c.text, "x.s1p");
    ASSERT_EQ(data.points.size(), 1u);
    EXPECT_NEAR(data.points[0].mhz, c.mhz, 1e-9);
    EXPECT_EQ(data.referenceOhm, c.referenceOhm);
    ExpectNear(data.points[0].s11, c.s11);
  }
}

TEST(TouchstoneTest, RefusalsNameTheFileAndTheLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"# MHz S RI R 50\n144 0.1 0\n144 0.2 0\n",
       "'m.s1p' line 3: the frequency is not above the one before."},
      {"# MHz S RI\n145 0.1 0\n144 0.2 0\n",
       "'m.s1p' line 3: the frequency is not above the one before."},
      {"# MHz S RI\n144 nan 0\n", "'m.s1p' line 2: 'nan' is not a number."},
      {"# MHz S RI\n144 inf 0\n", "'m.s1p' line 2: 'inf' is not a number."},
      {"# MHz S RI\n144 1e999 0\n", "'m.s1p' line 2: '1e999' is not a number."},
      {"# MHz S DB\n144 1e300 0\n", "'m.s1p' line 2: S11 is out of range."},
      {"# MHz S RI\n144 0,5 0\n", "'m.s1p' line 2: '0,5' is not a number."},
      {"# MHz S RI\n-1 0.5 0\n", "'m.s1p' line 2: a frequency below 0."},
      {"# MHz S RI\n144 0.5\n",
       "'m.s1p' line 2: a one-port data line holds three numbers (frequency and S11), this one 2."},
      {"! two-port\n# MHz S RI\n144 1 0 0 0 0 0 1 0\n",
       "'m.s1p' line 3: a one-port data line holds three numbers (frequency and S11), this one 9."},
      {"# MHz Z RI R 50\n", "'m.s1p' line 1: only S parameters are read, not Z."},
      {"# MHz S XY\n", "'m.s1p' line 1: 'XY' is not a Touchstone option."},
      {"# MHz S RI R 0\n", "'m.s1p' line 1: the reference resistance after R must be above 0 ohm."},
      {"# MHz S RI R\n", "'m.s1p' line 1: the reference resistance after R must be above 0 ohm."},
      {"144 0.5 0\n# MHz S RI\n", "'m.s1p' line 2: the option line must come before the data."},
      {"[Version] 2.0\n",
       "'m.s1p' line 1: Touchstone 2 keywords are not read; save the measurement as Touchstone 1."},
      {"! only a comment\n\n# MHz S RI R 50\n", "'m.s1p' holds no measured points."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseTouchstone(c.text, "m.s1p");
      ADD_FAILURE() << "not refused";
    } catch (const bs::Error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(TouchstoneTest, OnlyRegularFilesOfBoundedSize) {
  EXPECT_THROW(ReadTouchstone(kDataDir), bs::InOutError);
  EXPECT_THROW(ReadTouchstone(kDataDir + "/none.s1p"), bs::InOutError);
  const auto dir = testing_support::FreshTempDir("touchstone");
  const std::string big = (dir / "big.s1p").string();
  std::filesystem::resize_file((std::ofstream(big, std::ios::binary) << "", big),
                               kTouchstoneMaxBytes + 1);
  try {
    ReadTouchstone(big);
    ADD_FAILURE() << "not refused";
  } catch (const bs::InOutError& e) {
    EXPECT_NE(std::string(e.what()).find("big.s1p' is too large"), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(dir);
}

// A 100 ohm resistor against 50 ohm reflects a third in phase: SWR 2; 25 - j25 ohm and back.
TEST(ReflectionTest, S11AgainstAKnownLoad) {
  ExpectNear(S11FromImpedance({100, 0}, 50), {1.0 / 3, 0});
  EXPECT_NEAR(SwrFromS11(S11FromImpedance({100, 0}, 50)), 2, 1e-12);
  const C load{25, -25};
  const C s11 = S11FromImpedance(load, 50);
  ExpectNear(s11, {-0.2, -0.4});
  ExpectNear(ImpedanceFromS11(s11, 50), load);
  EXPECT_NEAR(SwrFromS11(s11), (1 + std::sqrt(0.2)) / (1 - std::sqrt(0.2)), 1e-12);
  // The same load measured against 50 ohm and seen against 200 ohm.
  ExpectNear(S11AgainstReference(s11, 50, 200), S11FromImpedance(load, 200));
  EXPECT_DOUBLE_EQ(SwrFromS11(S11FromImpedance({200, 0}, 200)), 1);
  // An open circuit and a short reflect everything.
  EXPECT_TRUE(std::isinf(SwrFromS11({1, 0})));
  EXPECT_TRUE(std::isinf(ImpedanceFromS11({1, 0}, 50).real()));
  ExpectNear(S11AgainstReference({1, 0}, 50, 75), {1, 0});
  EXPECT_TRUE(std::isinf(SwrFromS11({-1, 0})));
}

// A sweep round a resonance at 144.3 MHz: R 50 ohm, X rising 40 ohm a MHz through it.
SweepResult ResonantSweep(double resonanceMhz) {
  SweepResult sweep;
  sweep.designMhz = 144;
  sweep.referenceOhm = 50;
  for (const double mhz : SweepFrequencies(144, 2, 41)) {
    SweepPoint p;
    p.mhz = mhz;
    p.ok = true;
    p.impedance = {50 + 3 * (mhz - resonanceMhz), 40 * (mhz - resonanceMhz)};
    p.swr = Swr(p.impedance, sweep.referenceOhm);
    sweep.points.push_back(p);
  }
  return sweep;
}

TEST(TouchstoneTest, WrittenSweepReadsBackEqual) {
  const testing_support::ScopedDecimalSeparator comma(',');
  SweepResult sweep = ResonantSweep(144.3);
  sweep.points[5].ok = false;  // no result there: left out
  const auto dir = testing_support::FreshTempDir("touchstone_write");
  const std::string path = (dir / "sweep.s1p").string();
  WriteTouchstone(path, sweep);
  const std::string text = testing_support::ReadBytes(path);
  EXPECT_NE(text.find("\r\n# MHz S RI R 50\r\n141.12 "), std::string::npos) << text;
  EXPECT_NE(text.find("! Left out: 1 frequencies"), std::string::npos);
  const OnePortData back = ReadTouchstone(path);
  ASSERT_EQ(back.points.size(), sweep.points.size() - 1);
  std::size_t k = 0;
  for (const SweepPoint& p : sweep.points) {
    if (!p.ok) continue;
    EXPECT_EQ(back.points[k].mhz, p.mhz);
    ExpectNear(ImpedanceFromS11(back.points[k].s11, back.referenceOhm), p.impedance, 1e-9);
    ++k;
  }
  std::filesystem::remove_all(dir);
}

// The simulated sweep, measured on an antenna that resonates 0.8 % higher: every frequency of
// the sweep shifted up by 0.8 %, the same impedances.
TEST(MeasuredTest, ShiftedMeasurementGivesTheShiftInPercent) {
  const SweepResult sweep = ResonantSweep(144.3);
  OnePortData measured;
  measured.referenceOhm = 75;  // saved against another reference: converted
  for (const SweepPoint& p : sweep.points)
    measured.points.push_back({p.mhz * 1.008, S11FromImpedance(p.impedance, 75)});
  const Comparison c = CompareWithSweep(measured, sweep);
  EXPECT_LT(c.rows.size(), sweep.points.size());  // those above the sweep are left out
  ASSERT_TRUE(c.differencePercent.has_value());
  EXPECT_NEAR(*c.differencePercent, 0.8, 1e-6);
  EXPECT_NEAR(c.simulated.mhz, 144.3, 0.02);
  EXPECT_NEAR(c.simulated.swr, 1, 0.01);
  // Side by side: the measurement against the sweep's 50 ohm, the sweep in between its points.
  const MeasuredRow& row = c.rows.front();
  EXPECT_NEAR(row.measured.swr, sweep.points.front().swr, 1e-9);
  ASSERT_TRUE(row.simulated);
  EXPECT_NEAR(row.simulatedImpedance.imag(), 40 * (row.measured.mhz - 144.3), 1e-9);

  const testing_support::ScopedDecimalSeparator point('.');
  EXPECT_NE(ComparisonText(c).find("difference +0.80 %\n"), std::string::npos) << ComparisonText(c);
}

// A folded dipole matched to 200 ohm, measured through its 4:1 balun on a 50 ohm analyser:
// 50 ohm there, 200 ohm at the feed point, and so no mismatch against the sweep's reference.
TEST(MeasuredTest, MeasurementThroughABalunIsTakenToTheFeedPoint) {
  OnePortData measured;
  measured.points = {{144.1, S11FromImpedance({50, 5}, 50)}};
  const auto atBalun = MeasuredAgainst(measured, 200);
  EXPECT_NEAR(atBalun[0].swr, 4, 0.05);
  const auto atFeed = MeasuredAgainst(AtTheFeedPoint(measured, 4), 200);
  EXPECT_NEAR(atFeed[0].impedance.real(), 200, 1e-9);
  EXPECT_NEAR(atFeed[0].impedance.imag(), 20, 1e-9);
  EXPECT_NEAR(atFeed[0].swr, 1.1, 0.01);
}

TEST(MeasuredTest, MeasurementOutsideTheSweepIsRefusedByItsRow) {
  const SweepResult sweep = ResonantSweep(144.3);
  OnePortData measured;
  measured.points = {{430, {0.1, 0}}, {440, {0.2, 0}}};
  const testing_support::ScopedDecimalSeparator point('.');
  try {
    CompareWithSweep(measured, sweep);
    FAIL() << "not refused";
  } catch (const bs::Error& e) {
    EXPECT_EQ(e.Row(), &MeasurementRow());
    EXPECT_STREQ(e.what(),
                 "The measurement has no point inside the sweep from 141.120 to 146.880 MHz.");
  }
}

}  // namespace
