#pragma once
// The right-hand column of the simulation screens: its place, its captions and buttons, and the
// run's progress bar, status line and read-only results box in the monospaced face, wide enough
// for the lines of the results.
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "gui/app/YagiForm.h"

namespace bs::gui::column {

inline constexpr int kLeft = 825;
inline constexpr int kWidth = 405;
inline constexpr int kResultsPixels = 11;

// The screen's plots at their design-size places, scaled with the window.
void PlacePlots(TYagibaseform& form, std::initializer_list<std::pair<QWidget*, QRect>> plots);

QLabel* Caption(QWidget* parent, const char* name, const QString& text, const QRect& where);
QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& where);

struct RunResults {
  QProgressBar* progress;
  QLabel* status;
  QPlainTextEdit* memo;
};
// The progress bar at `top`, the status line under it, and the results box from there down to
// `bottom`, showing `intro` until a run ends.
RunResults MakeRunResults(TYagibaseform& form, int top, int bottom, const QString& intro);

// Prints a simulation through the printer interface after the print dialog: the text's lines
// at the top of the page, then the plots (drawn by `render` at their design size) under them,
// `plotsShare` of the printable width wide. Nothing when the user cancels the dialog.
struct PrintedResults {
  std::string title;
  std::string text;
  int fontSize;
  int linesPerWidth;  // the line pitch as a share of the page width
  QSizeF plotsSize;
  std::function<void(QPainter&, const QRectF&)> render;
  double plotsShare = 1;
};
void PrintResults(const PrintedResults& results);

}  // namespace bs::gui::column
