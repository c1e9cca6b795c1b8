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

}  // namespace
