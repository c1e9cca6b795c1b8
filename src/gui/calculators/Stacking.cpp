#include "gui/calculators/Stacking.h"

#include <QImageReader>
#include <cmath>

#include "core/calculators/CalculatorBoxes.h"
#include "core/calculators/Stacking.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"
#include "core/platform/ProgramFiles.h"
#include "core/simulate/Stack.h"
#include "core/state/SaveInfo.h"
#include "core/state/YagiVar.h"
#include "gui/calculators/StackingPictures.h"
#include "gui/platform/ErrorGuard.h"
#include "gui/platform/Text.h"
#include "gui/simulate/StackSim.h"

namespace bs::gui {

namespace calc = bs::calculators;

namespace {

constexpr int kManualTopic = 60;
const QColor kAqua(0, 255, 255);

// Loads a shipped picture; a missing or unreadable file raises the platform's file error.
QImage LoadPicture(const std::string& name) {
  const QString path = ToQ(bs::ShippedFile(name));
  QImageReader reader(path);
  QImage image = reader.read();
  if (image.isNull())
    throw bs::Error(FromQ("Cannot open file \"" + path + "\". " + reader.errorString()));
  return image;
}

}  // namespace

TYagibaseform4::TYagibaseform4(QWidget* owner) : TYagibaseform(owner) {
  setObjectName("Yagibaseform4");
  setWindowTitle("Stacking");
  HideItem(File1->menuAction());
  HideItem(Task->menuAction());
  HideItem(Stacking_calc);

  Label3 = MakeLabel(Client(), "Label3", "Stacking distance and gain calculations for 2 yagis",
                     {0, 40, 1245, 48}, ComicSans(30), Qt::white, Qt::AlignCenter);

  Panel2 = SunkenPanel(Client(), "Panel2", {200, 110, 845, 170}, Olive());
  const bs::BoxRow& freq = RowOf(calc::StackingBoxes(), calc::kStackFreqBox);
  Label4 = MakeLabel(Panel2, freq, {30, 28, 290, 32}, Arial(18), Qt::white);
  Edit1 = MakeEdit(Panel2, freq, {330, 28, 140, 32}, Arial(16));
  // The beamwidth's label names the plane chosen (ClearBoxV).
  const bs::BoxRow& beamwidth = RowOf(calc::StackingBoxes(), calc::kStackBeamwidthBox);
  Label5 = MakeLabel(Panel2, beamwidth, {30, 98, 290, 32}, Arial(18), Qt::white);
  Edit2 = MakeEdit(Panel2, beamwidth, {330, 98, 140, 32}, Arial(16));
  RadioGroup1 = MakeRadioGroup(Panel2, RowOf(calc::StackingChoices(), calc::kStackPlaneGroup),
                               {540, 16, 270, 130}, Arial(16), Qt::white);
  RadioGroup1->SetItemIndex(0);

  Button1 = MakeButton(Client(), "Button1", "Calculate", {60, 316, 200, 54}, Arial(16, true));
  Label7 =
      MakeLabel(Client(), "Label7", "Stacking distance", {60, 390, 560, 30}, Arial(18), Qt::white);
  Memo1 = MakeMemo(Client(), "Memo1", {60, 424, 580, 240}, Arial(19));

  Label6 = MakeLabel(Client(), "Label6", "", {690, 300, 470, 30}, Arial(18), Qt::white);
  Panel1 = SunkenPanel(Client(), "Panel1", {690, 334, 470, 470}, kAqua);
  Image1 = MakePictureBox(Panel1, "Image1", {6, 6, 458, 458});
  Image1->SetImage(BothStackingPicture().Render(QSize(800, 336)));

  Button3 = MakeButton(Client(), "Button3", "Simulate stack", {290, 316, 230, 54}, Arial(16, true));
  Button2 = MakeButton(Client(), "Button2", "Back", {60, 750, 150, 54}, Arial(16, true));

  connect(RadioGroup1, &RadioGroup::Clicked, this, GuardedSlot(this, &TYagibaseform4::ClearBoxV));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, &TYagibaseform4::FindBeamGain));
  connect(Button3, &QPushButton::clicked, this, GuardedSlot(this, &TYagibaseform4::SimulateStack));
  connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, RadioGroup1->Button(0));
  setTabOrder(RadioGroup1->Button(0), RadioGroup1->Button(1));
  setTabOrder(RadioGroup1->Button(1), Button1);
  setTabOrder(Button1, Button3);
  setTabOrder(Button3, Memo1);
  setTabOrder(Memo1, Button2);
  FinishLayout();
  Guarded([this] { Clearmemo(); });
}

void TYagibaseform4::Clearmemo() {
  Memo1->clear();
  GetValues();
}

void TYagibaseform4::GetValues() {
  const auto& s = bs::YagiVar::Global();
  ShowKeptTexts(this, calc::StackingBoxes(), s);
  RadioGroup1->SetItemIndex(bs::SaveInfo::SavedItemIndex(s.StackPlaneText, "stacking plane"));
}

void TYagibaseform4::SaveValues() {
  auto& s = bs::YagiVar::Global();
  KeepTexts(this, calc::StackingBoxes(), s);
  s.StackPlaneText = std::to_string(RadioGroup1->ItemIndex());
}

void TYagibaseform4::Savethings() {
  SaveValues();
}

void TYagibaseform4::FormActivate() {
  Guarded([this] { ClearBoxV(); });
  Edit1->setFocus();
}

void TYagibaseform4::ClearBoxV() {
  Memo1->clear();
  const bool horizontal = RadioGroup1->ItemIndex() != 0;
  Label6->setText(horizontal ? "Horizontal stacking" : "Vertical stacking");
  Label5->setText(horizontal ? "Half power horizontal beamwidth" : "Half power vertical beamwidth");
  Image1->SetImage(LoadPicture(horizontal ? "horizontal.bmp" : "vertical.bmp"));
  // The footer in Comic Sans MS, 11 points at the design size.
  TYagibaseform::FormActivate();
}

void TYagibaseform4::FindBeamGain() {
  // The result box keeps its text when the calculation fails before the gain line.
  std::string memo = FromQ(Memo1->toPlainText());
  calculated_ = {};
  try {
    calculated_ = bs::calculators::FindBeamGain(bs::YagiVar::Global(),
                                                TypedTexts(this, calc::StackingBoxes()),
                                                RadioGroup1->ItemIndex(), memo);
  } catch (...) {
    SetMemoText(Memo1, memo);
    throw;
  }
  SetMemoText(Memo1, memo);
}

void TYagibaseform4::SimulateStack() {
  FindBeamGain();
  if (!calculated_.hasDistances) return;
  const bs::YagiVar::State design = bs::simulate::DesignOfKeptEntries(bs::YagiVar::Global());
  const double typed = bs::YagiVar::Global().DesignFreq;
  if (std::fabs(typed - design.DesignFreq) > 1e-9 * design.DesignFreq)
    bs::Refuse({&RowOf(calc::StackingBoxes(), calc::kStackFreqBox),
                "The stack is simulated with the antenna of the design screen, designed for " +
                    bs::FormatFixed(design.DesignFreq, 15, 3) +
                    " MHz: type that frequency here, or design the antenna for this one."});
  const bool vertical = RadioGroup1->ItemIndex() == static_cast<int>(calc::StackPlane::Vertical);
  const bs::simulate::StackDistances dl6wu =
      vertical ? bs::simulate::StackDistances{calculated_.otherDistance, calculated_.distance}
               : bs::simulate::StackDistances{calculated_.distance, calculated_.otherDistance};
  TStackForm stack(this, design, dl6wu,
                   vertical ? bs::simulate::StackArrangement::OneAboveOther
                            : bs::simulate::StackArrangement::SideBySide);
  ExecScreen(stack);
}

void TYagibaseform4::ContentsHTML1Click() {
  TYagibaseform::ContentsHTML1Click();
  ShowManualTopic("\\Zuzo.chm", kManualTopic);
}

}  // namespace bs::gui
