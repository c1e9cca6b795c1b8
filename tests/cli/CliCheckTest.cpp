// Checking a built antenna from the command line: "simulate --s1p / --measured" and
// "tolerance".
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/CliRunner.h"
#include "core/simulate/ChildProcess.h"
#include "support/TextFiles.h"

namespace {

using cli_test::RunCli;

bool HaveNec2c() {
  return !bs::simulate::FindProgram("nec2c").empty();
}

// A sweep saved as .s1p and read back as the measurement lies on itself: no difference.
TEST(CliCheckTest, SavedSweepLaidBesideItself) {
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const std::string s1p = cli_test::WorkDir() + "/sweep.s1p";
  const std::vector<std::string> design = {"simulate", "--freq",  "144.1", "--directors",
                                           "6",        "--steps", "5"};
  auto args = design;
  args.insert(args.end(), {"--s1p", s1p});
  const auto saved = RunCli(args);
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_NE(cli_test::ReadFile(s1p).find("# MHz S RI R 50\r\n"), std::string::npos);

  args = design;
  args.insert(args.end(), {"--measured", s1p, "--json"});
  const auto json = RunCli(args);
  ASSERT_EQ(json.status, 0) << json.err;
  const auto measured = nlohmann::json::parse(json.out)["measured"];
  ASSERT_EQ(measured["rows"].size(), 5u);
  EXPECT_NEAR(measured["rows"][2]["measuredR"].get<double>(),
              measured["rows"][2]["simulatedR"].get<double>(), 1e-6);
  EXPECT_NEAR(measured["differencePercent"].get<double>(), 0, 1e-9);

  args = design;
  args.insert(args.end(), {"--measured", s1p});
  const auto text = RunCli(args);
  EXPECT_NE(text.out.find("difference +0.00 %\n"), std::string::npos) << text.out;

  // Measured through a 4:1 balun, the feed point sees four times each impedance.
  args = design;
  args.insert(args.end(), {"--measured", s1p, "--measured-balun", "4", "--json"});
  const auto balun = RunCli(args);
  ASSERT_EQ(balun.status, 0) << balun.err;
  EXPECT_NEAR(nlohmann::json::parse(balun.out)["measured"]["rows"][2]["measuredR"].get<double>(),
              4 * measured["rows"][2]["measuredR"].get<double>(), 1e-6);
  EXPECT_EQ(RunCli({"simulate", "--measured-balun", "4"}).status, 2) << "needs --measured";
}

TEST(CliCheckTest, MeasurementRefusalsNameTheOption) {
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const std::string far = cli_test::WorkDir() + "/far.s1p";
  { std::ofstream(far) << "# MHz S RI R 50\n432 0.1 0\n"; }
  const auto outside = RunCli({"simulate", "--freq", "144.1", "--steps", "3", "--measured", far});
  EXPECT_EQ(outside.status, 1);
  EXPECT_EQ(outside.err,
            "error: --measured: The measurement has no point inside the sweep from 136.895 to "
            "151.305 MHz.\n");
  const auto bad = RunCli({"simulate", "--freq", "144.1", "--measured",
                           std::string(BEAMSMITH_TEST_DATA_DIR) + "/nec_sweep.out"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("error: --measured: '"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("nec_sweep.out' line "), std::string::npos) << bad.err;
  EXPECT_EQ(bad.out, "");
}

TEST(CliCheckTest, ToleranceRefusalsNameTheOption) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"--builds", "0"}, "error: --builds: Builds must be 1 to 10000\n"},
      {{"--builds", "10001"}, "error: --builds: Builds must be 1 to 10000\n"},
      {{"--length-tol", "-1"}, "error: --length-tol: Length tolerance must be 0 mm or more\n"},
      {{"--position-tol", "-0.5"},
       "error: --position-tol: Position tolerance must be 0 mm or more\n"},
      {{"--freq", "x"}, "error: --freq: 'x' is not a valid floating point value\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"tolerance"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

TEST(CliCheckTest, ToleranceOfASmallDesign) {
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const auto r = RunCli({"tolerance", "--freq", "144.1", "--directors", "4", "--builds", "4",
                         "--high-edge", "145", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto json = nlohmann::json::parse(r.out);
  EXPECT_NEAR(json["lengthTolMm"].get<double>(), 6.24, 0.005);
  EXPECT_EQ(json["frequencies"].size(), 2u);
  EXPECT_EQ(json["buildFigures"].size(), 4u);
  ASSERT_EQ(json["cuttingTable"].size(), 4u);
  EXPECT_GT(json["cuttingTable"][3]["gainLossDb"].get<double>(), 0);
  const auto decks = cli_test::WorkDir() + "/decks";
  const auto written = RunCli(
      {"tolerance", "--directors", "4", "--builds", "2", "--no-table", "--write-decks", decks});
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_NE(cli_test::ReadFile(decks + "/build-0002.nec").find("\r\nEN\r\n"), std::string::npos);
}

}  // namespace
