#include "gui/platform/ResizeKit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace bs::gui {

double FontPixels(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
}

namespace {

double AverageCharWidth(const QFont& font) {
  return QFontMetricsF(font).averageCharWidth();
}

// The tab stop of a text box in average character widths of its font; 0 for a control that
// has none. Tab stops are set in pixels and so do not follow a scaled font by themselves.
double TabChars(const QWidget* widget) {
  double distance = 0;
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
    distance = plain->tabStopDistance();
  if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) distance = rich->tabStopDistance();
  const double average = AverageCharWidth(widget->font());
  return average > 0 ? distance / average : 0;
}

// A box the user reads or types in: its text must stay readable on a small screen.
bool IsBox(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

void SetTabChars(QWidget* widget, double chars) {
  const double distance = chars * AverageCharWidth(widget->font());
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) plain->setTabStopDistance(distance);
  if (auto* rich = qobject_cast<QTextEdit*>(widget)) rich->setTabStopDistance(distance);
}

}  // namespace

ResizeKit::ResizeKit(QWidget* client, QSize designSize)
    : QObject(client), client_(client), designSize_(designSize) {
  client_->installEventFilter(this);
  setObjectName("ResizeKit1");
}

ResizeKit* ResizeKit::Of(const QWidget* control) {
  for (const QWidget* widget = control; widget;
       widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
    if (auto* kit = widget->findChild<ResizeKit*>(QString(), Qt::FindDirectChildrenOnly))
      return kit;
  }
  return nullptr;
}

void ResizeKit::Register(QWidget* control) {
  registered_.push_back(control);
  if (!captured_) return;
  placed_.push_back(Record(control));
  if (CanScale()) Place(placed_.back());
}

ResizeKit::Placed ResizeKit::Record(QWidget* control) {
  const double pixels = FontPixels(control->font());
  const int least = IsBox(control) ? std::min(int(std::lround(pixels)), kLeastBoxTextPixels) : 1;
  return {control, control->geometry(), pixels, least, TabChars(control)};
}

void ResizeKit::Capture() {
  placed_.clear();
  clientFontPixels_ = FontPixels(client_->font());
  for (QWidget* control : registered_)
    if (control) placed_.push_back(Record(control));
  captured_ = true;
  Rescale();
}

int ResizeKit::ScaledPixels(double designPixels) const {
  return std::max(1, int(std::lround(designPixels * fontRatio_)));
}

namespace {

QFont WithPixelSize(QFont font, int pixels) {
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

void ResizeKit::Place(const Placed& p) const {
  if (!p.widget) return;
  const double rx = RatioX();
  const double ry = RatioY();
  const QRect& g = p.geometry;
  const int left = int(std::lround(g.left() * rx));
  const int top = int(std::lround(g.top() * ry));
  const int right = int(std::lround((g.left() + g.width()) * rx));
  const int bottom = int(std::lround((g.top() + g.height()) * ry));
  p.widget->setGeometry(left, top, right - left, bottom - top);
  p.widget->setFont(
      WithPixelSize(p.widget->font(), std::max(ScaledPixels(p.fontPixels), p.leastPixels)));
  if (p.tabChars > 0) SetTabChars(p.widget, p.tabChars);
}

void ResizeKit::Rescale() {
  if (!CanScale()) return;
  fontRatio_ = std::min(RatioX(), RatioY());
  client_->setFont(WithPixelSize(client_->font(), ScaledPixels(clientFontPixels_)));
  for (const Placed& p : placed_) Place(p);
}

bool ResizeKit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    Rescale();
    const QWidget* window = client_->window();
    if (!(window->windowState() & Qt::WindowMinimized)) emit ExitResize();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace bs::gui
