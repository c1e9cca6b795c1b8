#include "gui/simulate/StackSim.h"

#include <QDate>

#include "core/export/NecDeck.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Numbers.h"
#include "core/simulate/SimulationError.h"
#include "core/simulate/StackReport.h"
#include "gui/platform/ErrorGuard.h"
#include "gui/platform/Text.h"
#include "gui/simulate/SimulationColumn.h"

namespace bs::gui {

namespace {

using bs::simulate::StackResult;

// The plots on the left, the distance plot across the top and the two cuts under it; right of
// them a column of entries, results and buttons.
constexpr int kPlotsWidth = 805;
constexpr int kPlotHeight = 415;
constexpr int kColumn = column::kLeft;
constexpr int kColumnWidth = column::kWidth;
constexpr int kManualTopic = 60;  // the stacking page, where the stack screen is described
using column::Caption;

QString Millimetres(double mm) {
  return ToQ(bs::FormatFixed(mm, 15, 0));
}

}  // namespace

TStackForm::TStackForm(QWidget* owner, const bs::YagiVar::State& design,
                       const bs::simulate::StackDistances& dl6wu,
                       bs::simulate::StackArrangement arrangement)
    : TYagibaseform(owner), design_(design), dl6wu_(dl6wu) {
  setObjectName("StackForm");
  setWindowTitle("Simulate stack");
  HideItem(File1->menuAction());
  HideItem(Task->menuAction());
  Charts = std::make_unique<StackCharts>(Client());
  column::PlacePlots(
      *this, {{Charts->DistanceChart, {10, 44, kPlotsWidth, kPlotHeight}},
              {Charts->EPlaneChart, {10, 49 + kPlotHeight, kPlotsWidth / 2 - 2, kPlotHeight}},
              {Charts->HPlaneChart,
               {14 + kPlotsWidth / 2, 49 + kPlotHeight, kPlotsWidth / 2 - 4, kPlotHeight}}});
  BuildEntries();
  BuildButtons();
  BuildResults();
  run_ = std::make_unique<ScreenRun<StackResult>>(
      this, ScreenRun<StackResult>::Widgets{RunButton, CancelButton, ProgressBar1, StatusLabel},
      [this](bool running) { SetRunning(running); },
      [this](StackResult&& result) { Show(std::move(result)); });
  ComboBox1->setCurrentIndex(static_cast<int>(arrangement));
  ComboBox1Change();
  Charts->Clear();
  SetRunning(false);
  FinishLayout();
  QWidget* order[] = {ComboBox1, Edit1,        Edit2, ComboBox2,   ComboBox3, CheckBox1,
                      RunButton, CancelButton, Memo1, PrintButton, BackButton};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  ComboBox1->setFocus();
}

TStackForm::~TStackForm() {
  if (run_) run_->Stop();
}

void TStackForm::BuildEntries() {
  const auto combo = [this](const char* name, const QStringList& items, int top) {
    return MakeComboBox(Client(), name, items, {kColumn + kColumnWidth - 290, top, 290, 28},
                        Arial(15));
  };
  Caption(Client(), nullptr, "Antennas", {kColumn, 48, 110, 24});
  QStringList arrangements;
  for (const auto& info : bs::simulate::kArrangements) arrangements << info.name;
  ComboBox1 = combo("ComboBox1", arrangements, 46);
  const auto& boxes = bs::simulate::StackBoxes();
  const auto distance = [this](const bs::BoxRow& row, QLabel*& label, int top) {
    label = MakeLabel(Client(), row, {kColumn, top + 2, 250, 24}, Arial(15), Qt::white);
    return MakeEdit(Client(), row, {kColumn + kColumnWidth - 120, top, 120, 28}, Arial(15));
  };
  Edit1 = distance(RowOf(boxes, bs::simulate::kStackHorizontalBox), Label1, 82);
  Edit2 = distance(RowOf(boxes, bs::simulate::kStackVerticalBox), Label2, 118);
  Edit1->setText(Millimetres(dl6wu_.horizontalMm));
  Edit2->setText(Millimetres(dl6wu_.verticalMm));
  Caption(Client(), nullptr, "Driven element", {kColumn, 156, 110, 24});
  ComboBox2 = combo("ComboBox2", {"Single dipole", "Folded dipole"}, 154);
  Caption(Client(), nullptr, "Element metal", {kColumn, 192, 110, 24});
  QStringList metals;
  for (const auto& c : bs::exporting::kConductors) metals << c.name;
  ComboBox3 = combo("ComboBox3", metals, 190);
  CheckBox1 = MakeCheckBox(Client(), "CheckBox1", "Distance sweep, 0.5 to 1.5 x DL6WU",
                           {kColumn, 226, kColumnWidth, 28}, Arial(15));
  CheckBox1->setChecked(true);
  ResizeKit1->Register(CheckBox1);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this,
          GuardedSlot(this, &TStackForm::ComboBox1Change));
}

void TStackForm::BuildButtons() {
  const auto button = [this](const char* name, const QString& text, const QRect& where) {
    return column::Button(Client(), name, text, where);
  };
  RunButton = button("RunButton", "&Run", {kColumn, 264, 170, 36});
  CancelButton =
      button("CancelButton", "&Cancel run", {kColumn + kColumnWidth - 170, 264, 170, 36});
  PrintButton = button("PrintButton", "&Print", {kColumn, 790, 170, 36});
  BackButton = button("BackButton", "Back", {kColumn, 836, kColumnWidth, 36});
  connect(RunButton, &QPushButton::clicked, this, GuardedSlot(this, &TStackForm::RunButtonClick));
  connect(CancelButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TStackForm::CancelButtonClick));
  connect(PrintButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TStackForm::PrintButtonClick));
  connect(BackButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TStackForm::BuildResults() {
  const auto results = column::MakeRunResults(
      *this, 310, 780,
      ToQ("Run simulates the stack of the design at " + bs::FormatFixed(design_.DesignFreq, 15, 3) +
          " MHz with nec2c (Debian package nec2c), fed in phase, and the one antenna beside it.\n"
          "DL6WU distance " +
          bs::simulate::DistancesText(bs::simulate::StackArrangement::Square, dl6wu_) + "."));
  ProgressBar1 = results.progress;
  StatusLabel = results.status;
  Memo1 = results.memo;
}

void TStackForm::ComboBox1Change() {
  const auto& info = bs::simulate::kArrangements[ComboBox1->currentIndex()];
  Edit1->setEnabled(info.horizontal);
  Edit2->setEnabled(info.vertical);
}

void TStackForm::SetRunning(bool running) {
  RunButton->setEnabled(!running);
  CancelButton->setEnabled(running);
  PrintButton->setEnabled(!running && result_.has_value());
  for (QWidget* entry : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, ComboBox3, CheckBox1})
    entry->setEnabled(!running);
  if (running) {
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
  } else {
    ComboBox1Change();
  }
}

bs::simulate::StackRequest TStackForm::Request() const {
  bs::simulate::StackRequest request;
  request.arrangement = bs::simulate::kArrangements[ComboBox1->currentIndex()].arrangement;
  request.model.folded = ComboBox2->currentIndex() == 1;
  request.model.material = bs::exporting::kConductors[ComboBox3->currentIndex()].material;
  request.dl6wu = dl6wu_;
  request.chosen = bs::simulate::ReadStackDistances(TypedTexts(this, bs::simulate::StackBoxes()),
                                                    request.arrangement);
  // A square typed in one plane only keeps the other at its DL6WU distance.
  request.distanceSweep = CheckBox1->isChecked();
  return request;
}

void TStackForm::RunButtonClick() {
  if (Running()) return;
  const bs::simulate::StackRequest request = Request();
  bs::simulate::CheckStackRequest(design_, request);
  if (bs::simulate::FindProgram(request.engine).empty())
    throw bs::simulate::EngineMissingError(bs::simulate::kEngineMissing);
  run_->Start([this, request](const auto& progress, const auto& cancelled) {
    return bs::simulate::RunStack(design_, request, progress, cancelled);
  });
}

void TStackForm::Show(StackResult&& result) {
  result_ = std::move(result);
  Charts->Show(*result_);
  Memo1->setPlainText(ToQ(bs::simulate::StackTableText(*result_)));
  if (!result_->chosen.ok)
    bs::TheDialogs().ShowMessage("nec2c gave no result for the stack at the distances typed: " +
                                 result_->chosen.failure);
}

void TStackForm::CancelButtonClick() {
  run_->Cancel();
}

void TStackForm::FormClose() {
  if (run_) run_->Stop();
}

void TStackForm::PrintButtonClick() {
  if (!result_) return;
  column::PrintResults(
      {.title = "Beamsmith stack simulation",
       .text = "Beamsmith simulation of a stack of DL6WU Zuzos, printed " +
               FromQ(QDate::currentDate().toString(Qt::ISODate)) + "\n\n" +
               bs::simulate::StackTableText(*result_),
       .fontSize = 9,
       .linesPerWidth = 60,
       .plotsSize = QSizeF(805, 835),
       .render = [this](QPainter& painter, const QRectF& area) { Charts->Render(painter, area); },
       .plotsShare = 0.75});
}

void TStackForm::ContentsHTML1Click() {
  TYagibaseform::ContentsHTML1Click();
  ShowManualTopic("\\Zuzo.chm", kManualTopic);
}

}  // namespace bs::gui
