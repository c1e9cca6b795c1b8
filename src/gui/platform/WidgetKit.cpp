#include "gui/platform/WidgetKit.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <stdexcept>

#include "core/platform/Numbers.h"
#include "core/platform/Strings.h"
#include "gui/platform/ResizeKit.h"
#include "gui/platform/Text.h"

namespace bs::gui {

namespace {

// Names a control the kit builds, sets it at its design-size place and registers it with its
// form's ResizeKit, so it scales with the window. `name` may be nullptr for a control nobody
// looks up.
template <typename Control>
Control* Placed(Control* control, const char* name, const QRect& geometry) {
  if (name) control->setObjectName(name);
  control->setGeometry(geometry);
  if (ResizeKit* kit = ResizeKit::Of(control)) kit->Register(control);
  return control;
}

}  // namespace

QColor Olive() {
  return QColor(0x80, 0x80, 0x00);
}

QColor ButtonFace() {
  return QApplication::palette().color(QPalette::Button);
}

void FillBackground(QWidget* widget, const QColor& color) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, color);
  widget->setPalette(palette);
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont ComicSans(int pixels) {
  return PixelFont(kComicSans, pixels);
}

QFont Arial(int pixels, bool bold) {
  return PixelFont(kArial, pixels, bold);
}

QFont ControlFont(int pixels, bool bold) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont MonospacedFace() {
  QFont font(kMonospaced);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

QFont Monospaced(int pixels) {
  QFont font = MonospacedFace();
  font.setPixelSize(pixels);
  return font;
}

QFrame* SunkenPanel(QWidget* parent, const char* name, const QRect& geometry,
                    std::optional<QColor> fill, int lineWidth) {
  auto* panel = Placed(new QFrame(parent), name, geometry);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(lineWidth);
  if (fill) FillBackground(panel, *fill);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                  const QFont& font, const QColor& color, Qt::Alignment alignment) {
  auto* label = Placed(new QLabel(text, parent), name, geometry);
  label->setFont(font);
  label->setAlignment(alignment);
  SetTextColor(label, color);
  return label;
}

QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   const QFont& font, Qt::Alignment alignment) {
  return MakeLabel(parent, name, text, geometry, font, Qt::white, alignment);
}

void KeepOnOneLine(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const std::string typed = FromQ(text);
    if (!bs::BreaksLine(typed)) return;
    const int cursor = edit->cursorPosition();
    edit->setText(ToQ(bs::OnOneLine(typed)));
    edit->setCursorPosition(cursor);
  });
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry, const QFont& font,
                    const QString& text) {
  auto* edit = Placed(new QLineEdit(text, parent), name, geometry);
  edit->setFont(font);
  KeepOnOneLine(edit);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry, const QFont& font) {
  auto* button = Placed(new QPushButton(text, parent), name, geometry);
  button->setFont(font);
  return button;
}

RadioGroup* MakeRadioGroup(QWidget* parent, const char* name, const QString& title,
                           const QStringList& items, const QRect& geometry, const QFont& font,
                           const QColor& color) {
  auto* group = Placed(new RadioGroup(title, items, parent), name, geometry);
  group->setFont(font);
  group->SetColor(color);
  return group;
}

RadioGroup* MakeRadioGroup(QWidget* parent, const bs::ChoiceRow& row, const QRect& geometry,
                           const QFont& font, const QColor& color) {
  QStringList items;
  for (const char* item : row.items) items << ToQ(item);
  return MakeRadioGroup(parent, row.name, ToQ(row.title), items, geometry, font, color);
}

QLineEdit* MakeEdit(QWidget* parent, const bs::BoxRow& row, const QRect& geometry,
                    const QFont& font) {
  const std::string text = row.text.IsKept() ? row.text.Of(bs::YagiVar::Global())
                                             : bs::StartText(row, bs::DecimalSeparator());
  return MakeEdit(parent, row.name, geometry, font, ToQ(text));
}

QLabel* MakeLabel(QWidget* parent, const bs::BoxRow& row, const QRect& geometry, const QFont& font,
                  const QColor& color) {
  return MakeLabel(parent, row.labelName, ToQ(row.label), geometry, font, color);
}

namespace {

QLineEdit* BoxOf(const QWidget* screen, const bs::BoxRow& row) {
  auto* box = screen->findChild<QLineEdit*>(row.name);
  if (!box) throw std::logic_error(std::string("no box named ") + row.name);
  return box;
}

}  // namespace

void ShowKeptTexts(QWidget* screen, bs::BoxTable table, const bs::YagiVar::State& state) {
  for (const bs::BoxRow& row : table)
    if (row.text.IsKept()) BoxOf(screen, row)->setText(ToQ(row.text.Of(state)));
}

void KeepTexts(const QWidget* screen, bs::BoxTable table, bs::YagiVar::State& state) {
  for (const bs::BoxRow& row : table)
    if (row.text.IsKept()) row.text.Of(state) = FromQ(BoxOf(screen, row)->text());
}

bs::BoxTexts TypedTexts(const QWidget* screen, bs::BoxTable table) {
  bs::BoxTexts texts;
  for (const bs::BoxRow& row : table) texts[row.box] = FromQ(BoxOf(screen, row)->text());
  return texts;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QRect& geometry,
                         const QFont& font) {
  auto* memo = Placed(new QPlainTextEdit(parent), name, geometry);
  memo->setFont(font);
  memo->setTabStopDistance(8 * QFontMetricsF(font).averageCharWidth());
  memo->setTabChangesFocus(true);
  return memo;
}

QComboBox* MakeComboBox(QWidget* parent, const char* name, const QStringList& items,
                        const QRect& geometry, const QFont& font) {
  auto* list = Placed(new QComboBox(parent), name, geometry);
  list->addItems(items);
  list->setFont(font);
  return list;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry, const QFont& font) {
  auto* box = Placed(new QCheckBox(text, parent), name, geometry);
  box->setFont(font);
  QPalette palette = box->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  box->setPalette(palette);
  return box;
}

QListWidget* MakeListBox(QWidget* parent, const char* name, const QRect& geometry,
                         const QFont& font) {
  auto* list = Placed(new QListWidget(parent), name, geometry);
  list->setFont(font);
  return list;
}

void SetMemoText(QPlainTextEdit* memo, const std::string& text) {
  memo->setPlainText(ToQ(bs::WithLfLineEnds(text)));
}

void AppendMemoText(QPlainTextEdit* memo, const std::string& piece) {
  QTextCursor cursor = memo->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(ToQ(bs::WithLfLineEnds(piece)));
  memo->setTextCursor(cursor);
  memo->ensureCursorVisible();
}

PictureBox* MakePictureBox(QWidget* parent, const char* name, const QRect& geometry) {
  return Placed(new PictureBox(parent), name, geometry);
}

DrawingWidget* MakeDrawing(QWidget* parent, const char* name, const Drawing& drawing,
                           const QRect& geometry) {
  return Placed(new DrawingWidget(&drawing, parent), name, geometry);
}

void PictureBox::SetImage(const QImage& image) {
  image_ = image;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSizeF size = QSizeF(image_.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
  const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
  painter.drawImage(target, image_);
}

}  // namespace bs::gui
