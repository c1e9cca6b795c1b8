#include "tools/ScreenshotHooks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QThread>

#include "core/design/Design.h"
#include "core/simulate/Stack.h"
#include "core/state/YagiVar.h"
#include "gui/design/BalunF.h"
#include "gui/design/DesignYagi.h"
#include "gui/design/Showdesign.h"
#include "gui/simulate/Simulate.h"
#include "gui/simulate/StackSim.h"
#include "gui/simulate/ToleranceScreen.h"
#include "gui/workshop/Workshop.h"
#include "tools/CalculatorShots.h"

namespace bs::gui {

namespace {

// Lets a screen's run end, for at most two minutes.
template <typename Screen>
void WaitWhileRunning(const Screen& screen) {
  QElapsedTimer timer;
  timer.start();
  while (screen.Running() && timer.elapsed() < 120000) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  QCoreApplication::processEvents();
}

// The entry screen as a user leaves it, RG-58 chosen for the balun; then the design inputs of
// that screen are stored as Calculate stores them.
void DesignEntryShot(QWidget& mainWindow, const QDir& dir, const SaveShot& save) {
  TYagibaseform7 entry(&mainWindow);
  entry.resize(mainWindow.size());
  entry.ListBox1->setCurrentRow(12);
  save(entry, dir, "03-design-entry");
  bs::design::StoreDesignInputs(entry.Entries(), bs::YagiVar::Global());
  entry.hide();
}

// Flat-ribbon dipole and square directors, with the band presets in the boxes.
void ShapesShot(QWidget& mainWindow, const QDir& dir, const SaveShot& save) {
  auto& state = bs::YagiVar::Global();
  const std::string choices = state.DesignChoicesText;
  state.DesignChoicesText = "11210";
  TYagibaseform7 shapes(&mainWindow);
  shapes.resize(mainWindow.size());
  shapes.Edit1Exit();
  save(shapes, dir, "04-design-entry-shapes");
  shapes.hide();
  state.DesignChoicesText = choices;
}

// The Simulate screen after a sweep of the design with nec2c (when it is installed).
void SimulateShot(QWidget& results, const QDir& dir, const SaveShot& save) {
  TSimulateForm simulate(&results, true);
  simulate.resize(results.size());
  simulate.show();
  simulate.RunButtonClick();
  WaitWhileRunning(simulate);
  save(simulate, dir, "07-simulate");
  simulate.hide();
}

// The stack screen after two of the design side by side were simulated with their distance
// sweep (when nec2c is installed).
void StackShot(QWidget& results, const QDir& dir, const SaveShot& save) {
  const auto& design = bs::YagiVar::Global();
  TStackForm stack(&results, design, bs::simulate::DesignDL6WUDistances(design),
                   bs::simulate::StackArrangement::SideBySide);
  stack.resize(results.size());
  stack.show();
  stack.RunButtonClick();
  WaitWhileRunning(stack);
  save(stack, dir, "07-stack");
  stack.hide();
}

// The Tolerance screen after 40 builds of the design (when nec2c is installed).
void ToleranceShot(QWidget& results, const QDir& dir, const SaveShot& save) {
  TToleranceForm tolerance(&results, bs::exporting::NecOptions{}, 50);
  tolerance.resize(results.size());
  tolerance.show();
  tolerance.Edit1->setText("40");
  tolerance.RunButtonClick();
  WaitWhileRunning(tolerance);
  save(tolerance, dir, "07-tolerance");
  tolerance.hide();
}

// The Workshop screen on the design's sheet, A4, with priced 1 m and 3 m stock.
void WorkshopShot(QWidget& results, const QDir& dir, const SaveShot& save) {
  TWorkshopForm workshop(&results);
  workshop.resize(results.size());
  workshop.Edit1->setText("1000:4.20; 3000:11.50");
  workshop.RadioGroup2->SetItemIndex(0);
  workshop.ShowPages();
  save(workshop, dir, "10-workshop");
  workshop.hide();
}

}  // namespace

void SaveExtraScreenshots(QWidget& mainWindow, const QDir& dir, const SaveShot& save) {
  ShapesShot(mainWindow, dir, save);
  DesignEntryShot(mainWindow, dir, save);
  TYagibaseform2 results(&mainWindow);
  results.resize(mainWindow.size());
  save(results, dir, "05-results");
  TfmBalunBox balun(&results);
  save(balun, dir, "06-balun");
  balun.hide();
  SimulateShot(results, dir, save);
  StackShot(results, dir, save);
  ToleranceShot(results, dir, save);
  WorkshopShot(results, dir, save);
  SaveExportScreenshots(mainWindow, results, dir, save);
  results.hide();
  SaveCalculatorScreenshots(mainWindow, dir, save);
}

}  // namespace bs::gui
