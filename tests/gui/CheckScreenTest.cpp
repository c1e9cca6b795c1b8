// Checking the built antenna on the screens: the Simulate screen's "Save .s1p" and "Load
// measurement", and the Tolerance screen.
#include <QChart>
#include <QLineSeries>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DesignScreenSupport.h"
#include "core/design/Design.h"
#include "core/simulate/ChildProcess.h"
#include "gui/simulate/Simulate.h"
#include "gui/simulate/ToleranceScreen.h"
#include "support/RecordingPrinter.h"
#include "support/TextFiles.h"

namespace design_screens {
namespace {

using bs::gui::TSimulateForm;
using bs::gui::TToleranceForm;

bool HaveNec2c() {
  return !bs::simulate::FindProgram("nec2c").empty();
}

template <typename Form>
bool WaitUntilDone(Form& form) {
  for (int i = 0; i < 6000 && form.Running(); ++i) QTest::qWait(10);
  QCoreApplication::processEvents();
  return !form.Running();
}

class CheckScreenTest : public DesignScreenTest {
 protected:
  void SetUp() override {
    DesignScreenTest::SetUp();
    auto& state = State();
    bs::design::StoreDesignInputs(bs::design::EntriesFromState(state), state);
    results = Open<bs::gui::TYagibaseform2>();  // runs the element calculation
    folder = testing_support::FreshTempDir("check_screens");
  }
  void TearDown() override {
    results.reset();
    std::filesystem::remove_all(folder);
    DesignScreenTest::TearDown();
  }
  template <typename Form, typename... Args>
  std::unique_ptr<Form> Show(Args&&... args) {
    auto form = std::make_unique<Form>(results.get(), std::forward<Args>(args)...);
    form->setWindowModality(Qt::ApplicationModal);  // as opened, so refusals find their box
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }

  std::unique_ptr<bs::gui::TYagibaseform2> results;
  std::filesystem::path folder;
};

// The sweep saved as .s1p, shifted up by 1 % and loaded back as the measurement: drawn on the
// SWR plot, its minimum 1 % above the simulated one.
TEST_F(CheckScreenTest, SavedSweepShiftedAndLoadedAsTheMeasurement) {
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  auto form = Show<TSimulateForm>(true);
  EXPECT_FALSE(form->MeasureButton->isEnabled());
  Type(form->Edit2, "9");
  QTest::mouseClick(form->RunButton, Qt::LeftButton);
  ASSERT_TRUE(WaitUntilDone(*form));
  const std::string saved = (folder / "sweep.s1p").string();
  dialogs.fileAnswers.push_back(saved);
  QTest::mouseClick(form->S1pButton, Qt::LeftButton);
  std::ofstream shifted(folder / "shifted.s1p");
  for (const auto& line : testing_support::SplitLines(testing_support::ReadBytes(saved))) {
    if (line.empty() || line[0] == '!' || line[0] == '#') {
      shifted << line << "\n";
      continue;
    }
    std::istringstream in(line);
    double mhz, re, im;
    in >> mhz >> re >> im;
    shifted << mhz * 1.01 << " " << re << " " << im << "\n";
  }
  shifted.close();
  dialogs.fileAnswers.push_back((folder / "shifted.s1p").string());
  QTest::mouseClick(form->MeasureButton, Qt::LeftButton);
  EXPECT_TRUE(dialogs.Messages().empty());
  ASSERT_TRUE(form->Measured());
  ASSERT_TRUE(form->Measured()->differencePercent);
  EXPECT_NEAR(*form->Measured()->differencePercent, 1, 1e-3);
  EXPECT_TRUE(form->Memo1->toPlainText().contains("difference +1.00 %"));
  const auto series = form->Charts->SwrChart->chart()->series();
  EXPECT_EQ(series.last()->name(), "Measured X");
  EXPECT_EQ(series.at(series.size() - 3)->name(), "Measured (dashed)");

  // Taken through a 4:1 balun, the feed point sees four times each impedance.
  const double measuredR = form->Measured()->rows.front().measured.impedance.real();
  form->CheckBox1->setChecked(true);
  EXPECT_NEAR(form->Measured()->rows.front().measured.impedance.real(), 4 * measuredR, 1e-6);
  form->CheckBox1->setChecked(false);

  // A measurement of another band is refused, and the one shown stays.
  std::ofstream(folder / "far.s1p") << "# MHz S RI R 50\n432 0.1 0\n";
  dialogs.fileAnswers.push_back((folder / "far.s1p").string());
  QTest::mouseClick(form->MeasureButton, Qt::LeftButton);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].rfind("The measurement has no point inside the sweep", 0), 0u);
  EXPECT_EQ(QApplication::focusWidget(), form->MeasureButton);
  EXPECT_TRUE(form->Measured());

  // The next sweep keeps the measurement beside it.
  QTest::mouseClick(form->RunButton, Qt::LeftButton);
  ASSERT_TRUE(WaitUntilDone(*form));
  ASSERT_TRUE(form->Measured());
  EXPECT_TRUE(form->Memo1->toPlainText().contains("difference +1.00 %"));
  EXPECT_EQ(form->Charts->SwrChart->chart()->series().last()->name(), "Measured X");
}

TEST_F(CheckScreenTest, ToleranceRunsTheBuildsAndRefusesBadEntries) {
  auto form = Show<TToleranceForm>(bs::exporting::NecOptions{}, 50.0);
  Type(form->Edit1, "0");
  QTest::mouseClick(form->RunButton, Qt::LeftButton);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Builds must be 1 to 10000"});
  QCoreApplication::processEvents();
  EXPECT_EQ(form->focusWidget(), form->Edit1);
  EXPECT_FALSE(form->Running());
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  Type(form->Edit1, "6");
  QTest::mouseClick(form->RunButton, Qt::LeftButton);
  ASSERT_TRUE(WaitUntilDone(*form));
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  ASSERT_TRUE(form->Result());
  EXPECT_EQ(form->Result()->builds.size(), 6u);
  EXPECT_EQ(form->ProgressBar1->value(), form->ProgressBar1->maximum());
  EXPECT_TRUE(form->Memo1->toPlainText().contains("What 95 % of the builds reach"));
  EXPECT_GE(form->Charts->GainHistogram->chart()->series().size(), 3);
  testing_support::RecordingPrinter printer;
  QTest::mouseClick(form->PrintButton, Qt::LeftButton);
  ASSERT_FALSE(printer.calls.empty());
  EXPECT_EQ(printer.calls.front(), "title Beamsmith tolerance run");
  EXPECT_EQ(printer.calls.back(), "end");
}

}  // namespace
}  // namespace design_screens
