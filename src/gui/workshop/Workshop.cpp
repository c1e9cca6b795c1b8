#include "gui/workshop/Workshop.h"

#include "core/export/FileKinds.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Errors.h"
#include "core/platform/Printer.h"
#include "core/state/YagiVar.h"
#include "gui/platform/ErrorGuard.h"
#include "gui/platform/Text.h"
#include "sheet/SheetPainter.h"

namespace bs::gui {

namespace {

using namespace bs::workshop;

// The entries and buttons in a column at the left, the page at the right.
constexpr int kColumn = 24;
constexpr int kColumnWidth = 460;
constexpr int kBoxLeft = 300;
constexpr int kBoxWidth = 140;
constexpr QRect kPreview{520, 44, 700, 796};

QLabel* Caption(QWidget* parent, const BoxRow& row, int top, int width) {
  return MakeLabel(parent, row, {16, top, width, 30}, Arial(17), Qt::white);
}

QString PaperName(Paper paper) {
  return ToQ(RowOf(WorkshopChoices(), kPaperGroup).items.at(static_cast<int>(paper)));
}

}  // namespace

TWorkshopForm::TWorkshopForm(QWidget* owner) : TYagibaseform(owner) {
  setObjectName("WorkshopForm");
  setWindowTitle("Workshop");
  HideItem(File1->menuAction());
  HideItem(Task->menuAction());
  Label3 = WhiteLabel(Client(), "Label3", "From design to metal", {kColumn, 44, kColumnWidth, 40},
                      ComicSans(24));
  BuildEntries();
  BuildButtons();
  BuildPreview();
  FinishLayout();
  QWidget* order[] = {Edit1,       Edit2,     Edit3,      Edit4,          RadioGroup1, RadioGroup2,
                      PrintButton, PdfButton, BackButton, PreviousButton, NextButton};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  Guarded([this] { ShowPages(); });
  Edit1->setFocus();
}

void TWorkshopForm::BuildEntries() {
  Panel1 = SunkenPanel(Client(), "Panel1", {kColumn, 92, kColumnWidth, 250}, Olive());
  Caption(Panel1, WorkshopRow(kStockBox), 12, 420);
  Edit1 = MakeEdit(Panel1, WorkshopRow(kStockBox), {16, 44, 424, 32}, Arial(17));
  MakeLabel(Panel1, "Label8", "Several lengths: 1000; 2000:8.50", {16, 78, 424, 24}, Arial(14),
            Qt::white);
  QLineEdit** boxes[] = {&Edit2, &Edit3, &Edit4};
  const WorkshopBox rows[] = {kKerfBox, kAllowanceBox, kClearanceBox};
  for (int i = 0; i < 3; ++i) {
    const int top = 116 + 42 * i;
    Caption(Panel1, WorkshopRow(rows[i]), top, kBoxLeft - 24);
    *boxes[i] = MakeEdit(Panel1, WorkshopRow(rows[i]), {kBoxLeft, top, kBoxWidth, 32}, Arial(17));
  }
  const WorkshopPicks picks = StartPicks();
  RadioGroup1 = MakeRadioGroup(Client(), RowOf(WorkshopChoices(), kDrivenGroup),
                               {kColumn, 354, 220, 96}, Arial(16), Qt::white);
  RadioGroup2 = MakeRadioGroup(Client(), RowOf(WorkshopChoices(), kPaperGroup),
                               {kColumn + kColumnWidth - 220, 354, 220, 96}, Arial(16), Qt::white);
  RadioGroup1->SetItemIndex(picks.driven);
  RadioGroup2->SetItemIndex(picks.paper);
  for (QLineEdit* box : {Edit1, Edit2, Edit3, Edit4})
    connect(box, &QLineEdit::editingFinished, this, GuardedSlot(this, &TWorkshopForm::ShowPages));
  for (RadioGroup* group : {RadioGroup1, RadioGroup2})
    connect(group, &RadioGroup::Clicked, this, GuardedSlot(this, &TWorkshopForm::ShowPages));
  StatusLabel = WhiteLabel(Client(), "StatusLabel", "", {kColumn, 462, kColumnWidth, 170},
                           Arial(15), Qt::AlignLeft | Qt::AlignTop);
  StatusLabel->setWordWrap(true);
}

void TWorkshopForm::BuildButtons() {
  Panel2 =
      SunkenPanel(Client(), "Panel2", {kColumn + 40, 646, kColumnWidth - 80, 194}, ButtonFace());
  const auto button = [this](const char* name, const char* text, int top) {
    return MakeButton(Panel2, name, text, {30, top, kColumnWidth - 140, 44}, Arial(16));
  };
  PrintButton = button("PrintButton", "&Print", 16);
  PdfButton = button("PdfButton", "&Save PDF", 74);
  BackButton = button("BackButton", "Back", 132);
  connect(PrintButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TWorkshopForm::PrintButtonClick));
  connect(PdfButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TWorkshopForm::PdfButtonClick));
  connect(BackButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TWorkshopForm::BuildPreview() {
  Preview = new SheetPreview(Client());
  Preview->setObjectName("Preview");
  Preview->setGeometry(kPreview);
  ResizeKit1->Register(Preview);
  const int top = kPreview.bottom() + 12;
  PreviousButton = MakeButton(Client(), "PreviousButton", "< Pre&vious",
                              {kPreview.left(), top, 150, 40}, Arial(16));
  NextButton = MakeButton(Client(), "NextButton", "&Next >",
                          {kPreview.right() + 1 - 150, top, 150, 40}, Arial(16));
  PageLabel = WhiteLabel(Client(), "PageLabel", "", {kPreview.left() + 160, top, 380, 40},
                         Arial(17), Qt::AlignCenter);
  connect(PreviousButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TWorkshopForm::PreviousButtonClick));
  connect(NextButton, &QPushButton::clicked, this,
          GuardedSlot(this, &TWorkshopForm::NextButtonClick));
}

BuildersSheet TWorkshopForm::Sheet() const {
  const WorkshopPicks picks{std::max(0, RadioGroup1->ItemIndex()),
                            std::max(0, RadioGroup2->ItemIndex())};
  const WorkshopEntries entries = ReadWorkshopEntries(TypedTexts(this, WorkshopBoxes()), picks);
  return MakeBuildersSheet(bs::YagiVar::Global(), entries);
}

void TWorkshopForm::ShowPages() {
  try {
    const BuildersSheet sheet = Sheet();
    Preview->ShowSheet(sheet);
    QString status =
        QString("%1 pages on %2").arg(Preview->PageCount()).arg(PaperName(sheet.paper));
    for (const RodPlanText& plan : sheet.rodPlans)
      status += "\n\n" + ToQ(plan.heading) + "\n" + ToQ(plan.summary);
    StatusLabel->setText(status);
  } catch (const bs::Error& e) {
    Preview->ShowText(ToQ(bs::VisibleText(e.what())));
    StatusLabel->setText("No sheet: the entries are refused.");
  }
  ShowPageNumber();
}

void TWorkshopForm::ShowPageNumber() {
  const int count = Preview->PageCount();
  PageLabel->setText(count ? QString("Page %1 of %2").arg(Preview->Page() + 1).arg(count)
                           : QString());
  PreviousButton->setEnabled(Preview->Page() > 0);
  NextButton->setEnabled(Preview->Page() + 1 < count);
}

void TWorkshopForm::PreviousButtonClick() {
  Preview->ShowPage(Preview->Page() - 1);
  ShowPageNumber();
}

void TWorkshopForm::NextButtonClick() {
  Preview->ShowPage(Preview->Page() + 1);
  ShowPageNumber();
}

void TWorkshopForm::PrintButtonClick() {
  // Every entry is checked before the print dialog opens.
  const BuildersSheet sheet = Sheet();
  if (!bs::TheDialogs().PrintDialog()) return;
  const int pages = PrintSheet(sheet, bs::ThePrinter());
  StatusLabel->setText(QString("Printed %1 pages").arg(pages));
}

void TWorkshopForm::PdfButtonClick() {
  const BuildersSheet sheet = Sheet();
  const auto path =
      bs::TheDialogs().SaveFile(bs::exporting::DialogOptions(bs::exporting::kSheetPdf));
  if (!path) return;
  bs::sheet::WriteSheetPdf(*path, sheet);
  StatusLabel->setText("Saved " + ToQ(*path));
}

void TWorkshopForm::ContentsHTML1Click() {
  TYagibaseform::ContentsHTML1Click();
  ShowManualTopic("\\Zuzo.chm", 160);
}

}  // namespace bs::gui
