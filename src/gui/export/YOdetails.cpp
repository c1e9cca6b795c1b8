#include "gui/export/YOdetails.h"

#include <memory>

#include "core/export/Estimate.h"
#include "core/export/FileKinds.h"
#include "core/export/MaaFile.h"
#include "core/export/NecDeck.h"
#include "core/export/YOBoxes.h"
#include "core/export/YOconversion.h"
#include "core/export/YagFile.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Numbers.h"
#include "core/platform/TextFile.h"
#include "core/state/YagiVar.h"
#include "gui/app/Screens.h"
#include "gui/export/Converter.h"
#include "gui/export/ExportWidgets.h"
#include "gui/platform/ErrorGuard.h"
#include "gui/platform/Text.h"
#include "gui/simulate/Simulate.h"

namespace bs::gui {

using namespace bs::gui::exporting;
using bs::exporting::DirDistanceBox;
using bs::exporting::DirLengthBox;
using bs::exporting::kYOFreqBox;

namespace {

constexpr int kRow = 28;
constexpr int kRowStep = 38;
constexpr int kManualTopic = 90;

bs::YagiVar::State& Shared() {
  return bs::YagiVar::Global();
}

int IndexFromText(const std::string& text) {
  std::int32_t index = -1;
  return bs::TryStrToInt(text, index) ? index : -1;
}

const char* EditName(int box) {
  return RowOf(bs::exporting::YOBoxes(), box).name;
}

RadioGroup* MakeGroup(QWidget* parent, int group, const QRect& geometry) {
  return MakeRadioGroup(parent, RowOf(bs::exporting::YOChoices(), group), geometry, ControlFont(15),
                        Qt::white);
}

}  // namespace

TYagibaseform5::TYagibaseform5(QWidget* owner) : TYagibaseform(owner) {
  setObjectName("Yagibaseform5");
  setWindowTitle("Make YO file ");
  BuildHeadings();
  BuildFirstColumn();
  BuildDirectorColumns(1, 440, "Dist from Reflector");
  BuildDirectorColumns(9, 820, "Dist from reflector");
  BuildButtons();
  AdjustMenu();
  BindEvents();
  SetTabOrder();
  FinishLayout();
  InitialiseYOvar();
  RadioGroup2->setFocus();
}

void TYagibaseform5::BuildHeadings() {
  auto* heading = MakeLabel(Client(), nullptr, "All length measurements in mm",
                            QRect(0, 40, 1245, 36), ControlFont(15, true), Qt::white);
  heading->setFont(ControlFont(19, true));
  heading->setAlignment(Qt::AlignCenter);
  MakeLabel(Client(), nullptr, "Reflector/Dipole/Boom", QRect(40, 88, 360, kRow),
            ControlFont(15, true), Qt::white);
  MakeLabel(Client(), nullptr, "MMANA-GAL and YO require Non metal boom",
            QRect(440, 716, 760, kRow), ControlFont(15, true), Qt::white)
      ->setAlignment(Qt::AlignCenter);
}

void TYagibaseform5::BuildFirstColumn() {
  RadioGroup2 = MakeGroup(Client(), bs::exporting::kYOBoomMountGroup, QRect(40, 122, 360, 112));
  RadioGroup2->setToolTip("Reflector/Director to boom interface");
  // The rows above the directors, in their Tab order: six under the mounting group, then the
  // frequency under the estimate's group.
  int top = 246;
  for (const bs::BoxRow& row : bs::exporting::YOBoxes()) {
    if (row.box == bs::exporting::kYOFreqBox) break;
    MakeLabel(Client(), nullptr, row.label, QRect(40, top, 220, kRow), ControlFont(15), Qt::white);
    Edit[row.box] = MakeEdit(Client(), row.name, QRect(270, top, 110, kRow), ControlFont(15));
    top += kRowStep;
  }
  RadioGroup1 = MakeGroup(Client(), bs::exporting::kYOFreqFromGroup, QRect(40, 488, 360, 150));
  const bs::BoxRow& freq = RowOf(bs::exporting::YOBoxes(), bs::exporting::kYOFreqBox);
  MakeLabel(Client(), nullptr, freq.label, QRect(40, 654, 200, kRow), ControlFont(15), Qt::white);
  Edit[kYOFreqBox] = MakeEdit(Client(), freq.name, QRect(250, 654, 130, kRow), ControlFont(15));
  Edit[kYOFreqBox]->setReadOnly(true);
  // A read-only frequency is shown greyed: it is the estimate's, not the user's.
  Edit[kYOFreqBox]->setStyleSheet("QLineEdit:read-only { background: #d4d0c8; }");
}

void TYagibaseform5::BuildDirectorColumns(int first, int left, const char* distanceCaption) {
  MakeLabel(Client(), nullptr, "Directors", QRect(left, 88, 340, kRow), ControlFont(15, true),
            Qt::white);
  MakeLabel(Client(), nullptr, "Length", QRect(left + 80, 122, 110, kRow), ControlFont(15),
            Qt::white);
  MakeLabel(Client(), nullptr, distanceCaption, QRect(left + 200, 122, 160, kRow), ControlFont(15),
            Qt::white);
  for (int k = first; k < first + 8; ++k) {
    const int top = 158 + (k - first) * 66;
    MakeLabel(Client(), nullptr, "Dir " + QString::number(k), QRect(left, top, 74, kRow),
              ControlFont(15), Qt::white);
    Edit[DirLengthBox(k)] = MakeEdit(Client(), EditName(DirLengthBox(k)),
                                     QRect(left + 80, top, 110, kRow), ControlFont(15));
    Edit[DirDistanceBox(k)] = MakeEdit(Client(), EditName(DirDistanceBox(k)),
                                       QRect(left + 200, top, 110, kRow), ControlFont(15));
  }
}

void TYagibaseform5::BuildButtons() {
  Panel1 = SunkenPanel(Client(), "Panel1", QRect(440, 756, 360, 90), ButtonFace());
  PButton4 = MakeButton(Panel1, "PButton4", "Make Mmana", QRect(24, 22, 150, 46), ControlFont(16));
  PButton1 = MakeButton(Panel1, "PButton1", "Make YO", QRect(186, 22, 150, 46), ControlFont(16));
  Panel2 = SunkenPanel(Client(), "Panel2", QRect(820, 756, 360, 90), ButtonFace());
  PButton3 = MakeButton(Panel2, "PButton3", "Convert", QRect(24, 22, 150, 46), ControlFont(16));
  PButton2 = MakeButton(Panel2, "PButton2", "Back", QRect(186, 22, 150, 46), ControlFont(16));
  Panel3 = SunkenPanel(Client(), "Panel3", QRect(40, 756, 360, 90), ButtonFace());
  PButton5 = MakeButton(Panel3, "PButton5", "Save .nec", QRect(24, 22, 150, 46), ControlFont(16));
  PButton6 = MakeButton(Panel3, "PButton6", "Simulate", QRect(186, 22, 150, 46), ControlFont(16));
}

void TYagibaseform5::AdjustMenu() {
  HideItem(Save1);
  HideItem(SaveAs1);
  LoadYagfile1 = new QAction("&Load Yag file", this);
  File1->insertAction(N1, LoadYagfile1);
  HideItem(Task->menuAction());
  HideItem(YO_calc);
}

void TYagibaseform5::BindEvents() {
  connect(LoadYagfile1, &QAction::triggered, this, GuardedSlot(this, &TYagibaseform5::LoadYag));
  connect(PButton1, &QPushButton::clicked, this, GuardedSlot(this, &TYagibaseform5::GenerateYO));
  connect(PButton2, &QPushButton::clicked, this, &QDialog::accept);
  connect(PButton3, &QPushButton::clicked, this, GuardedSlot(this, &TYagibaseform5::ConvertScreen));
  connect(PButton4, &QPushButton::clicked, this, GuardedSlot(this, &TYagibaseform5::PButton4Click));
  connect(PButton5, &QPushButton::clicked, this, GuardedSlot(this, &TYagibaseform5::SaveNec));
  connect(PButton6, &QPushButton::clicked, this, GuardedSlot(this, &TYagibaseform5::ShowSimulate));
  // Only the user's choice runs the estimate; SetBoxesFromValues selects items silently.
  connect(RadioGroup1, &RadioGroup::Clicked, this,
          GuardedSlot(this, &TYagibaseform5::CalcFfromRef));
  connect(RadioGroup2, &RadioGroup::Clicked, this,
          GuardedSlot(this, &TYagibaseform5::CalcFfromRef));
}

void TYagibaseform5::SetTabOrder() {
  std::vector<QWidget*> order = {RadioGroup2};
  for (const bs::BoxRow& row : bs::exporting::YOBoxes()) {
    if (row.box == bs::exporting::kYOFreqBox) order.push_back(RadioGroup1);
    order.push_back(Edit[row.box]);
  }
  order.push_back(PButton4);
  order.push_back(PButton1);
  order.push_back(PButton3);
  order.push_back(PButton2);
  order.push_back(PButton5);
  order.push_back(PButton6);
  for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void TYagibaseform5::InitialiseYOvar() {
  SetBoxesFromValues();
}

void TYagibaseform5::ExitYOvar() {
  auto& s = Shared();
  KeepTexts(this, bs::exporting::YOBoxes(), s);
  s.YOFreqFromText = std::to_string(RadioGroup1->ItemIndex());
  s.YOBoomMountText = std::to_string(RadioGroup2->ItemIndex());
}

void TYagibaseform5::SetBoxesFromValues() {
  const auto& s = Shared();
  ShowKeptTexts(this, bs::exporting::YOBoxes(), s);
  RadioGroup1->SetItemIndex(IndexFromText(s.YOFreqFromText));
  RadioGroup2->SetItemIndex(IndexFromText(s.YOBoomMountText));
  // The frequency is typed only while "Use frequency estimate" is selected.
  Edit[kYOFreqBox]->setReadOnly(RadioGroup1->ItemIndex() != bs::exporting::kUseFrequencyEstimate);
}

void TYagibaseform5::FormClose() {
  ExitYOvar();
}

void TYagibaseform5::FormActivate() {
  TYagibaseform::FormActivate();
  // 10 points at the design size
  Label2->setFont(ComicSans(ResizeKit1->ScaledPixels(10 * 96 / 72.0)));
  Label2->setStyleSheet("color: white;");
}

void TYagibaseform5::GenerateYO() {
  ExitYOvar();
  const auto path = AskForYagFile(bs::exporting::kYagFromYOScreen);
  if (!path) return;
  GenerateYOfile(*path);
  bs::TheDialogs().ShowMessage(*path + bs::exporting::kYagCreated);
}

void TYagibaseform5::GenerateYOfile(const std::string& fileName) {
  ExitYOvar();
  bs::exporting::GenerateYOfile(Shared(), fileName);
  bs::TheDialogs().Beep();
}

void TYagibaseform5::LoadYag() {
  auto& dialogs = bs::TheDialogs();
  const auto path = dialogs.OpenFile(bs::exporting::DialogOptions(bs::exporting::kYagToLoad));
  if (!path) {
    SetBoxesFromValues();
    return;
  }
  const auto dimensions = bs::exporting::ReadYagFile(Shared(), *path);
  if (!dimensions) {
    dialogs.Beep();
    dialogs.ShowMessage(bs::exporting::NoYagFileMessage(*path));
    return;
  }
  dialogs.ShowMessage(bs::exporting::YagLoadedMessage(*path));
  // Make YO writes what the screen shows: the user hears first what it leaves out.
  if (const auto held = bs::exporting::DirectorsLeftOut(*dimensions))
    dialogs.ShowMessage(bs::exporting::DirectorsLeftOutMessage(*held));
  SetBoxesFromValues();
}

void TYagibaseform5::Refuse(const bs::Refusal& refusal) {
  bs::TheDialogs().ShowMessage(refusal.message);
  if (!refusal.row) return;
  // The refused text is selected: typing replaces it.
  Edit[refusal.row->box]->setFocus();
  Edit[refusal.row->box]->selectAll();
}

void TYagibaseform5::ConvertScreen() {
  ExitYOvar();
  if (const bs::Refusal refusal = bs::YOconversion::CheckConversionTexts(Shared())) {
    Refuse(refusal);
    return;
  }
  {
    TConvertYagi dialog(this);
    dialog.exec();
  }
  SetBoxesFromValues();
}

void TYagibaseform5::CalcFfromRef() {
  ExitYOvar();
  auto& s = Shared();
  if (const bs::Refusal refusal = bs::exporting::CheckEstimateTexts(s)) {
    // The frequency box stays as it was until a choice passes its checks.
    const bool readOnly = Edit[kYOFreqBox]->isReadOnly();
    Refuse(refusal);
    SetBoxesFromValues();
    Edit[kYOFreqBox]->setReadOnly(readOnly);
    return;
  }
  const bool typed = RadioGroup1->ItemIndex() == bs::exporting::kUseFrequencyEstimate;
  Edit[kYOFreqBox]->setReadOnly(!typed);
  const bs::exporting::EstimateAction action = bs::exporting::RunEstimate(s).action;
  if (action == bs::exporting::EstimateAction::kNothing) return;
  if (typed) Edit[kYOFreqBox]->setFocus();
  SetBoxesFromValues();
}

bool TYagibaseform5::StoreTypedDimensions() {
  std::array<std::string, 40> boxes;
  for (int box = 1; box <= bs::YagiVar::kYOBoxes; ++box) boxes[box] = FromQ(Edit[box]->text());
  const bs::Refusal refusal = bs::exporting::StoreTypedDimensions(Shared(), boxes);
  if (!refusal) return true;
  Refuse(refusal);
  return false;
}

void TYagibaseform5::PButton4Click() {
  if (!StoreTypedDimensions()) return;
  auto& s = Shared();
  s.YOFormLeft = x();
  s.YOFormTop = y();
  ModalScreen(ScreenId::Mmana);
}

// The NEC-2 model of the typed dimensions, which are non-metal lengths.
void TYagibaseform5::SaveNec() {
  if (!StoreTypedDimensions()) return;
  const auto path =
      bs::TheDialogs().SaveFile(bs::exporting::DialogOptions(bs::exporting::kNecModel));
  if (!path) return;
  bs::exporting::WriteNecDeck(*path, Shared(), {});
  bs::TheDialogs().ShowMessage(*path + " saved");
}

void TYagibaseform5::ShowSimulate() {
  if (!StoreTypedDimensions()) return;
  TSimulateForm simulate(this, false);
  ExecScreen(simulate);
}

void TYagibaseform5::ContentsHTML1Click() {
  TYagibaseform::ContentsHTML1Click();
  ShowManualTopic("\\Help\\Zuzo.chm", kManualTopic);
}

}  // namespace bs::gui
