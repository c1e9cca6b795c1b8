#include "gui/simulate/Simulate.h"

#include <QDate>
#include <QMetaObject>

#include "core/export/FileKinds.h"
#include "core/export/NecDeck.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Numbers.h"
#include "core/platform/TextFile.h"
#include "core/simulate/SimulationError.h"
#include "core/simulate/Touchstone.h"
#include "core/state/YagiVar.h"
#include "gui/platform/ErrorGuard.h"
#include "gui/platform/Text.h"
#include "gui/simulate/SimulationColumn.h"
#include "gui/simulate/ToleranceScreen.h"

namespace bs::gui {

namespace {

using bs::simulate::SweepResult;

// The plots, two by two, and right of them a column of entries, results and buttons, wide enough
// for the lines of the results in their monospaced face.
constexpr int kPlotWidth = 400;
constexpr int kPlotHeight = 415;
constexpr int kColumn = column::kLeft;
constexpr int kColumnWidth = column::kWidth;
using column::Button;
using column::Caption;

}  // namespace

TSimulateForm::TSimulateForm(QWidget* owner, bool fromDesign)
    : TYagibaseform(owner), fromDesign_(fromDesign) {
  setObjectName("SimulateForm");
  setWindowTitle("Simulate");
  HideItem(File1->menuAction());
  HideItem(Task->menuAction());
  if (fromDesign_) estimate_ = bs::exporting::DesignReportEstimate(bs::YagiVar::Global());
  Charts = std::make_unique<SimulateCharts>(Client());
  const int right = 15 + kPlotWidth;
  const int lower = 49 + kPlotHeight;
  column::PlacePlots(*this, {{Charts->GainChart, {10, 44, kPlotWidth, kPlotHeight}},
                             {Charts->SwrChart, {right, 44, kPlotWidth, kPlotHeight}},
                             {Charts->EPlaneChart, {10, lower, kPlotWidth, kPlotHeight}},
                             {Charts->HPlaneChart, {right, lower, kPlotWidth, kPlotHeight}}});
  BuildEntries();
  BuildButtons();
  BuildResults();
  run_ = std::make_unique<ScreenRun<SweepResult>>(
      this, ScreenRun<SweepResult>::Widgets{RunButton, CancelButton, ProgressBar1, StatusLabel},
      [this](bool running) { SetRunning(running); },
      [this](SweepResult&& result) { Show(std::move(result)); });
  ShowPlannedSweep();
  SetRunning(false);
  FinishLayout();
  // Entries, then the run, the results and the buttons under them.
  QWidget* order[] = {Edit1,     Edit2,           Edit3,       ComboBox1, ComboBox2,
                      RunButton, CancelButton,    Memo1,       CheckBox1, MeasureButton,
                      S1pButton, ToleranceButton, PrintButton, CsvButton, BackButton};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  RunButton->setFocus();
}

TSimulateForm::~TSimulateForm() {
  if (run_) run_->Stop();
}

void TSimulateForm::BuildEntries() {
  const auto edit = [this](const char* name, const QString& text, int top) {
    return MakeEdit(Client(), name, {kColumn + kColumnWidth - 90, top, 90, 28}, Arial(15), text);
  };
  Caption(Client(), nullptr, "Sweep span +/- %", {kColumn, 48, 210, 24});
  Edit1 = edit("Edit1", ToQ(FormatGeneral(5)), 46);
  Caption(Client(), nullptr, "Frequency steps", {kColumn, 84, 210, 24});
  Edit2 = edit("Edit2", "41", 82);
  Caption(Client(), nullptr, "SWR reference ohm", {kColumn, 120, 210, 24});
  Edit3 = edit("Edit3", "50", 118);
  Caption(Client(), nullptr, "Driven element", {kColumn, 156, 140, 24});
  ComboBox1 = MakeComboBox(Client(), "ComboBox1", {"Single dipole", "Folded dipole"},
                           {kColumn + kColumnWidth - 190, 154, 190, 28}, Arial(15));
  Caption(Client(), nullptr, "Element metal", {kColumn, 192, 140, 24});
  QStringList metals;
  for (const auto& c : bs::exporting::kConductors) metals << c.name;
  ComboBox2 = MakeComboBox(Client(), "ComboBox2", metals,
                           {kColumn + kColumnWidth - 190, 190, 190, 28}, Arial(15));
  connect(ComboBox1, &QComboBox::currentIndexChanged, this,
          GuardedSlot(this, &TSimulateForm::ComboBox1Change));
  connect(Edit3, &QLineEdit::textChanged, this,
          GuardedSlot(this, &TSimulateForm::ShowPlannedSweep));
}

void TSimulateForm::BuildButtons() {
  RunButton = Button(Client(), "RunButton", "&Run", {kColumn, 230, 170, 36});
  CancelButton =
      Button(Client(), "CancelButton", "&Cancel run", {kColumn + kColumnWidth - 170, 230, 170, 36});
  PrintButton = Button(Client(), "PrintButton", "&Print", {kColumn, 790, 170, 36});
  CsvButton =
      Button(Client(), "CsvButton", "Save CSV", {kColumn + kColumnWidth - 170, 790, 170, 36});
  BackButton = Button(Client(), "BackButton", "Back", {kColumn, 836, kColumnWidth, 36});
  CheckBox1 = MakeCheckBox(Client(), "CheckBox1", "Measured through a 4:1 balun",
                           {kColumn, 664, kColumnWidth, 28}, Arial(15));
  ResizeKit1->Register(CheckBox1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, &TSimulateForm::CheckBox1Click));
  MeasureButton = Button(Client(), "MeasureButton", "Load measurement", {kColumn, 698, 200, 36});
  S1pButton =
      Button(Client(), "S1pButton", "Save .s1p", {kColumn + kColumnWidth - 197, 698, 197, 36});
  ToleranceButton =
      Button(Client(), "ToleranceButton", "&Tolerance ...", {kColumn, 744, kColumnWidth, 36});
  connect(MeasureButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TSimulateForm::MeasureButtonClick));
  connect(S1pButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TSimulateForm::S1pButtonClick));
  connect(ToleranceButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TSimulateForm::ToleranceButtonClick));
  connect(RunButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TSimulateForm::RunButtonClick));
  connect(CancelButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TSimulateForm::CancelButtonClick));
  connect(PrintButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TSimulateForm::PrintButtonClick));
  connect(CsvButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TSimulateForm::CsvButtonClick));
  connect(BackButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TSimulateForm::BuildResults() {
  const auto results =
      column::MakeRunResults(*this, 276, 656,
                             "Run sweeps the element table with the NEC-2 engine nec2c\n"
                             "(Debian package nec2c): free space, the parasitic elements\n"
                             "in their non-metal lengths.");
  ProgressBar1 = results.progress;
  StatusLabel = results.status;
  Memo1 = results.memo;
}

void TSimulateForm::SetRunning(bool running) {
  RunButton->setEnabled(!running);
  CancelButton->setEnabled(running);
  PrintButton->setEnabled(!running && result_.has_value());
  CsvButton->setEnabled(!running && result_.has_value());
  MeasureButton->setEnabled(!running && result_.has_value());
  S1pButton->setEnabled(!running && result_.has_value());
  ToleranceButton->setEnabled(!running);
  Edit1->setEnabled(!running);
  Edit2->setEnabled(!running);
  Edit3->setEnabled(!running);
  ComboBox1->setEnabled(!running);
  ComboBox2->setEnabled(!running);
}

void TSimulateForm::ComboBox1Change() {
  Edit3->setText(ComboBox1->currentIndex() == 1 ? "200" : "50");
}

// Before a sweep the plots show the design frequency and the SWR reference of the entries.
void TSimulateForm::ShowPlannedSweep() {
  if (result_) return;
  long double reference = 0;
  if (!bs::TryStrToFloat(FromQ(Edit3->text()), reference)) return;
  Charts->Clear(bs::YagiVar::Global().DesignFreq, static_cast<double>(reference));
}

void TSimulateForm::ContentsHTML1Click() {
  TYagibaseform::ContentsHTML1Click();
  ShowManualTopic("\\Zuzo.chm", 150);
}

void TSimulateForm::RunButtonClick() {
  if (Running()) return;
  bs::exporting::NecOptions options;
  options.folded = ComboBox1->currentIndex() == 1;
  const auto& metal = bs::exporting::kConductors[ComboBox2->currentIndex()];
  options.material = metal.material;
  options.spanPercent = static_cast<double>(StrToFloat(FromQ(Edit1->text())));
  options.steps = StrToInt(FromQ(Edit2->text()));
  bs::simulate::SweepRequest request =
      bs::exporting::NecSweepRequest(bs::YagiVar::Global(), options);
  request.referenceOhm = static_cast<double>(StrToFloat(FromQ(Edit3->text())));
  bs::simulate::CheckSweepRequest(request);
  running_ = {request.designMhz, bs::YagiVar::Global().NumDirectors, options.folded, metal.name};
  if (bs::simulate::FindProgram(request.engine).empty())
    throw bs::simulate::EngineMissingError(bs::simulate::kEngineMissing);
  run_->Start([request](const auto& progress, const auto& cancelled) {
    return bs::simulate::RunSweep(request, progress, cancelled);
  });
}

void TSimulateForm::Show(SweepResult&& result) {
  result_ = std::move(result);
  simulated_ = running_;
  // A measurement loaded before lies beside the new sweep, or goes when none of it is inside.
  comparison_.reset();
  std::string refused;
  if (measurement_) {
    try {
      comparison_ = bs::simulate::CompareWithSweep(AtTheFeedPoint(), *result_);
    } catch (const bs::Error& e) {
      measurement_.reset();
      refused = e.what();
    }
  }
  ShowResult();
  if (!refused.empty()) bs::TheDialogs().ShowMessage(refused);
}

void TSimulateForm::CancelButtonClick() {
  run_->Cancel();
}

void TSimulateForm::FormClose() {
  if (run_) run_->Stop();
}

void TSimulateForm::PrintButtonClick() {
  if (!result_) return;
  const std::string date = FromQ(QDate::currentDate().toString(Qt::ISODate));
  column::PrintResults(
      {.title = "Beamsmith simulation",
       .text = bs::simulate::PrintHeading(simulated_, date) + "\n" +
               bs::simulate::DesignFiguresText(*result_, estimate_) + "\n",
       .fontSize = 10,
       .linesPerWidth = 55,
       .plotsSize = QSizeF(865, 835),
       .render = [this](QPainter& painter, const QRectF& area) { Charts->Render(painter, area); },
       .plotsShare = 1});
}

void TSimulateForm::CsvButtonClick() {
  if (!result_) return;
  const auto path =
      bs::TheDialogs().SaveFile(bs::exporting::DialogOptions(bs::exporting::kSweepCsv));
  if (!path) return;
  WriteTextFile(*path, bs::simulate::SweepCsv(*result_, "\r\n"));
  StatusLabel->setText("Saved " + ToQ(*path));
}

void TSimulateForm::ShowResult() {
  Charts->Show(*result_);
  std::string minima;
  if (comparison_) {
    Charts->ShowMeasured(bs::simulate::MeasuredAgainst(AtTheFeedPoint(), result_->referenceOhm));
    minima = bs::simulate::MinimaText(*comparison_) + "\n";
  }
  Memo1->setPlainText(ToQ(bs::simulate::DesignFiguresText(*result_, estimate_) + "\n" + minima +
                          bs::simulate::SweepRowsText(*result_)));
}

void TSimulateForm::MeasureButtonClick() {
  if (!result_) return;
  const auto path =
      bs::TheDialogs().OpenFile(bs::exporting::DialogOptions(bs::exporting::kS1pLoad));
  if (!path) return;
  bs::simulate::OnePortData measurement = bs::simulate::ReadTouchstone(*path);
  comparison_ = bs::simulate::CompareWithSweep(
      bs::simulate::AtTheFeedPoint(measurement, BalunRatio()), *result_);
  measurement_ = std::move(measurement);
  ShowResult();
  StatusLabel->setText("Measured " + ToQ(*path));
}

double TSimulateForm::BalunRatio() const {
  return CheckBox1->isChecked() ? 4 : 1;
}

bs::simulate::OnePortData TSimulateForm::AtTheFeedPoint() const {
  return bs::simulate::AtTheFeedPoint(*measurement_, BalunRatio());
}

// A measurement shown is taken anew to the feed point, through the balun or without it.
void TSimulateForm::CheckBox1Click() {
  if (!measurement_ || !result_) return;
  comparison_ = bs::simulate::CompareWithSweep(AtTheFeedPoint(), *result_);
  ShowResult();
}

void TSimulateForm::S1pButtonClick() {
  if (!result_) return;
  const auto path =
      bs::TheDialogs().SaveFile(bs::exporting::DialogOptions(bs::exporting::kS1pSave));
  if (!path) return;
  bs::simulate::WriteTouchstone(*path, *result_);
  StatusLabel->setText("Saved " + ToQ(*path));
}

void TSimulateForm::ToleranceButtonClick() {
  if (Running()) return;
  bs::exporting::NecOptions options;
  options.folded = ComboBox1->currentIndex() == 1;
  options.material = bs::exporting::kConductors[ComboBox2->currentIndex()].material;
  const double reference = static_cast<double>(StrToFloat(FromQ(Edit3->text())));
  TToleranceForm tolerance(this, options, reference);
  ExecScreen(tolerance);
}

}  // namespace bs::gui
