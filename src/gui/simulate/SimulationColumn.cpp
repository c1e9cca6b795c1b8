#include "gui/simulate/SimulationColumn.h"

#include "core/platform/Dialogs.h"
#include "core/platform/Printer.h"
#include "core/platform/Strings.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/WidgetKit.h"

namespace bs::gui::column {

void PlacePlots(TYagibaseform& form, std::initializer_list<std::pair<QWidget*, QRect>> plots) {
  for (const auto& [plot, geometry] : plots) {
    plot->setGeometry(geometry);
    form.ResizeKit1->Register(plot);
  }
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, const QRect& where) {
  return WhiteLabel(parent, name, text, where, Arial(15));
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& where) {
  return MakeButton(parent, name, text, where, Arial(15));
}

RunResults MakeRunResults(TYagibaseform& form, int top, int bottom, const QString& intro) {
  auto* progress = new QProgressBar(form.Client());
  progress->setObjectName("ProgressBar1");
  progress->setGeometry(kLeft, top, kWidth, 24);
  form.ResizeKit1->Register(progress);
  progress->setValue(0);
  auto* status = Caption(form.Client(), "StatusLabel", "", {kLeft, top + 28, kWidth, 24});
  auto* memo = MakeMemo(form.Client(), "Memo1", {kLeft, top + 58, kWidth, bottom - top - 58},
                        Monospaced(kResultsPixels));
  memo->setReadOnly(true);
  // Lines too long for a box made small with its window wrap, and nothing hides at the right.
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setPlainText(intro);
  return {progress, status, memo};
}

void PrintResults(const PrintedResults& results) {
  if (!bs::TheDialogs().PrintDialog()) return;
  bs::Printer& printer = bs::ThePrinter();
  printer.SetTitle(results.title);
  printer.BeginDoc();
  const int width = printer.PageWidth();
  const int margin = width / 20;
  const int line = width / results.linesPerWidth;
  printer.SetFontSize(results.fontSize);
  int y = margin;
  for (const auto& text : bs::SplitLines(results.text)) {
    printer.TextOut(margin, y, text);
    y += line;
  }
  y += line;
  const Drawing plots(results.title, results.plotsSize, results.render);
  const int plotsWidth = static_cast<int>((width - 2 * margin) * results.plotsShare);
  const int plotsHeight =
      static_cast<int>(plotsWidth * results.plotsSize.height() / results.plotsSize.width());
  printer.StretchDraw({margin, y, margin + plotsWidth, y + plotsHeight}, plots);
  printer.EndDoc();
}

}  // namespace bs::gui::column
