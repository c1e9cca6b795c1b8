// Every refusal names where it comes from: the option, or the saved-data file and its line; a
// special file given to --from is no data file and nothing blocks.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "CliRunner.h"
#include "core/state/SaveInfo.h"
#include "core/state/YagiVar.h"

namespace cli_test {
namespace {

TEST(CliRefusal, OptionsNameThemselves) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--element-diam", "abc"},
       "error: --element-diam: 'abc' is not a valid floating point value\n"},
      {{"--element-diam", "-7"}, "error: --element-diam: Invalid floating point operation\n"},
      {{"--directors", "+-5"}, "error: --directors: '+-5' is not a valid integer value\n"},
      {{"--freq", "0"}, "error: --freq: Floating point division by zero\n"},
      {{"--gap", std::string(100, '1') + "x"},
       "error: --gap: '" + std::string(39, '1') + "\u2026' is not a valid floating point value\n"},
      {{"--bend", "\x1b[2J"}, "error: --bend: '\\x1B[2J' is not a valid floating point value\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"design"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.status, 1) << c.args[0];
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

// The calculators' arithmetic faults name the option whose value makes them.
TEST(CliRefusal, CalculatorFaultsNameTheirOption) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"gain", "--boom", "0"}, "error: --boom: Floating point division by zero\n"},
      {{"stack", "--freq", "1e-320"}, "error: --freq: Floating point overflow\n"},
      {{"quarterwave", "--zin", "1e4000", "--zout", "1e4000"},
       "error: --zout: Floating point overflow\n"},
      {{"rods", "--diameter", "9.5", "--spacing", "1e4000"},
       "error: --spacing: Invalid floating point operation\n"},
      // The forward reading's overflow is the forward reading's.
      {{"swr", "--reverse", "1", "--forward", "1e400"},
       "error: --forward: Floating point overflow\n"},
  };
  for (const auto& c : cases) {
    const CliResult run = RunCli(c.args);
    EXPECT_EQ(run.status, 1) << c.args[0];
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

// Every option of every subcommand: a text that is not a number, an empty text and a value the
// calculation cannot take are each refused with exit 1 by a message that names that option.
TEST(CliRefusal, EveryOptionNamesItsOwnFault) {
  const std::string dir = WorkDir() + "/naming";
  std::filesystem::create_directories(dir);
  const std::string yag = dir + "/d.yag";
  ASSERT_EQ(RunCli({"design", "--freq", "432", "--yag", yag}).status, 0);
  const std::vector<std::string> convert = {
      "yag", yag, "--convert", "bonded:nonmetal", "-o", dir + "/c.yag", "--boom", "20"};
  struct Option {
    std::vector<std::string> base;  // the subcommand and what the option needs beside it
    std::string option;
    std::string failing;  // a number the calculation refuses; empty for none
  };
  const std::vector<std::string> square = {"design", "--element-shape", "square"};
  const std::vector<std::string> strip = {"design", "--element-shape", "strip", "--element-width",
                                          "5"};
  const std::vector<std::string> dipoleStrip = {"design", "--dipole-shape", "strip",
                                                "--dipole-width", "5"};
  const std::vector<std::string> swr = {"swr", "--reverse", "1", "--forward", "2"};
  const std::vector<std::string> coax = {"swr",    "--reverse",          "1",      "--forward", "2",
                                         "--coax", "RG-213 (PE) 50 ohm", "--band", "144"};
  const Option options[] = {
      {{"design"}, "--freq", "0"},
      {{"design"}, "--directors", "101"},
      {{"design"}, "--element-diam", "-7"},
      {square, "--element-width", "0"},
      {strip, "--element-thickness", "1e3000"},
      {{"design", "--mount", "bonded"}, "--boom", "1000000"},
      {{"design"}, "--dipole-diam", "-7"},
      {{"design", "--dipole-shape", "square"}, "--dipole-width", "0"},
      {dipoleStrip, "--dipole-thickness", "1e3000"},
      {{"design"}, "--bend", "2000"},
      {{"design"}, "--gap", "2000"},
      {{"design"}, "--velocity-factor", "1e4000"},
      {{"simulate"}, "--bend", "0"},
      {{"gain"}, "--freq", "0"},
      {{"gain"}, "--boom", "0"},
      {{"stack"}, "--freq", "0"},
      {{"stack"}, "--beamwidth", "-30"},
      {{"swr", "--forward", "2"}, "--reverse", "10"},
      {{"swr", "--reverse", "1"}, "--forward", "0"},
      {coax, "--length", "1e4000"},
      {{"rods", "--spacing", "12.8"}, "--diameter", "0"},
      {{"rods", "--diameter", "9.5"}, "--spacing", "1e4000"},
      {{"rods", "--diameter", "9.5"}, "--impedance", ""},
      {{"quarterwave"}, "--freq", "0"},
      {{"quarterwave"}, "--zin", "-200"},
      {{"quarterwave"}, "--zout", "-50"},
      {{"quarterwave"}, "--velocity-factor", "1e4930"},
      {{"estimate", "--element-diam", "6"}, "--reflector", "0"},
      {{"estimate", "--reflector", "340"}, "--element-diam", "0"},
      {{"estimate", "--reflector", "340", "--element-diam", "6", "--mount", "bonded"},
       "--boom",
       "0"},
      {{"estimate", "--dipole-diam", "6"}, "--dipole", "0"},
      {{"estimate", "--dipole", "330"}, "--dipole-diam", "0"},
      {{"design", "--maa", dir + "/m.maa"}, "--dm1", "0"},
      {{"design", "--maa", dir + "/m.maa"}, "--dm2", "inf"},
      {{"design", "--maa", dir + "/m.maa"}, "--sc", "1e400"},
      {{"design", "--maa", dir + "/m.maa"}, "--ec", "-2"},
      {{"design", "--maa", dir + "/m.maa"}, "--height", "-1"},
      {convert, "--freq", "0"},
      {{"yag", yag, "--convert", "bonded:nonmetal", "-o", dir + "/c.yag"}, "--boom", "0"},
  };
  for (const Option& o : options) {
    std::vector<std::string> texts = {"abc", ""};
    if (!o.failing.empty()) texts.push_back(o.failing);
    for (const std::string& text : texts) {
      std::vector<std::string> args = o.base;
      // An option given twice takes its last value.
      args.insert(args.end(), {o.option, text});
      const CliResult run = RunCli(args);
      SCOPED_TRACE(o.base.front() + " " + o.option + " '" + text + "'");
      EXPECT_EQ(run.status, 1) << run.err;
      EXPECT_EQ(run.err.rfind("error: " + o.option + ": ", 0), 0u) << run.err;
    }
  }
}

// Refused designs that combine several entries name the entry the message speaks of.
TEST(CliRefusal, ImpossibleDesignsNameTheBoxToChange) {
  const struct {
    std::vector<std::string> args;
    std::string option;
  } cases[] = {
      {{"--freq", "2023.1", "--directors", "17", "--element-diam", "11.9", "--boom", "21.9",
        "--mount", "nonmetal", "--dipole-diam", "13.6", "--bend", "49", "--gap", "17",
        "--dipole-mount", "insulated"},
       "--bend"},
      {{"--freq", "2023.1", "--bend", "10", "--gap", "100"}, "--gap"},
      {{"--freq", "10368", "--mount", "bonded"}, "--boom"},
      {{"--freq", "10000", "--boom", "1", "--element-diam", "30", "--dipole-diam", "30"},
       "--element-diam"},
      {{"--freq", "10000", "--boom", "1", "--element-shape", "square", "--element-width", "30",
        "--dipole-diam", "30"},
       "--element-width"},
      {{"--freq", "432", "--boom", "abc", "--mount", "nonmetal", "--element-shape", "square"},
       "--boom"},
      {{"--element-shape", "square"}, "--element-width"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"design"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.status, 1) << c.option;
    EXPECT_EQ(run.err.rfind("error: " + c.option + ": ", 0), 0u) << run.err;
  }
}

class CliFromTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = WorkDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    bs::YagiVar::StartUp(state_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Save(const std::string& name) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bs::SaveInfo::DataFileText(state_);
    return path;
  }
  std::string dir_;
  bs::YagiVar::State state_;
};

TEST_F(CliFromTest, FileValuesNameTheirLine) {
  state_.DesignElemDiamText = "-7";  // line 49
  Save("Zuzo.cnf");
  const CliResult run = RunCli({"design", "--from", dir_ + "/Zuzo.cnf"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Zuzo.cnf line 49: Invalid floating point operation\n"), std::string::npos)
      << run.err;
  // The simulation's design names the line the same way.
  EXPECT_NE(RunCli({"simulate", "--from", dir_ + "/Zuzo.cnf"})
                .err.find("Zuzo.cnf line 49: Invalid floating point operation\n"),
            std::string::npos);
  // The option given overrides the file, so the option is named when it is the bad one.
  state_.DesignElemDiamText = "7";
  state_.DesignDirectorsText = "many";  // line 48
  Save("Zuzo.cnf");
  EXPECT_NE(RunCli({"design", "--from", dir_ + "/Zuzo.cnf"})
                .err.find("Zuzo.cnf line 48: 'many' is not a valid integer value"),
            std::string::npos);
  EXPECT_EQ(RunCli({"design", "--from", dir_ + "/Zuzo.cnf", "--directors", "x"}).err,
            "error: --directors: 'x' is not a valid integer value\n");
}

// A file saved under a comma locale designs under a full-stop one.
TEST_F(CliFromTest, FileFromTheOtherLocaleReadsItsNumbers) {
  state_.DesignFreqText = "432,1";
  const CliResult run = RunCli({"design", "--from", Save("comma.cnf")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("432.1"), std::string::npos);
}

TEST_F(CliFromTest, SpecialFilesAreNoDataFile) {
  ASSERT_EQ(::mkfifo((dir_ + "/fifo.cnf").c_str(), 0644), 0);
  std::filesystem::create_directories(dir_ + "/folder.cnf");
  for (const std::string& path :
       {dir_ + "/fifo.cnf", dir_ + "/folder.cnf", std::string("/dev/zero")}) {
    const CliResult run = RunCli({"design", "--from", path});
    EXPECT_EQ(run.status, 1) << path;
    EXPECT_NE(run.err.find("No data file found"), std::string::npos) << run.err;
  }
  std::ofstream(dir_ + "/huge.cnf");
  std::filesystem::resize_file(dir_ + "/huge.cnf", 100u * 1024 * 1024);
  EXPECT_NE(RunCli({"design", "--from", dir_ + "/huge.cnf"}).err.find("is too large (over 1 MB)"),
            std::string::npos);
}

}  // namespace
}  // namespace cli_test
