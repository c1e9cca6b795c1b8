// The workshop's figures against the report: boom marks, bending marks and cut lengths on a
// table of designs; the entries' refusals, each naming its box.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DesignTestSupport.h"
#include "core/workshop/Workshop.h"
#include "support/TextFiles.h"

namespace {

using bs::workshop::WorkshopBox;

struct DesignCase {
  const char* name;
  std::function<void(bs::design::DesignEntries&)> entries;
};

void Band(bs::design::DesignEntries& e, const char* freq, const char* directors) {
  e.edit[bs::design::kFreqBox] = freq;
  bs::design::ApplyBandPresets(e);
  e.edit[bs::design::kDirectorsBox] = directors;
}

const DesignCase kDesigns[] = {
    {"144 MHz, 8 directors", [](auto& e) { Band(e, "144.1", "8"); }},
    {"432 MHz, 31 directors, bonded",
     [](auto& e) {
       Band(e, "432", "31");
       e.radio[bs::design::kMountingGroup] = 0;
     }},
    {"1296 MHz, 24 directors, insulated",
     [](auto& e) {
       Band(e, "1296", "24");
       e.radio[bs::design::kMountingGroup] = 1;
     }},
    {"50 MHz, no directors", [](auto& e) { Band(e, "50.2", "0"); }},
};

class WorkshopSheet : public design_test::DesignTest {
 protected:
  bs::workshop::WorkshopEntries Entries(const char* stock = "1000; 3000; 6000") {
    bs::BoxTexts texts = {{bs::workshop::kStockBox, stock},
                          {bs::workshop::kKerfBox, "2"},
                          {bs::workshop::kAllowanceBox, "1.5"},
                          {bs::workshop::kClearanceBox, "0.2"}};
    return bs::workshop::ReadWorkshopEntries(texts, {});
  }
  // The design of the case calculated afresh, and its sheet.
  bs::workshop::BuildersSheet Designed(const DesignCase& c) {
    SetUp();
    c.entries(entries);
    Calculate();
    return bs::workshop::MakeBuildersSheet(state, Entries());
  }
};

std::string Cell(const std::string& line, int index) {
  std::istringstream in(line);
  std::string cell;
  for (int i = 0; i <= index; ++i) std::getline(in, cell, '\t');
  return cell;
}

// The rest of the first line that starts with `start`, or empty.
std::string After(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines)
    if (line.rfind(start, 0) == 0) return line.substr(start.size());
  return {};
}

TEST_F(WorkshopSheet, BoomMarksAreTheReportsBoomPositions) {
  for (const DesignCase& c : kDesigns) {
    SCOPED_TRACE(c.name);
    const auto sheet = Designed(c);
    const auto lines = testing_support::SplitLines(report.Text());
    const auto& rows = sheet.elementTable.rows;
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(state.NumDirectors + 2));
    EXPECT_EQ(rows[0][4], "30.0");
    // "Folded dipole ... at boom posn P mm (IT = ..."
    std::string folded;
    for (const std::string& line : lines)
      if (line.rfind("Folded dipole ", 0) == 0 && line.find("boom posn") != std::string::npos)
        folded = line;
    const auto posn = folded.find("boom posn ") + 10;
    EXPECT_EQ(rows[1][4], folded.substr(posn, folded.find(" mm", posn) - posn));
    std::size_t row = 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("(no.)", 0) != 0) continue;
      for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j, ++row) {
        ASSERT_LT(row, rows.size());
        EXPECT_EQ(rows[row][1], Cell(lines[j], 1));  // length
        EXPECT_EQ(rows[row][6], Cell(lines[j], 2));  // spacing
        EXPECT_EQ(rows[row][4], Cell(lines[j], 3));  // boom position
        EXPECT_EQ(rows[row][7], Cell(lines[j], 5));  // IT
      }
    }
    EXPECT_EQ(row, rows.size());
    const auto& last = sheet.elements.back();
    EXPECT_NEAR(last.fromFront, state.NumDirectors > 0 ? 30.0 : sheet.boomLength - last.fromRear,
                1e-9);
    for (const auto& el : sheet.elements) {
      EXPECT_NEAR(el.fromRear + el.fromFront, sheet.boomLength, 1e-9);
      EXPECT_NEAR(el.cutLength, el.rodLength + 1.5, 1e-9);
    }
  }
}

TEST_F(WorkshopSheet, EveryElementIsCutOnceFromItsRodKind) {
  for (const DesignCase& c : kDesigns) {
    SCOPED_TRACE(c.name);
    const auto sheet = Designed(c);
    std::vector<int> cut(sheet.elements.size(), 0);
    for (const auto& kind : sheet.rods)
      for (const auto& piece : kind.plan.pieces)
        for (int i : piece.cuts) ++cut.at(kind.elements.at(i));
    for (int n : cut) EXPECT_EQ(n, 1);
  }
}

TEST_F(WorkshopSheet, BendingMarksAreTheReportsDistances) {
  ExampleA();
  entries.edit[bs::design::kBendBox] = "50";
  Calculate();
  const auto sheet = bs::workshop::MakeBuildersSheet(state, Entries());
  ASSERT_TRUE(sheet.bending);
  const auto lines = testing_support::SplitLines(report.Text());
  const auto report = [&](const char* start) {
    std::string value = After(lines, start);
    return value.substr(0, value.size() - 2);  // "mm"
  };
  const auto mark = [&](char point) {
    for (const auto& row : sheet.bendingTable.rows)
      if (row[0] == std::string(1, point)) return row[1];
    return std::string("?");
  };
  const auto& plan = *sheet.bending;
  EXPECT_EQ(mark('I'), report("Distance HI=GF="));
  EXPECT_EQ(mark('A'), report("Distance HA=GE="));
  EXPECT_EQ(mark('B'), report("Distance HB=GD="));
  EXPECT_EQ(mark('C'), report("Distance HC=GC="));
  EXPECT_EQ(mark('C'), report("Centre of rod="));
  EXPECT_EQ(mark('G'), report("Total rod length ="));
  // From the other end the same distances, in the rod's order H I A B C D E F G.
  const double t = plan.marks.back().fromH;
  EXPECT_NEAR(t - plan.marks[7].fromH, plan.marks[1].fromH, 1e-9);  // GF = HI
  EXPECT_NEAR(t - plan.marks[6].fromH, plan.marks[2].fromH, 1e-9);  // GE = HA
  EXPECT_NEAR(t - plan.marks[5].fromH, plan.marks[3].fromH, 1e-9);  // GD = HB
  EXPECT_NEAR(plan.marks[5].fromH - plan.marks[4].fromH, static_cast<double>(plan.geometry.bc),
              1e-6);  // CD
  for (std::size_t i = 1; i < plan.marks.size(); ++i)
    EXPECT_GT(plan.marks[i].fromH, plan.marks[i - 1].fromH);
  // The driven element's rod is the report's total rod length.
  EXPECT_NEAR(sheet.elements[1].rodLength, static_cast<double>(plan.geometry.totalRod), 1e-9);
}

TEST_F(WorkshopSheet, ElementLongerThanEveryStockIsRefusedByName) {
  ExampleA();
  Calculate();
  try {
    bs::workshop::MakeBuildersSheet(state, Entries("900; 950"));
    FAIL() << "no refusal";
  } catch (const bs::Error& e) {
    EXPECT_EQ(e.Row(), &bs::workshop::WorkshopRow(bs::workshop::kStockBox));
    EXPECT_EQ(std::string(e.what()), "R (cut length 1017.9 mm) is longer than every stock length");
  }
}

// The template on the printable 180 by 237 mm an A4 page has for it: across where it fits, else
// down the page, the whole dipole before a half.
TEST(WorkshopTemplate, WholeBeforeHalfAcrossBeforeDown) {
  using bs::workshop::TemplateKind;
  struct Case {
    double tipToTip, bendDiam;
    TemplateKind kind;
    bool down;
  };
  const Case cases[] = {
      {110, 20, TemplateKind::kWhole, false},  // 1296 MHz
      {175, 20, TemplateKind::kWhole, false},  // just fits across
      {176, 20, TemplateKind::kWhole, true},
      {232, 20, TemplateKind::kWhole, true},  // just fits down
      {233, 20, TemplateKind::kHalf, false},
      {350, 20, TemplateKind::kHalf, false},
      {350.4, 35, TemplateKind::kHalf, true},  // 432 MHz: half the dipole is 180.2 mm with room
      {464, 35, TemplateKind::kHalf, true},
      {466, 35, TemplateKind::kNone, false},
      {1009, 50, TemplateKind::kNone, false},  // 144 MHz
      {100, 230, TemplateKind::kNone, false},  // bends too wide for either way
  };
  for (const Case& c : cases) {
    bs::workshop::BendingPlan plan;
    plan.tipToTip = c.tipToTip;
    plan.bendDiam = c.bendDiam;
    const auto fit = bs::workshop::TemplateFor(plan, 180, 237);
    EXPECT_EQ(fit.kind, c.kind) << c.tipToTip;
    EXPECT_EQ(fit.down, c.down) << c.tipToTip;
  }
}

struct Refused {
  const char* stock;
  const char* kerf;
  const char* allowance;
  const char* clearance;
  WorkshopBox box;
  const char* message;
};

TEST(WorkshopEntries, BadEntriesAreRefusedNamingTheirBox) {
  const testing_support::ScopedDecimalSeparator separator('.');
  const Refused cases[] = {
      {"0", "2", "0", "0.2", bs::workshop::kStockBox, bs::workshop::kStockNotPositive},
      {"-1000", "2", "0", "0.2", bs::workshop::kStockBox, bs::workshop::kStockNotPositive},
      {"1000; abc", "2", "0", "0.2", bs::workshop::kStockBox,
       "'abc' is not a valid floating point value"},
      {"1000:x", "2", "0", "0.2", bs::workshop::kStockBox,
       "'x' is not a valid floating point value"},
      {"", "2", "0", "0.2", bs::workshop::kStockBox, bs::workshop::kNoStock},
      {"1000:3; 2000", "2", "0", "0.2", bs::workshop::kStockBox, bs::workshop::kPricesMixed},
      {"1000:-3", "2", "0", "0.2", bs::workshop::kStockBox, bs::workshop::kPriceNegative},
      {"1000; 400", "400", "0", "0.2", bs::workshop::kKerfBox, bs::workshop::kKerfTooWide},
      {"1000", "-0.5", "0", "0.2", bs::workshop::kKerfBox, bs::workshop::kKerfNegative},
      {"1000", "2,5", "0", "0.2", bs::workshop::kKerfBox,
       "'2,5' is not a valid floating point value"},
      {"1000", "2", "-1", "0.2", bs::workshop::kAllowanceBox, bs::workshop::kAllowanceNegative},
      {"1000", "2", "0", "wide", bs::workshop::kClearanceBox,
       "'wide' is not a valid floating point value"},
      {"1000", "2", "0", "-0.1", bs::workshop::kClearanceBox, bs::workshop::kClearanceNegative},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(std::string(c.stock) + " | " + c.kerf + " | " + c.allowance + " | " + c.clearance);
    const bs::BoxTexts texts = {{bs::workshop::kStockBox, c.stock},
                                {bs::workshop::kKerfBox, c.kerf},
                                {bs::workshop::kAllowanceBox, c.allowance},
                                {bs::workshop::kClearanceBox, c.clearance}};
    try {
      bs::workshop::ReadWorkshopEntries(texts, {});
      ADD_FAILURE() << "no refusal";
    } catch (const bs::Error& e) {
      EXPECT_EQ(e.Row(), &bs::workshop::WorkshopRow(c.box));
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(WorkshopEntries, PaperFollowsTheLocalesTerritory) {
  using bs::workshop::Paper;
  const std::pair<const char*, Paper> cases[] = {
      {"en_US.UTF-8", Paper::kLetter},
      {"fr_CA.UTF-8", Paper::kLetter},
      {"es_MX", Paper::kLetter},
      {"en_GB.UTF-8", Paper::kA4},
      {"de_DE.UTF-8@euro", Paper::kA4},
      {"C", Paper::kA4},
      {"", Paper::kA4},
  };
  for (const auto& [locale, paper] : cases)
    EXPECT_EQ(bs::workshop::PaperForLocale(locale), paper) << locale;
}

}  // namespace
