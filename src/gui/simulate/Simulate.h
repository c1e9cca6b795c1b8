#pragma once
// The "Simulate" screen: a frequency sweep of the current element table with the NEC-2 engine
// nec2c, run off the GUI thread with a progress bar and a Cancel button; plots of gain and
// front-to-back, SWR and feed impedance against frequency, the two pattern cuts, and the
// figures at the design frequency beside the report's estimates; Print, "Save CSV" and
// "Save .s1p"; a measurement laid beside the sweep ("Load measurement"); "Tolerance".
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>
#include <optional>

#include "core/simulate/Measured.h"
#include "core/simulate/Sweep.h"
#include "core/simulate/SweepReport.h"
#include "gui/app/YagiForm.h"
#include "gui/simulate/BackgroundRun.h"
#include "gui/simulate/SimulateCharts.h"

namespace bs::gui {

class TSimulateForm : public TYagibaseform {
  Q_OBJECT
 public:
  // fromDesign: the element table comes from a design calculation, whose report estimates are
  // shown beside the simulation.
  TSimulateForm(QWidget* owner, bool fromDesign);
  ~TSimulateForm() override;

  QLineEdit* Edit1;      // sweep span, percent
  QLineEdit* Edit2;      // steps
  QLineEdit* Edit3;      // SWR reference, ohm
  QComboBox* ComboBox1;  // driven element
  QComboBox* ComboBox2;  // element metal
  QPushButton* RunButton;
  QPushButton* CancelButton;
  QProgressBar* ProgressBar1;
  QLabel* StatusLabel;
  QPlainTextEdit* Memo1;
  QPushButton* PrintButton;
  QPushButton* CsvButton;
  QCheckBox* CheckBox1;  // the measurement taken through a 4:1 balun
  QPushButton* MeasureButton;
  QPushButton* S1pButton;
  QPushButton* ToleranceButton;
  QPushButton* BackButton;
  std::unique_ptr<SimulateCharts> Charts;

  void RunButtonClick();
  void CancelButtonClick();
  void PrintButtonClick();
  void CsvButtonClick();
  void MeasureButtonClick();
  void CheckBox1Click();
  void S1pButtonClick();
  void ToleranceButtonClick();
  void ComboBox1Change();
  void ContentsHTML1Click() override;

  bool Running() const { return run_->Running(); }
  const std::optional<bs::simulate::SweepResult>& Result() const { return result_; }
  const std::optional<bs::simulate::Comparison>& Measured() const { return comparison_; }

 protected:
  void FormClose() override;

 private:
  void BuildEntries();
  void BuildButtons();
  void BuildResults();
  void SetRunning(bool running);
  void ShowPlannedSweep();
  void ShowResult();
  void Show(bs::simulate::SweepResult&& result);
  // The measurement as the feed point sees it, through the balun when one is ticked.
  double BalunRatio() const;
  bs::simulate::OnePortData AtTheFeedPoint() const;

  bool fromDesign_;
  bs::simulate::ReportEstimate estimate_;
  std::optional<bs::simulate::SweepResult> result_;
  std::optional<bs::simulate::OnePortData> measurement_;  // laid beside every sweep, as read
  std::optional<bs::simulate::Comparison> comparison_;
  bs::simulate::SimulatedDesign running_;    // the design of the sweep under way
  bs::simulate::SimulatedDesign simulated_;  // the design of the result shown
  std::unique_ptr<ScreenRun<bs::simulate::SweepResult>> run_;
};

}  // namespace bs::gui
