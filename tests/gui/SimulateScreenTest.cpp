// The Simulate screen and the results screen's "Save .nec" and "Simulate" buttons.
#include <QChart>
#include <QLineSeries>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "DesignScreenSupport.h"
#include "core/design/Design.h"
#include "core/platform/Process.h"
#include "core/simulate/ChildProcess.h"
#include "core/simulate/SimulationError.h"
#include "gui/platform/ErrorGuard.h"
#include "gui/simulate/Simulate.h"
#include "support/RecordingPrinter.h"
#include "support/SignalledRun.h"
#include "support/TextFiles.h"

namespace design_screens {
namespace {

using bs::gui::TSimulateForm;
using bs::gui::TYagibaseform2;

class SimulateScreenTest : public ResultsScreenTest {
 protected:
  SimulateScreenTest() : ResultsScreenTest("simulate_screen") {}

  std::unique_ptr<TSimulateForm> OpenSimulate() {
    auto form = std::make_unique<TSimulateForm>(results.get(), true);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }

  static bool WaitUntilDone(TSimulateForm& form) {
    for (int i = 0; i < 6000 && form.Running(); ++i) QTest::qWait(10);
    QCoreApplication::processEvents();
    return !form.Running();
  }
};

bool HaveNec2c() {
  return !bs::simulate::FindProgram("nec2c").empty();
}

TEST_F(SimulateScreenTest, SweepFillsPlotsAndFiguresThenSavesCsvAndPrints) {
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  auto form = OpenSimulate();
  EXPECT_FALSE(form->PrintButton->isEnabled());
  Type(form->Edit2, "5");
  QTest::mouseClick(form->RunButton, Qt::LeftButton);
  EXPECT_TRUE(form->CancelButton->isEnabled());
  ASSERT_TRUE(WaitUntilDone(*form));
  EXPECT_TRUE(dialogs.Messages().empty());
  ASSERT_TRUE(form->Result());
  ASSERT_EQ(form->Result()->points.size(), 5u);
  for (const auto& p : form->Result()->points) EXPECT_TRUE(p.ok);
  EXPECT_EQ(form->ProgressBar1->value(), form->ProgressBar1->maximum());
  const QString memo = form->Memo1->toPlainText();
  EXPECT_TRUE(memo.startsWith("At 144.100 MHz:\n  Forward gain")) << memo.toStdString();
  EXPECT_TRUE(memo.contains("    report ")) << "the report's estimates beside the simulation";
  auto* gain = qobject_cast<QLineSeries*>(form->Charts->GainChart->chart()->series().at(0));
  ASSERT_NE(gain, nullptr);
  EXPECT_EQ(gain->count(), 5);
  EXPECT_EQ(form->Charts->EPlaneChart->chart()->series().size(), 1);

  const std::string csv = (folder / "sweep.csv").string();
  dialogs.fileAnswers.push_back(csv);
  QTest::mouseClick(form->CsvButton, Qt::LeftButton);
  const auto lines = testing_support::SplitLines(testing_support::ReadBytes(csv));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "MHz,Gain dBi,F/B dB,R ohm,X ohm,SWR");

  testing_support::RecordingPrinter printer;
  QTest::mouseClick(form->PrintButton, Qt::LeftButton);
  ASSERT_FALSE(printer.calls.empty());
  EXPECT_EQ(printer.calls.front(), "title Beamsmith simulation");
  const auto heading = std::find_if(printer.calls.begin(), printer.calls.end(), [](auto& call) {
    return call.find(" Beamsmith simulation of a DL6WU Zuzo for 144.100 MHz, ") !=
           std::string::npos;
  });
  EXPECT_NE(heading, printer.calls.end()) << "the printout names the design";
  EXPECT_EQ(printer.calls.back(), "end");
}

TEST_F(SimulateScreenTest, CancelEndsTheRunWithoutAMessage) {
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  auto form = OpenSimulate();
  Type(form->Edit2, "201");
  QTest::mouseClick(form->RunButton, Qt::LeftButton);
  QTest::mouseClick(form->CancelButton, Qt::LeftButton);
  ASSERT_TRUE(WaitUntilDone(*form));
  EXPECT_EQ(form->StatusLabel->text(), "Cancelled");
  EXPECT_FALSE(form->Result());
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(form->RunButton->isEnabled());
}

TEST_F(SimulateScreenTest, KeyboardRunsWithEnterOnRunAndClosingEndsARunningSweep) {
  if (!HaveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  auto form = OpenSimulate();
  Type(form->Edit2, "201");
  QTest::keyClick(form->Edit2, Qt::Key_Tab);
  EXPECT_EQ(form->focusWidget(), form->Edit3);
  // Enter moves on as Tab does; on the focused Run button it runs.
  QTest::keyClick(form->Edit3, Qt::Key_Return);
  EXPECT_EQ(form->focusWidget(), form->ComboBox1);
  QTest::keyClick(form->ComboBox1, Qt::Key_Return);
  EXPECT_EQ(form->focusWidget(), form->ComboBox2);  // the element metal
  QTest::keyClick(form->ComboBox2, Qt::Key_Return);
  ASSERT_EQ(form->focusWidget(), form->RunButton);
  QTest::keyClick(form->RunButton, Qt::Key_Return);
  EXPECT_TRUE(form->Running());
  QTest::keyClick(form.get(), Qt::Key_Escape);  // Escape closes no screen
  EXPECT_TRUE(form->isVisible());
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->Running()) << "closing the screen ends the run";
}

// Before a sweep the plots name the design frequency and the SWR reference of the entries.
TEST_F(SimulateScreenTest, EmptyPlotsShowTheDesignFrequencyAndTheReference) {
  auto form = OpenSimulate();
  const auto marker = [&] {
    return form->Charts->GainChart->chart()->series().last()->name().toStdString();
  };
  const auto swrTitle = [&] { return form->Charts->SwrChart->chart()->title().toStdString(); };
  EXPECT_EQ(marker(), "Design 144.100 MHz");
  EXPECT_EQ(swrTitle(), "SWR (50 ohm) and feed impedance R + jX");
  form->ComboBox1->setCurrentIndex(1);
  EXPECT_EQ(swrTitle(), "SWR (200 ohm) and feed impedance R + jX");
}

TEST_F(SimulateScreenTest, RefusedEntriesAndAMissingEngineGiveOneMessage) {
  auto form = OpenSimulate();
  Type(form->Edit2, "abc");
  QTest::mouseClick(form->RunButton, Qt::LeftButton);
  Type(form->Edit2, "41");
  form->ComboBox1->setCurrentIndex(1);
  EXPECT_EQ(form->Edit3->text(), "200");
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "", 1);
  QTest::mouseClick(form->RunButton, Qt::LeftButton);
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"'abc' is not a valid integer value",
                                                          bs::simulate::kEngineMissing}));
  EXPECT_FALSE(form->Running());
}

TEST_F(SimulateScreenTest, ResultsScreenSavesTheNecDeckAndOpensSimulate) {
  const std::string deck = (folder / "design.nec").string();
  dialogs.fileAnswers.push_back(deck);
  QTest::mouseClick(results->Button6, Qt::LeftButton);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{deck + " saved"});
  EXPECT_EQ(testing_support::ReadBytes(deck).rfind("CM Beamsmith DL6WU long Zuzo", 0), 0u);

  bool opened = false;
  testing_support::OnNextModal([&opened](QDialog* dialog) {
    opened = qobject_cast<TSimulateForm*>(dialog) != nullptr;
    if (dialog) dialog->reject();
  });
  QTest::mouseClick(results->Button7, Qt::LeftButton);
  EXPECT_TRUE(opened);
}

// Run by SignalsLeaveNoEngineAndNoFolder in a process of its own: a sweep on the screen, as
// the program runs it, until a signal ends the event loop.
TEST_F(SimulateScreenTest, DISABLED_SweepUntilSignalled) {
  bs::InterruptGuard interrupt;
  auto form = OpenSimulate();
  bs::gui::ExitEventLoopsOnInterrupt(form.get(), interrupt);
  form->RunButtonClick();
  QCoreApplication::exec();
  form.reset();
  if (interrupt.Caught()) interrupt.EndByCaughtSignal();
}

// A screen-test process with a sweep under way, interrupted, terminated or killed, leaves no
// engine running, and no scratch folder unless it was killed outright.
TEST(SimulateScreenSignalTest, SignalsLeaveNoEngineAndNoFolder) {
  const std::string dir = testing_support::FreshTempDir("simulate_signals").string();
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string run = "QT_QPA_PLATFORM=offscreen '" + self +
                          "' --gtest_also_run_disabled_tests "
                          "--gtest_filter=SimulateScreenTest.DISABLED_SweepUntilSignalled";
  for (const auto& [signal, status] :
       {std::pair{"INT", "130\n"}, {"TERM", "143\n"}, {"KILL", "137\n"}}) {
    testing_support::WriteSleepingEngine(dir);
    const auto left = testing_support::SignalARun(dir, run, signal);
    EXPECT_EQ(left.status, status) << signal;
    EXPECT_EQ(left.engines, "") << signal;
    EXPECT_EQ(left.folders == "", std::string(signal) != "KILL") << signal << left.folders;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace design_screens
