#pragma once
// The stacking screen "Stacking": frequency, beamwidth and its plane; Calculate gives the gain
// of one Zuzo and of the pair and the stacking distances, beside a picture of the arrangement;
// "Simulate stack" simulates the designed antenna stacked at those distances.
#include "core/calculators/Stacking.h"
#include "gui/app/YagiForm.h"
#include "gui/platform/WidgetKit.h"

namespace bs::gui {

class TYagibaseform4 : public TYagibaseform {
  Q_OBJECT
 public:
  explicit TYagibaseform4(QWidget* owner);

  QLabel* Label3;
  QFrame* Panel2;
  QLabel* Label4;
  QLineEdit* Edit1;
  QLabel* Label5;
  QLineEdit* Edit2;
  RadioGroup* RadioGroup1;
  QPushButton* Button1;
  QLabel* Label7;
  QPlainTextEdit* Memo1;
  QLabel* Label6;
  QFrame* Panel1;
  PictureBox* Image1;
  QPushButton* Button2;
  QPushButton* Button3;  // Simulate stack

  void Clearmemo();
  void GetValues();
  void SaveValues();
  void ClearBoxV();
  void Savethings();
  void FindBeamGain();
  // Calculates, then simulates two or four of the designed antennas at the distances found.
  void SimulateStack();
  void ContentsHTML1Click() override;
  void FormActivate() override;

 protected:
  void FormClose() override { Savethings(); }

 private:
  bs::calculators::StackResult calculated_;
};

}  // namespace bs::gui
