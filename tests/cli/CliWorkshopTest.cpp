// "beamsmith-cli workshop": its text, its refusals (nothing written), and the PDF rendered to
// images: page count, the 100 mm scale bar's printed length and the element table's columns.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "cli/CliRunner.h"

namespace {

#ifdef BEAMSMITH_CLI_PAINTS_PDF
constexpr bool kPaintsPdf = true;
#else
constexpr bool kPaintsPdf = false;
#endif

using cli_test::RunCli;

const std::vector<std::string> kDesign = {"workshop", "--freq", "1296", "--directors", "20"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

bool Have(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

TEST(CliWorkshop, PrintsTheCutPlanAndTheMarking) {
  const auto r =
      RunCli(With(kDesign, {"--stock", "1000:4.50", "--stock", "2000:8", "--kerf", "3"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("CUT PLAN"), std::string::npos);
  EXPECT_NE(r.out.find("Stock lengths 1000 mm at 4.50, 2000 mm at 8.00"), std::string::npos);
  EXPECT_NE(r.out.find("BOOM MARKING"), std::string::npos);
  EXPECT_NE(r.out.find("\nD20 "), std::string::npos);
}

TEST(CliWorkshop, RefusalsNameTheirOptionAndWriteNothing) {
  const std::string pdf = cli_test::WorkDir() + "/refused.pdf";
  std::remove(pdf.c_str());
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--stock", "0"}, "error: --stock: Stock length must be greater than 0"},
      {{"--stock", "500", "--kerf", "600"},
       "error: --kerf: Saw kerf must be less than the shortest stock length"},
      {{"--clearance", "x"}, "error: --clearance: 'x' is not a valid floating point value"},
      {{"--stock", "200"},
       "error: --stock: DE (cut length 264.7 mm) is longer than every stock "
       "length"},
      {{"--element-diam", "0"}, "error: --element-diam:"},
  };
  for (const auto& [options, message] : cases) {
    const auto r = RunCli(With(With(kDesign, options), {"--pdf", pdf}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_FALSE(std::ifstream(pdf).good()) << message;
  }
}

// The longest run of dark pixels that stays the same over many rows: the scale bar.
double ScaleBarMm(const std::string& pgm, int dpi) {
  std::istringstream in(pgm);
  std::string magic;
  int width = 0, height = 0, maxValue = 0;
  in >> magic >> width >> height >> maxValue;
  in.get();
  const std::string pixels = pgm.substr(static_cast<std::size_t>(in.tellg()));
  if (magic != "P5" || pixels.size() < static_cast<std::size_t>(width) * height) return 0;
  std::map<std::pair<int, int>, int> rowsOfRun;
  for (int y = 0; y < height; ++y) {
    int start = -1;
    for (int x = 0; x <= width; ++x) {
      const bool dark =
          x < width && static_cast<unsigned char>(pixels[std::size_t(y) * width + x]) < 128;
      if (dark && start < 0) start = x;
      if (!dark && start >= 0) {
        if (x - start > dpi) ++rowsOfRun[{start, x}];
        start = -1;
      }
    }
  }
  int longest = 0;
  for (const auto& [run, rows] : rowsOfRun)
    if (rows >= dpi / 25) longest = std::max(longest, run.second - run.first);
  return longest * 25.4 / dpi;
}

TEST(CliWorkshop, PdfPagesScaleBarAndColumns) {
  if (!kPaintsPdf) GTEST_SKIP() << "this beamsmith-cli was built without Qt";
  if (!Have("pdftoppm") || !Have("pdftotext") || !Have("pdfinfo"))
    GTEST_SKIP() << "poppler-utils is missing (scripts/install-deps.sh installs it)";
  const std::string pdf = cli_test::WorkDir() + "/sheet.pdf";
  const auto r = RunCli(With(kDesign, {"--coax", "12", "--paper", "a4", "--pdf", pdf}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  const std::string info = Output("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           4"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

  // Page 4 holds the template and the bar: 100 mm within 0.5 mm at 300 dpi.
  const std::string pgm = Output("pdftoppm -r 300 -gray -f 4 -l 4 '" + pdf + "'");
  EXPECT_NEAR(ScaleBarMm(pgm, 300), 100.0, 0.5);

  // The figures of a right-aligned column end where their heading ends.
  const std::string boxes = Output("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
  const std::regex word(R"re(xMax="([0-9.]+)" yMax="[0-9.]+">([^<]+)<)re");
  std::vector<std::pair<double, std::string>> words;
  for (std::sregex_iterator i(boxes.begin(), boxes.end(), word), end; i != end; ++i)
    words.emplace_back(std::stod((*i)[1]), (*i)[2]);
  double itRight = 0;
  int figures = 0;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i].second == "IT" && itRight == 0) itRight = words[i].first;
  ASSERT_GT(itRight, 0);
  const std::regex figure(R"(\d+\.\d)");
  for (const auto& [right, text] : words)
    if (std::regex_match(text, figure) && std::abs(right - itRight) < 0.3) ++figures;
  EXPECT_EQ(figures, 22);  // R, DE and 20 directors: every IT figure ends under its heading
}

// Painting without a runtime folder in the environment warns of nothing and leaves no folder in
// the temporary folder, neither the run's own nor Qt's fallback.
TEST(CliWorkshop, PdfWithoutARuntimeFolderIsQuietAndLeavesNothing) {
  if (!kPaintsPdf) GTEST_SKIP() << "this beamsmith-cli was built without Qt";
  const std::string tmp = cli_test::WorkDir() + "/tmp";
  std::filesystem::remove_all(tmp);
  std::filesystem::create_directory(tmp);
  const std::string pdf = cli_test::WorkDir() + "/quiet.pdf";
  const auto r = RunCli(With(kDesign, {"--pdf", pdf}),
                        "-u XDG_RUNTIME_DIR TMPDIR=" + tmp + " " + cli_test::kPointLocale);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err.find("QStandardPaths"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(pdf));
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
  std::filesystem::remove_all(tmp);
}

}  // namespace
