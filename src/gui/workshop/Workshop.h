#pragma once
// The "Workshop" screen, opened from the results screen: the cut plan's entries (stock lengths
// with their prices, saw kerf, end allowance, hole clearance, the driven element and the paper),
// a preview of the builder's sheet's pages, Print and "Save PDF". The preview follows the entries
// as each is finished (Enter or leaving the box); entries it refuses show the reason in place of
// the pages, and Print or Save PDF then show the message and put the focus in the box. Its
// keyboard is every screen's: Back closes it, Escape nothing.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/workshop/Workshop.h"
#include "gui/app/YagiForm.h"
#include "gui/platform/RadioGroup.h"
#include "gui/workshop/SheetPages.h"

namespace bs::gui {

class TWorkshopForm : public TYagibaseform {
  Q_OBJECT
 public:
  explicit TWorkshopForm(QWidget* owner);

  QLabel* Label3;           // title
  QFrame* Panel1;           // entries
  QLineEdit* Edit1;         // stock lengths
  QLineEdit* Edit2;         // saw kerf
  QLineEdit* Edit3;         // end allowance
  QLineEdit* Edit4;         // hole clearance
  RadioGroup* RadioGroup1;  // driven element
  RadioGroup* RadioGroup2;  // paper
  QLabel* StatusLabel;      // the sheet's pages and cut plans in brief
  QFrame* Panel2;           // buttons
  QPushButton* PrintButton;
  QPushButton* PdfButton;
  QPushButton* BackButton;
  SheetPreview* Preview;
  QPushButton* PreviousButton;
  QPushButton* NextButton;
  QLabel* PageLabel;

  // Lays the sheet out anew from the entries; a refusal shows in place of the pages.
  void ShowPages();
  void PreviousButtonClick();
  void NextButtonClick();
  void PrintButtonClick();
  void PdfButtonClick();
  void ContentsHTML1Click() override;

 private:
  void BuildEntries();
  void BuildButtons();
  void BuildPreview();
  // The sheet of the entries as they stand; refuses, naming the box, entries it cannot take.
  bs::workshop::BuildersSheet Sheet() const;
  void ShowPageNumber();
};

}  // namespace bs::gui
