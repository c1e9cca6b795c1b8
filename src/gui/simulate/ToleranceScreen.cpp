#include "gui/simulate/ToleranceScreen.h"

#include <QDate>

#include "core/platform/Dialogs.h"
#include "core/platform/Numbers.h"
#include "core/simulate/CheckBoxes.h"
#include "core/simulate/SimulationError.h"
#include "core/simulate/ToleranceReport.h"
#include "core/state/YagiVar.h"
#include "gui/platform/ErrorGuard.h"
#include "gui/platform/Text.h"
#include "gui/platform/WidgetKit.h"
#include "gui/simulate/SimulationColumn.h"

namespace bs::gui {

namespace {

using bs::simulate::ToleranceResult;

// Three histograms across the top; under them the entries and the run on the left, the
// figures and the cutting table on the right.
constexpr int kChartTop = 44;
constexpr int kChartHeight = 340;
constexpr int kEntriesTop = 396;
constexpr int kRowStep = 36;
constexpr int kMemoLeft = 380;
constexpr int kManualTopic = 150;  // the simulation page, where the Tolerance screen is described

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& where) {
  return MakeButton(parent, name, text, where, Arial(15));
}

}  // namespace

TToleranceForm::TToleranceForm(QWidget* owner, const bs::exporting::NecOptions& options,
                               double referenceOhm)
    : TYagibaseform(owner), options_(options), referenceOhm_(referenceOhm) {
  setObjectName("ToleranceForm");
  setWindowTitle("Tolerance");
  HideItem(File1->menuAction());
  HideItem(Task->menuAction());
  Charts = std::make_unique<ToleranceCharts>(Client());
  column::PlacePlots(*this, {{Charts->GainHistogram, {10, kChartTop, 405, kChartHeight}},
                             {Charts->FrontToBackHistogram, {420, kChartTop, 405, kChartHeight}},
                             {Charts->SwrHistogram, {830, kChartTop, 405, kChartHeight}}});
  BuildEntries();
  BuildButtons();
  run_ = std::make_unique<ScreenRun<ToleranceResult>>(
      this, ScreenRun<ToleranceResult>::Widgets{RunButton, CancelButton, ProgressBar1, StatusLabel},
      [this](bool running) { SetRunning(running); },
      [this](ToleranceResult&& result) { Show(std::move(result)); });
  SetRunning(false);
  FinishLayout();
  QWidget* order[] = {Edit1,     Edit2,        Edit3, Edit4,       Edit5,     Edit6,
                      RunButton, CancelButton, Memo1, PrintButton, BackButton};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  RunButton->setFocus();
}

TToleranceForm::~TToleranceForm() {
  if (run_) run_->Stop();
}

void TToleranceForm::BuildEntries() {
  QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
  int top = kEntriesTop;
  for (std::size_t i = 0; i < std::size(edits); ++i, top += kRowStep) {
    const BoxRow& row = bs::simulate::ToleranceBoxes()[i];
    MakeLabel(Client(), row, {10, top + 2, 240, 24}, Arial(15), Qt::white);
    *edits[i] = MakeEdit(Client(), row, {255, top, 110, 28}, Arial(15));
  }
  Edit2->setPlaceholderText(
      ToQ(FormatFixed(bs::simulate::ReportLengthTolerance(bs::YagiVar::Global()), 15, 2)));
  Edit2->setToolTip("Empty: the report's tolerance");
  Edit5->setToolTip("Empty: none");
  Edit6->setToolTip("Empty: none");
  ProgressBar1 = new QProgressBar(Client());
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(10, top + 52, 355, 24);
  ResizeKit1->Register(ProgressBar1);
  StatusLabel = WhiteLabel(Client(), "StatusLabel", "", {10, top + 80, 355, 24}, Arial(15));
  Memo1 = MakeMemo(Client(), "Memo1", {kMemoLeft, kEntriesTop, 855, 430}, Monospaced(12));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setPlainText(
      "Run simulates the builds with nec2c: each element's length off by a random error "
      "within the length tolerance (empty: the report's), each boom position within the "
      "position tolerance, at the design frequency and at the band edges given.\n"
      "The same seed gives the same builds.");
}

void TToleranceForm::BuildButtons() {
  const int top = kEntriesTop + 6 * kRowStep + 6;
  RunButton = Button(Client(), "RunButton", "&Run", {10, top, 175, 36});
  CancelButton = Button(Client(), "CancelButton", "&Cancel run", {190, top, 175, 36});
  PrintButton = Button(Client(), "PrintButton", "&Print", {10, 794, 355, 36});
  BackButton = Button(Client(), "BackButton", "Back", {10, 840, 355, 36});
  connect(PrintButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TToleranceForm::PrintButtonClick));
  connect(RunButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TToleranceForm::RunButtonClick));
  connect(CancelButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TToleranceForm::CancelButtonClick));
  connect(BackButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TToleranceForm::SetRunning(bool running) {
  RunButton->setEnabled(!running);
  CancelButton->setEnabled(running);
  PrintButton->setEnabled(!running && result_.has_value());
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) edit->setEnabled(!running);
}

void TToleranceForm::RunButtonClick() {
  if (Running()) return;
  const bs::YagiVar::State& design = bs::YagiVar::Global();
  bs::simulate::ToleranceRequest request;
  request.entries =
      bs::simulate::ReadToleranceEntries(TypedTexts(this, bs::simulate::ToleranceBoxes()), design);
  request.options = options_;
  request.referenceOhm = referenceOhm_;
  // A model the deck writer refuses is refused here, before the run.
  bs::exporting::NecSweepRequest(design, request.options);
  if (bs::simulate::FindProgram(request.engine).empty())
    throw bs::simulate::EngineMissingError(bs::simulate::kEngineMissing);
  run_->Start([request, design](const auto& progress, const auto& cancelled) {
    return bs::simulate::RunTolerance(design, request, progress, cancelled);
  });
}

void TToleranceForm::Show(ToleranceResult&& result) {
  result_ = std::move(result);
  Charts->Show(*result_);
  Memo1->setPlainText(ToQ(bs::simulate::ToleranceText(*result_)));
}

void TToleranceForm::CancelButtonClick() {
  run_->Cancel();
}

void TToleranceForm::FormClose() {
  if (run_) run_->Stop();
}

void TToleranceForm::PrintButtonClick() {
  if (!result_) return;
  column::PrintResults(
      {.title = "Beamsmith tolerance run",
       .text = "Beamsmith tolerance run of a DL6WU Zuzo, printed " +
               FromQ(QDate::currentDate().toString(Qt::ISODate)) + "\n\n" +
               bs::simulate::ToleranceText(*result_),
       .fontSize = 9,
       .linesPerWidth = 60,
       .plotsSize = QSizeF(1215, 340),
       .render = [this](QPainter& painter, const QRectF& area) { Charts->Render(painter, area); },
       .plotsShare = 1});
}

void TToleranceForm::ContentsHTML1Click() {
  TYagibaseform::ContentsHTML1Click();
  ShowManualTopic("\\Zuzo.chm", kManualTopic);
}

}  // namespace bs::gui
