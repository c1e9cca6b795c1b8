#pragma once
// The look of the screens in one place: the base colours, the fonts asked for by name and pixel
// size, and the few controls every screen is built from (sunken panel, label, box, button,
// radio group). A screen places rows of these at their design-size positions; every control the
// kit builds is registered with its form's ResizeKit, which scales it with the window.
//
//   auto* panel = SunkenPanel(Client(), "Panel1", {826, 96, 380, 440}, Qt::white);
//   auto* label = MakeLabel(panel, "Label9", "Diameter of element (mm)", {18, 300, 222, 28},
//                           ControlFont(15), Qt::black);
//   auto* title = WhiteLabel(Client(), "Label3", "WELCOME", {0, 640, 1245, 40}, ComicSans(21),
//                            Qt::AlignCenter);
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "core/state/BoxTable.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/RadioGroup.h"

namespace bs::gui {

// ---- Colours ------------------------------------------------------------------------------------

// The olive background of every screen and box.
QColor Olive();
// The face colour of the buttons, behind the button panels.
QColor ButtonFace();

// Fills the widget's background with the colour.
void FillBackground(QWidget* widget, const QColor& color);
// Draws the widget's text (a label's, a panel's) in the colour.
void SetTextColor(QWidget* widget, const QColor& color);

// ---- Fonts --------------------------------------------------------------------------------------
// Families are asked for by their names; the desktop maps missing ones to look-alikes.

inline constexpr const char* kComicSans = "Comic Sans MS";
inline constexpr const char* kArial = "Arial";
inline constexpr const char* kMsSansSerif = "MS Sans Serif";
// The fixed-pitch face of tables and printouts (Debian package fonts-liberation, which the
// program depends on anyway); another monospaced face stands in where it is missing.
inline constexpr const char* kMonospaced = "Liberation Mono";

// The family at a pixel size.
QFont PixelFont(const QString& family, int pixels, bool bold = false);
QFont ComicSans(int pixels);
QFont Arial(int pixels, bool bold = false);
// The application's own font at a pixel size: the controls of the entry screens.
QFont ControlFont(int pixels, bool bold = false);
// The monospaced face, its size not set: every character as wide as the next, so that columns
// laid out with spaces and tabs line up.
QFont MonospacedFace();
QFont Monospaced(int pixels);

// ---- Controls -----------------------------------------------------------------------------------

// A sunken panel (line width 2 unless told) filled with `fill`, or see-through without it.
QFrame* SunkenPanel(QWidget* parent, const char* name, const QRect& geometry,
                    std::optional<QColor> fill = std::nullopt, int lineWidth = 2);
// A label with its text in `color`; `name` may be nullptr for a caption nobody looks up.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                  const QFont& font, const QColor& color,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A white label on the olive ground: the titles and footers.
QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A one-line box, showing `text` at first.
// A one-line box keeps one line: a pasted line break or tab becomes a space.
void KeepOnOneLine(QLineEdit* edit);
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry, const QFont& font,
                    const QString& text = {});
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry, const QFont& font);
RadioGroup* MakeRadioGroup(QWidget* parent, const char* name, const QString& title,
                           const QStringList& items, const QRect& geometry, const QFont& font,
                           const QColor& color);

// ---- Rows of a screen's table ----------------------------------------------------------------

// A radio group from its row: its object name, caption and items.
RadioGroup* MakeRadioGroup(QWidget* parent, const bs::ChoiceRow& row, const QRect& geometry,
                           const QFont& font, const QColor& color);
// A box from its row: its object name, and the shared state's text for a box the state keeps,
// else the row's start text (in the user's decimal separator).
QLineEdit* MakeEdit(QWidget* parent, const bs::BoxRow& row, const QRect& geometry,
                    const QFont& font);
// The label beside a box, from the box's row: the label's object name and text.
QLabel* MakeLabel(QWidget* parent, const bs::BoxRow& row, const QRect& geometry, const QFont& font,
                  const QColor& color);

// The texts of the boxes the state keeps: shown in the screen's boxes, or kept from them. The
// boxes are found under the screen by their rows' object names.
void ShowKeptTexts(QWidget* screen, bs::BoxTable table, const bs::YagiVar::State& state);
void KeepTexts(const QWidget* screen, bs::BoxTable table, bs::YagiVar::State& state);
// The texts of the table's boxes as the screen shows them: a calculation's entries.
bs::BoxTexts TypedTexts(const QWidget* screen, bs::BoxTable table);

// ---- Text boxes, lists and pictures ---------------------------------------------------------

// A multi-line text box. Tab moves the focus on (a typed tab would be lost among the columns);
// its tab stops are eight average characters of its font.
QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QRect& geometry,
                         const QFont& font);
// A drop-down list with its items.
QComboBox* MakeComboBox(QWidget* parent, const char* name, const QStringList& items,
                        const QRect& geometry, const QFont& font);
// A check box with its caption in white, unchecked.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry, const QFont& font);
// A list box, empty.
QListWidget* MakeListBox(QWidget* parent, const char* name, const QRect& geometry,
                         const QFont& font);

// A text box's whole text, or a piece added at its end; CR LF become line ends.
void SetMemoText(QPlainTextEdit* memo, const std::string& text);
void AppendMemoText(QPlainTextEdit* memo, const std::string& piece);

// A picture control that shows an image centred and scaled in proportion.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent) : QWidget(parent) {}
  void SetImage(const QImage& image);
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};
PictureBox* MakePictureBox(QWidget* parent, const char* name, const QRect& geometry);
// A picture control that shows a drawing centred and in proportion.
DrawingWidget* MakeDrawing(QWidget* parent, const char* name, const Drawing& drawing,
                           const QRect& geometry);

}  // namespace bs::gui
