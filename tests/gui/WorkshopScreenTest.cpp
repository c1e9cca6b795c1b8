// The Workshop screen: opened from the results screen; the preview follows
// the entries; a refused entry gives its message, takes the focus and nothing is asked or
// written; Save PDF writes the builder's sheet through the save dialog; Print prints every page.
#include <QPrinter>
#include <filesystem>
#include <regex>

#include "DesignScreenSupport.h"
#include "core/design/Design.h"
#include "core/workshop/WorkshopEntries.h"
#include "gui/platform/QtPrinter.h"
#include "gui/workshop/Workshop.h"
#include "support/RecordingPrinter.h"
#include "support/TextFiles.h"

namespace design_screens {
namespace {

using bs::gui::TWorkshopForm;
using bs::gui::TYagibaseform2;

// The PDF's pages, counted in its bytes.
std::ptrdiff_t PdfPages(const std::string& bytes) {
  const std::regex page(R"(/Type\s*/Page[^s])");
  return std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page),
                       std::sregex_iterator());
}

// Stock that holds every element of the 144.1 MHz design of the start values, the folded
// dipole's 2061 mm rod included.
constexpr const char* kLongStock = "2500";

class WorkshopScreenTest : public ResultsScreenTest {
 protected:
  WorkshopScreenTest() : ResultsScreenTest("workshop_screen") {}

  // A window of its own, so that it takes the focus itself rather than share its owner's.
  static std::unique_ptr<TWorkshopForm> OpenWorkshop() { return Open<TWorkshopForm>(); }

  bool Asked(const std::string& start) const {
    for (const std::string& event : dialogs.events)
      if (event.rfind(start, 0) == 0) return true;
    return false;
  }
};

TEST_F(WorkshopScreenTest, ResultsScreenOpensItWithItsManualPage) {
  bool opened = false;
  testing_support::OnNextModal([&](QDialog* dialog) {
    opened = qobject_cast<TWorkshopForm*>(dialog) != nullptr;
    if (dialog) dialog->reject();
  });
  QTest::mouseClick(results->Button8, Qt::LeftButton);
  EXPECT_TRUE(opened);

  auto form = OpenWorkshop();
  EXPECT_EQ(form->focusWidget(), form->Edit1);
  form->ContentsHTML1->trigger();
  ASSERT_FALSE(dialogs.events.empty());
  EXPECT_TRUE(dialogs.events.back().ends_with(" #160")) << dialogs.events.back();  // its page
  QTest::keyClick(form->Edit3, Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible()) << "Escape closes no screen";
}

// The start value of 1 m stock is too short for the 144 MHz reflector: the preview says so in
// place of the pages, without a message; Enter in the box turns the new entry into pages.
TEST_F(WorkshopScreenTest, PreviewFollowsTheEntriesAndTurnsPages) {
  auto form = OpenWorkshop();
  EXPECT_EQ(form->Preview->PageCount(), 0);
  EXPECT_TRUE(form->Preview->Text().startsWith("R (cut length 1025.9 mm)"))
      << form->Preview->Text().toStdString();
  Type(form->Edit1, kLongStock);
  QTest::keyClick(form->Edit1, Qt::Key_Return);
  EXPECT_EQ(form->focusWidget(), form->Edit2) << "Enter moves on, as on every screen";
  EXPECT_EQ(form->Preview->PageCount(), 3);
  EXPECT_EQ(form->PageLabel->text(), "Page 1 of 3");
  EXPECT_FALSE(form->PreviousButton->isEnabled());
  QTest::mouseClick(form->NextButton, Qt::LeftButton);
  QTest::mouseClick(form->NextButton, Qt::LeftButton);
  EXPECT_EQ(form->PageLabel->text(), "Page 3 of 3");
  EXPECT_FALSE(form->NextButton->isEnabled());
  ClickItem(form->RadioGroup1, 1);  // a single dipole has no bending page
  EXPECT_EQ(form->Preview->PageCount(), 2);
  EXPECT_EQ(form->PageLabel->text(), "Page 1 of 2");
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(WorkshopScreenTest, RefusalsFocusTheirBoxAndWriteNothing) {
  struct Case {
    const char* box;
    const char* text;
    std::string message;
  };
  const Case cases[] = {
      {"Edit1", "abc", "'abc' is not a valid floating point value"},
      {"Edit1", "1000", "R (cut length 1025.9 mm) is longer than every stock length"},
      {"Edit2", "-1", bs::workshop::kKerfNegative},
      {"Edit3", "3000", bs::workshop::kAllowanceTooLong},
      {"Edit4", "-0.1", bs::workshop::kClearanceNegative},
  };
  const std::string pdf = (folder / "refused.pdf").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box + std::string(" ") + c.text);
    auto form = OpenWorkshop();
    Type(form->Edit1, kLongStock);
    auto* box = testing_support::Find<QLineEdit>(form.get(), c.box);
    Type(box, c.text);
    for (QPushButton* button : {form->PdfButton, form->PrintButton}) {
      dialogs.events.clear();
      dialogs.fileAnswers = {pdf};
      testing_support::RecordingPrinter printer;
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.message});
      EXPECT_EQ(form->focusWidget(), box);
      EXPECT_FALSE(Asked("save:") || Asked("print dialog"));
      EXPECT_TRUE(printer.calls.empty());
    }
    EXPECT_EQ(form->Preview->PageCount(), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(WorkshopScreenTest, SavePdfWritesEveryPageOfTheSheet) {
  auto form = OpenWorkshop();
  Type(form->Edit1, kLongStock);
  QTest::keyClick(form->Edit1, Qt::Key_Tab);
  ASSERT_EQ(form->Preview->PageCount(), 3) << form->Preview->Text().toStdString();
  dialogs.fileAnswers = {std::nullopt};  // Cancel writes nothing
  QTest::mouseClick(form->PdfButton, Qt::LeftButton);
  EXPECT_TRUE(std::filesystem::is_empty(folder));

  const std::string pdf = (folder / "sheet.pdf").string();
  dialogs.fileAnswers = {pdf};
  QTest::mouseClick(form->PdfButton, Qt::LeftButton);
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(dialogs.events.back(), "save: Save PDF");
  const std::string bytes = testing_support::ReadBytes(pdf);
  ASSERT_EQ(bytes.rfind("%PDF-", 0), 0u);
  const std::regex page(R"(/Type\s*/Page[^s])");
  const auto pages =
      std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator());
  EXPECT_EQ(pages, form->Preview->PageCount());
  EXPECT_EQ(form->StatusLabel->text().toStdString(), "Saved " + pdf);
}

// The printer's page of 8 by 10.5 inches holds the sheet on three pages, as the A4 preview does.
TEST_F(WorkshopScreenTest, PrintLaysTheSheetOutOnThePrintersPage) {
  auto form = OpenWorkshop();
  Type(form->Edit1, kLongStock);
  testing_support::RecordingPrinter printer;
  dialogs.printAnswers = {false};
  QTest::mouseClick(form->PrintButton, Qt::LeftButton);
  EXPECT_TRUE(printer.calls.empty()) << "Cancel prints nothing";

  QTest::mouseClick(form->PrintButton, Qt::LeftButton);
  const std::vector<std::string> expected = {
      "title Builder's sheet: Zuzo for 144.10 MHz, 8 directors",
      "begin",
      "picture Builder's sheet page 1 0,0,4800,6300",
      "new page",
      "picture Builder's sheet page 2 0,0,4800,6300",
      "new page",
      "picture Builder's sheet page 3 0,0,4800,6300",
      "end"};
  EXPECT_EQ(printer.calls, expected);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// The Qt printer gives the sheet its pages: as many as the layout has, each a new page of the
// PDF that print to file writes.
TEST_F(WorkshopScreenTest, QtPrinterPrintsEveryPageOfTheSheet) {
  const std::string pdf = (folder / "printed.pdf").string();
  QPrinter device(QPrinter::HighResolution);
  device.setOutputFormat(QPrinter::PdfFormat);
  device.setOutputFileName(QString::fromStdString(pdf));
  device.setPageSize(QPageSize(QPageSize::A4));
  bs::gui::QtPrinter printer(device);
  const bs::BoxTexts texts = {{bs::workshop::kStockBox, kLongStock},
                              {bs::workshop::kKerfBox, "2"},
                              {bs::workshop::kAllowanceBox, "0"},
                              {bs::workshop::kClearanceBox, "0.2"}};
  const auto sheet = bs::workshop::MakeBuildersSheet(
      State(), bs::workshop::ReadWorkshopEntries(texts, bs::workshop::StartPicks()));
  const int pages = bs::gui::PrintSheet(sheet, printer);
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(printer.PagesPrinted(), pages);
  EXPECT_EQ(printer.PixelsPerInch(), device.resolution());
  EXPECT_EQ(printer.PageHeight(), device.height());
  EXPECT_EQ(PdfPages(testing_support::ReadBytes(pdf)), pages);
}

}  // namespace
}  // namespace design_screens
