// "simulate" and "design --nec": the NEC-2 model and the nec2c sweep from the command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/CliRunner.h"
#include "core/simulate/ChildProcess.h"
#include "support/SignalledRun.h"
#include "support/TextFiles.h"

namespace {

using cli_test::RunCli;

bool HaveNec2c() {
  return !bs::simulate::FindProgram("nec2c").empty();
}

TEST(CliSimulateTest, MissingEngineNamesThePackage) {
  const auto r = RunCli({"simulate", "--freq", "144.1"}, "LC_ALL=C PATH=");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Install the Debian package nec2c"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST(CliSimulateTest, CsvAndJsonOfASweep) {
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const auto csv = RunCli(
      {"simulate", "--freq", "144.1", "--directors", "6", "--steps", "3", "--span", "2", "--csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto lines = testing_support::SplitLines(csv.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "MHz,Gain dBi,F/B dB,R ohm,X ohm,SWR");
  EXPECT_EQ(lines[2].rfind("144.1000,12.6", 0), 0u) << lines[2];

  const auto json = RunCli({"simulate", "--freq", "144.1", "--directors", "6", "--steps", "3",
                            "--dipole", "folded", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto value = nlohmann::json::parse(json.out);
  EXPECT_EQ(value["referenceOhm"], 200);
  EXPECT_EQ(value["points"].size(), 3u);
  EXPECT_TRUE(value["points"][1]["ok"]);
  EXPECT_EQ(value["ePlane"]["points"].size(), 181u);
  EXPECT_GT(value["hPlane"]["beamwidthDeg"].get<double>(), 20);
  EXPECT_NEAR(value["reportEstimate"]["gainDbi"].get<double>(), 12.67, 0.01);
}

// The report gives no gain for a design without directors, so the sweep shows none beside it.
TEST(CliSimulateTest, NoReportEstimateWithoutDirectors) {
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const auto json = RunCli({"simulate", "--directors", "0", "--steps", "1", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_FALSE(nlohmann::json::parse(json.out).contains("reportEstimate"));
  const auto text = RunCli({"simulate", "--directors", "0", "--steps", "1"});
  EXPECT_EQ(text.out.find("report"), std::string::npos) << text.out;
}

TEST(CliSimulateTest, YagFileIsSimulatedAsTyped) {
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const auto r =
      RunCli({"simulate", "--yag", std::string(BEAMSMITH_TEST_DATA_DIR) + "/yag_design_a.yag",
              "--steps", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("At 144.100 MHz:"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("report"), std::string::npos);
  const auto both = RunCli({"simulate", "--yag", "x.yag", "--freq", "144"});
  EXPECT_EQ(both.status, 2);
}

TEST(CliSimulateTest, DesignWritesTheNecDeck) {
  const std::string path = cli_test::WorkDir() + "/example.nec";
  const auto r = RunCli({"design", "--freq", "144.1", "--nec", path, "--nec-dipole", "folded"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string deck = cli_test::ReadFile(path);
  EXPECT_EQ(deck.rfind("CM Beamsmith DL6WU long Zuzo, 144.1 MHz, 8 directors\r\n", 0), 0u);
  std::size_t wires = 0;
  for (const auto& line : testing_support::SplitLines(deck)) wires += line.rfind("GW ", 0) == 0;
  EXPECT_EQ(wires, 27u);  // two rods and 16 bend pieces, reflector, 8 directors
  const auto bad = RunCli({"design", "--freq", "144.1", "--nec", "/nonexistent/x.nec"});
  EXPECT_EQ(bad.status, 1);
}

// A stack of the design: the DL6WU distance and the distance sweep around it, as JSON; the
// options of the frequency sweep do not go with it.
TEST(CliSimulateTest, StackWithItsDistanceSweep) {
  EXPECT_EQ(RunCli({"simulate", "--stack", "2h", "--span", "3"}).status, 2);
  EXPECT_EQ(RunCli({"simulate", "--distance-sweep"}).status, 2);
  EXPECT_EQ(RunCli({"simulate", "--stack", "3"}).status, 2);
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const auto r = RunCli({"simulate", "--freq", "432", "--directors", "6", "--stack", "2v",
                         "--distance-sweep", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto value = nlohmann::json::parse(r.out);
  EXPECT_EQ(value["antennas"], 2);
  EXPECT_EQ(value["sweep"].size(), 11u);
  EXPECT_DOUBLE_EQ(value["chosen"]["scale"].get<double>(), 1.0);
  EXPECT_EQ(value["chosen"]["distances"], value["sweep"][5]["distances"]);
  EXPECT_GT(value["chosen"]["stackGainDb"].get<double>(), 1.5);
  EXPECT_EQ(value["chosen"]["ePlane"]["points"].size(), 181u);
  EXPECT_TRUE(value.contains("optimum"));
  const auto typed = RunCli(
      {"simulate", "--freq", "432", "--directors", "6", "--stack", "2v", "--distance", "900"});
  ASSERT_EQ(typed.status, 0) << typed.err;
  EXPECT_NE(typed.out.find("At 900 mm ("), std::string::npos) << typed.out;
  // Four in a square: every deck card within the engine's card image, so every distance gives
  // figures.
  const auto square = RunCli({"simulate", "--freq", "432", "--directors", "6", "--stack", "4",
                              "--distance-sweep", "--json"});
  ASSERT_EQ(square.status, 0) << square.err;
  const auto squareJson = nlohmann::json::parse(square.out);
  for (const auto& point : squareJson["sweep"]) EXPECT_TRUE(point["ok"].get<bool>()) << point;
}

}  // namespace

namespace {

// The sweep's numbers are typed as the screen's: with the locale's decimal separator, or a point.
TEST(CliSimulateTest, SweepNumbersAreTypedWithTheLocalesSeparator) {
  const auto comma = cli_test::CommaLocale();
  if (!comma) GTEST_SKIP() << cli_test::kNoCommaLocale;
  const std::vector<std::string> design = {"simulate", "--freq",  "144,1", "--directors",
                                           "2",        "--steps", "2",     "--json"};
  auto with = [&design](std::initializer_list<std::string> more) {
    std::vector<std::string> args = design;
    args.insert(args.end(), more);
    return args;
  };
  const auto word = RunCli(with({"--span", "2.5x"}), *comma);
  EXPECT_EQ(word.status, 2);
  EXPECT_NE(word.err.find("--span: '2.5x' is not a valid floating point value"), std::string::npos)
      << word.err;
  const auto zero = RunCli(with({"--reference", "0"}), *comma);
  EXPECT_EQ(zero.status, 2);
  EXPECT_NE(zero.err.find("--reference: '0' is not a positive number"), std::string::npos)
      << zero.err;
  EXPECT_EQ(RunCli(with({"--time-limit", "1e400"}), *comma).status, 2);
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const auto typed = RunCli(with({"--span", "2,5", "--reference", "37,5"}), *comma);
  ASSERT_EQ(typed.status, 0) << typed.err;
  const auto value = nlohmann::json::parse(typed.out);
  EXPECT_EQ(value["referenceOhm"], 37.5);
  EXPECT_NEAR(value["points"][0]["mhz"].get<double>(), 144.1 * 0.975, 1e-6);
  EXPECT_EQ(RunCli(with({"--span", "2.5", "--reference", "37.5"}), *comma).out, typed.out);
}

// An interrupt, a SIGTERM or a SIGHUP to a running sweep ends every engine and removes their
// folder before the program goes, by the signal it got. Killed outright, it takes its engines
// with it, and the next run removes the folder it left.
TEST(CliSimulateTest, SignalsLeaveNoEngineAndNoFolder) {
  const std::string dir = cli_test::WorkDir() + "/signals";
  const std::string cli = std::string("'") + BEAMSMITH_CLI + "' simulate --steps 3";
  for (const auto& [signal, status] :
       {std::pair{"INT", "130\n"}, {"TERM", "143\n"}, {"HUP", "129\n"}, {"KILL", "137\n"}}) {
    testing_support::WriteSleepingEngine(dir);
    const auto left = testing_support::SignalARun(dir, cli, signal);
    EXPECT_EQ(left.status, status) << signal;
    EXPECT_EQ(left.engines, "") << signal;
    EXPECT_EQ(left.folders == "", std::string(signal) != "KILL") << signal << left.folders;
  }
  std::ofstream(dir + "/bin/nec2c") << "#!/bin/sh\nexit 3\n";
  RunCli({"simulate", "--steps", "1"}, "LC_ALL=C " + testing_support::EngineEnvironment(dir));
  EXPECT_TRUE(std::filesystem::is_empty(dir + "/tmp"));
}

}  // namespace
