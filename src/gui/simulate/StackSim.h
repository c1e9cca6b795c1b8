#pragma once
// The "Simulate stack" screen, opened from the stacking screen: two or four of the designed
// antennas, fed in phase, at the DL6WU distance or a typed one, simulated with nec2c off the
// GUI thread with a progress bar and a Cancel button; optionally a sweep of the distance from
// 0.5 to 1.5 times the DL6WU distance, plotted as stack gain and highest side lobe against
// distance; the stack's pattern cuts; Print.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>
#include <optional>

#include "core/simulate/Stack.h"
#include "core/state/YagiVar.h"
#include "gui/app/YagiForm.h"
#include "gui/simulate/BackgroundRun.h"
#include "gui/simulate/StackCharts.h"

namespace bs::gui {

class TStackForm : public TYagibaseform {
  Q_OBJECT
 public:
  // design: the antenna, calculated; dl6wu: the stacking calculation's distances; arrangement:
  // the one shown first.
  TStackForm(QWidget* owner, const bs::YagiVar::State& design,
             const bs::simulate::StackDistances& dl6wu, bs::simulate::StackArrangement arrangement);
  ~TStackForm() override;

  QComboBox* ComboBox1;  // arrangement
  QLabel* Label1;
  QLineEdit* Edit1;  // horizontal distance, mm
  QLabel* Label2;
  QLineEdit* Edit2;      // vertical distance, mm
  QComboBox* ComboBox2;  // driven element
  QComboBox* ComboBox3;  // element metal
  QCheckBox* CheckBox1;  // distance sweep
  QPushButton* RunButton;
  QPushButton* CancelButton;
  QProgressBar* ProgressBar1;
  QLabel* StatusLabel;
  QPlainTextEdit* Memo1;
  QPushButton* PrintButton;
  QPushButton* BackButton;
  std::unique_ptr<StackCharts> Charts;

  void RunButtonClick();
  void CancelButtonClick();
  void PrintButtonClick();
  void ComboBox1Change();
  void ContentsHTML1Click() override;

  bool Running() const { return run_->Running(); }
  const std::optional<bs::simulate::StackResult>& Result() const { return result_; }

 protected:
  void FormClose() override;

 private:
  void BuildEntries();
  void BuildButtons();
  void BuildResults();
  void SetRunning(bool running);
  bs::simulate::StackRequest Request() const;
  void Show(bs::simulate::StackResult&& result);

  bs::YagiVar::State design_;
  bs::simulate::StackDistances dl6wu_;
  std::optional<bs::simulate::StackResult> result_;
  std::unique_ptr<ScreenRun<bs::simulate::StackResult>> run_;
};

}  // namespace bs::gui
