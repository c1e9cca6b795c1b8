#include "gui/platform/RadioGroup.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace bs::gui {

namespace {

// The round indicator of an item no taller than the item's text: a group scaled down with its
// window keeps its items apart instead of stacking full-size indicators onto each other.
class TextHighIndicators : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    const bool indicator =
        metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight;
    return indicator && widget ? std::min(size, QFontMetrics(widget->font()).ascent()) : size;
  }
};

QStyle* ItemStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new TextHighIndicators;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 4, 6, 4);
  layout->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    button->installEventFilter(this);
    button->setStyle(ItemStyle());
    group_->addButton(button, i);
    layout->addWidget(button);
    buttons_.push_back(button);
  }
  connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::Clicked);
  connect(group_, &QButtonGroup::idToggled, this, [this] { KeepTabOnChosenItem(); });
  KeepTabOnChosenItem();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                   : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                               : 0;
  const int from = static_cast<int>(buttons_.indexOf(static_cast<QRadioButton*>(watched)));
  if (step == 0 || from < 0) return QGroupBox::eventFilter(watched, event);
  const int to = from + step;
  if (to < 0 || to >= Count()) return true;
  ChooseByKey(to);
  return true;
}

// The item an arrow key reaches takes the focus first and is chosen after, so that whatever the
// choice does with the focus (a refused box, a box to type in) stands.
void RadioGroup::ChooseByKey(int index) {
  buttons_[index]->setFocus(Qt::TabFocusReason);
  buttons_[index]->setChecked(true);
  emit Clicked();
}

void RadioGroup::KeepTabOnChosenItem() {
  const int chosen = std::max(ItemIndex(), 0);
  for (int i = 0; i < Count(); ++i)
    buttons_[i]->setFocusPolicy(i == chosen ? Qt::StrongFocus : Qt::ClickFocus);
}

int RadioGroup::ItemIndex() const {
  return group_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < Count()) {
    buttons_[index]->setChecked(true);
    return;
  }
  // An exclusive group keeps its checked button unless exclusivity is lifted for a moment.
  group_->setExclusive(false);
  for (auto* button : buttons_) button->setChecked(false);
  group_->setExclusive(true);
}

void RadioGroup::SetColor(const QColor& color) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
}

}  // namespace bs::gui
