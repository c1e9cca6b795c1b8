#pragma once
// The "Tolerance" screen, opened from the Simulate screen: simulated builds of the design with
// random length and position errors, run off the GUI thread with a progress bar and a Cancel
// button; histograms of gain, front-to-back and SWR, the 5 %, 50 % and 95 % figures against
// the design as built exactly, and the cutting table.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>
#include <optional>

#include "core/export/NecDeck.h"
#include "core/simulate/Tolerance.h"
#include "gui/app/YagiForm.h"
#include "gui/simulate/BackgroundRun.h"
#include "gui/simulate/ToleranceCharts.h"

namespace bs::gui {

class TToleranceForm : public TYagibaseform {
  Q_OBJECT
 public:
  // The model as the Simulate screen makes it, and its SWR reference.
  TToleranceForm(QWidget* owner, const bs::exporting::NecOptions& options, double referenceOhm);
  ~TToleranceForm() override;

  QLineEdit* Edit1;  // builds
  QLineEdit* Edit2;  // length tolerance, empty: the report's
  QLineEdit* Edit3;  // position tolerance
  QLineEdit* Edit4;  // seed
  QLineEdit* Edit5;  // low band edge
  QLineEdit* Edit6;  // high band edge
  QPushButton* RunButton;
  QPushButton* CancelButton;
  QPushButton* PrintButton;
  QPushButton* BackButton;
  QProgressBar* ProgressBar1;
  QLabel* StatusLabel;
  QPlainTextEdit* Memo1;
  std::unique_ptr<ToleranceCharts> Charts;

  void RunButtonClick();
  void CancelButtonClick();
  void PrintButtonClick();
  void ContentsHTML1Click() override;

  bool Running() const { return run_->Running(); }
  const std::optional<bs::simulate::ToleranceResult>& Result() const { return result_; }

 protected:
  void FormClose() override;

 private:
  void BuildEntries();
  void BuildButtons();
  void SetRunning(bool running);
  void Show(bs::simulate::ToleranceResult&& result);

  bs::exporting::NecOptions options_;
  double referenceOhm_;
  std::optional<bs::simulate::ToleranceResult> result_;
  std::unique_ptr<ScreenRun<bs::simulate::ToleranceResult>> run_;
};

}  // namespace bs::gui
