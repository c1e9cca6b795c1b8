#pragma once
// Scales the placed controls of a form and their fonts in proportion to its size, from the
// design size at which they were placed, and reports the end of each resize. A placed control is
// one registered with the form's kit: the widget kit registers every control it builds, and a
// screen registers any control it builds itself. Nothing else is moved.
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace bs::gui {

class ResizeKit : public QObject {
  Q_OBJECT
 public:
  // client: the widget whose children sit at design-size positions.
  ResizeKit(QWidget* client, QSize designSize);

  // The kit of the form whose client holds `control`, looked up through its parents up to its
  // window; nullptr for a control of a window that does not scale.
  static ResizeKit* Of(const QWidget* control);
  // Scales `control`, a widget under the client, with the form. A control registered after
  // Capture is taken at its present geometry as its design one and placed at once.
  void Register(QWidget* control);

  // Records the design geometry and font of every registered control; call once the form is
  // built.
  void Capture();
  // Scales the controls to the client's present size.
  void Rescale();
  double FontRatio() const { return fontRatio_; }
  // A font size given at the design size, in pixels at the present size: never below one pixel,
  // however small the window.
  int ScaledPixels(double designPixels) const;
  // The text of a box (a one-line box, a list, a text box such as a report) shrinks with the
  // window down to this size and no further, or stays at its design size where that is smaller.
  static constexpr int kLeastBoxTextPixels = 11;

 signals:
  void ExitResize();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placed {
    QPointer<QWidget> widget;
    QRect geometry;
    double fontPixels;
    int leastPixels;  // the smallest font size the control's text shrinks to
    double tabChars;  // a text box's tab stop in average character widths, 0 for other controls
  };
  static Placed Record(QWidget* control);
  void Place(const Placed& placed) const;
  double RatioX() const { return double(client_->width()) / designSize_.width(); }
  double RatioY() const { return double(client_->height()) / designSize_.height(); }
  bool CanScale() const { return !designSize_.isEmpty() && !client_->size().isEmpty(); }

  QWidget* client_;
  QSize designSize_;
  QList<QPointer<QWidget>> registered_;
  bool captured_ = false;
  QList<Placed> placed_;
  double clientFontPixels_ = 0;
  double fontRatio_ = 1;
};

// The pixel size of a font, whether it was given in pixels or in points (at 96 dots per inch).
double FontPixels(const QFont& font);

}  // namespace bs::gui
