#include "gui/simulate/ChartKit.h"

#include <QFontMetricsF>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace bs::gui::chartkit {
namespace {

// Gains this far below the peak sit on the rim of a polar plot.
constexpr double kPolarRangeDb = 30;
constexpr double kRingStepDb = 5;
// Room left of a polar plot for its ring labels, and the gap on each side of the angle labels,
// left of which they stand.
constexpr int kRingLabelRoom = 40;
constexpr double kRingLabelGap = 4;
}  // namespace

QChartView* NewView(QWidget* parent, const char* name, QChart* chart) {
  auto* view = new QChartView(chart, parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setFocusPolicy(Qt::NoFocus);  // Tab goes from entry to entry, not through the plots
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return view;
}

QValueAxis* Axis(const QString& title, double low, double high) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setRange(low, high);
  axis->setLabelFormat("%.4g");
  return axis;
}

QLineSeries* Series(const QString& name, const QColor& colour, Qt::PenStyle style) {
  auto* series = new QLineSeries;
  series->setName(name);
  QPen pen(colour);
  pen.setWidthF(2);
  pen.setStyle(style);
  series->setPen(pen);
  return series;
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

// A range that holds the values, with a little room; [0, 1] when there are none.
std::pair<double, double> Range(const std::vector<double>& values, double pad) {
  if (values.empty()) return {0, 1};
  auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  const double room = std::max(pad, (*hi - *lo) * 0.05);
  return {std::floor(*lo - room), std::ceil(*hi + room)};
}

void ResetChart(QChart* chart, const QString& title) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  chart->setTitle(title);
}

PolarCutChart::PolarCutChart(QWidget* parent, const char* name)
    : View(NewView(parent, name, new QPolarChart)),
      labels_(static_cast<QPolarChart*>(View->chart())) {}

void PolarCutChart::Show(const QString& title, const bs::simulate::PatternCut& cut) {
  auto* chart = static_cast<QPolarChart*>(View->chart());
  ResetChart(
      chart,
      cut.points.empty()
          ? title
          : QString("%1, 3 dB beamwidth %2 deg").arg(title).arg(cut.beamwidthDeg, 0, 'f', 1));
  double peak = -1e9;
  for (const auto& p : cut.points) peak = std::max(peak, p.gainDbi);
  if (cut.points.empty()) peak = 0;
  const double top = std::ceil(peak / kRingStepDb) * kRingStepDb;
  const double floor = top - kPolarRangeDb - kRingStepDb;
  auto* angle = Axis("", 0, 360);
  angle->setTickCount(13);
  angle->setLabelFormat("%d");
  auto* radius = Axis("", floor, top);
  radius->setTickCount(static_cast<int>((top - floor) / kRingStepDb) + 1);
  radius->setLabelsVisible(false);
  chart->addAxis(angle, QPolarChart::PolarOrientationAngular);
  chart->addAxis(radius, QPolarChart::PolarOrientationRadial);
  auto* series = Series("dBi", QColor(0, 90, 170));
  for (const auto& p : cut.points) series->append(p.angleDeg, std::max(p.gainDbi, floor));
  Attach(chart, series, angle, radius);
  chart->legend()->hide();
  labels_.Show(floor, top, kRingStepDb);
}

PolarCutChart::RingLabels::RingLabels(QPolarChart* chart) : chart_(chart) {
  chart_->setMargins(QMargins(kRingLabelRoom, 4, 4, 4));
  placing_ = QObject::connect(chart_, &QChart::plotAreaChanged, chart_, [this] { Place(); });
}

PolarCutChart::RingLabels::~RingLabels() {
  QObject::disconnect(placing_);
}

void PolarCutChart::RingLabels::Show(double floorDbi, double topDbi, double stepDb) {
  qDeleteAll(labels_);
  labels_.clear();
  gains_.clear();
  floor_ = floorDbi;
  top_ = topDbi;
  // The rings above the centre, and "dBi" over them; the centre needs no label.
  const auto add = [this](const QString& text, double gain) {
    auto* label = new QGraphicsSimpleTextItem(text, chart_);
    label->setFont(chart_->axes().isEmpty() ? chart_->font()
                                            : chart_->axes().front()->labelsFont());
    label->setBrush(QColor(90, 90, 90));
    labels_ << label;
    gains_ << gain;
  };
  for (double gain = topDbi; gain > floorDbi + stepDb / 2; gain -= stepDb)
    add(QString::number(gain), gain);
  add("dBi", topDbi + stepDb);
  Place();
}

void PolarCutChart::RingLabels::Place() {
  if (labels_.isEmpty()) return;
  const QRectF area = chart_->plotArea();
  const double rim = area.width() / 2;
  // Right-aligned left of the widest angle label ("270" on the left of the rim).
  const double right = area.left() -
                       QFontMetricsF(labels_.front()->font()).horizontalAdvance("270") -
                       2 * kRingLabelGap;
  for (qsizetype i = 0; i < labels_.size(); ++i) {
    const double r = (gains_[i] - floor_) / (top_ - floor_) * rim;
    const QRectF box = labels_[i]->boundingRect();
    labels_[i]->setPos(right - box.width(), area.center().y() - r - box.height() / 2);
  }
}

}  // namespace bs::gui::chartkit
