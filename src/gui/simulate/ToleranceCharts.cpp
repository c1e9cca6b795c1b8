#include "gui/simulate/ToleranceCharts.h"

#include <QAreaSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace bs::gui {
namespace {

using namespace chartkit;

using bs::simulate::SweepPoint;

// The bins of a histogram over [low, high]: about the square root of the count, 5 to 30.
std::vector<int> Bins(const std::vector<double>& values, double low, double high) {
  const int count = std::clamp(static_cast<int>(std::sqrt(values.size())), 5, 30);
  std::vector<int> bins(static_cast<std::size_t>(count), 0);
  for (const double v : values) {
    const int at = static_cast<int>((v - low) / (high - low) * count);
    ++bins[static_cast<std::size_t>(std::clamp(at, 0, count - 1))];
  }
  return bins;
}

void AddAxes(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

void Marker(QChart* chart, const QString& name, double at, const QColor& colour, Qt::PenStyle style,
            QValueAxis* x, QValueAxis* y) {
  auto* line = Series(name, colour, style);
  line->append(at, 0);
  line->append(at, y->max());
  AddAxes(chart, line, x, y);
}

void ShowHistogram(QChartView* view, const QString& title, const QString& unit,
                   const std::vector<double>& values, double design) {
  QChart* chart = view->chart();
  ResetChart(chart, title);
  std::vector<double> finite;
  for (const double v : values)
    if (std::isfinite(v)) finite.push_back(v);
  double low = design, high = design;
  for (const double v : finite) low = std::min(low, v), high = std::max(high, v);
  const double room = std::max((high - low) * 0.05, std::max(std::fabs(design) * 1e-3, 1e-3));
  low -= room;
  high += room;
  const auto bins = Bins(finite, low, high);
  const double width = (high - low) / static_cast<double>(bins.size());
  auto* outline = Series("Builds", QColor(0, 90, 170), Qt::SolidLine);
  int most = 1;
  for (std::size_t i = 0; i < bins.size(); ++i) {
    const double left = low + width * static_cast<double>(i);
    outline->append(left, 0);
    outline->append(left, bins[i]);
    outline->append(left + width, bins[i]);
    outline->append(left + width, 0);
    most = std::max(most, bins[i]);
  }
  auto* area = new QAreaSeries(outline);
  area->setName("Builds");
  area->setBrush(QColor(0, 90, 170, 90));
  area->setPen(QPen(QColor(0, 90, 170), 1.5));
  auto* x = new QValueAxis;
  x->setTitleText(unit);
  x->setRange(low, high);
  x->setLabelFormat("%.4g");
  auto* y = new QValueAxis;
  y->setTitleText("Builds");
  y->setRange(0, std::ceil(most * 1.1));
  y->setLabelFormat("%d");
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  AddAxes(chart, area, x, y);
  Marker(chart, "Design", design, Qt::darkGray, Qt::DashLine, x, y);
  if (finite.empty()) return;
  Marker(chart, "5 % and 95 %", bs::simulate::Percentile(finite, 0.05), QColor(200, 40, 40),
         Qt::DotLine, x, y);
  auto* high95 = Series("", QColor(200, 40, 40), Qt::DotLine);
  high95->append(bs::simulate::Percentile(finite, 0.95), 0);
  high95->append(bs::simulate::Percentile(finite, 0.95), y->max());
  AddAxes(chart, high95, x, y);
  chart->legend()->markers(high95).front()->setVisible(false);
}

std::vector<double> Column(const bs::simulate::ToleranceResult& r, double SweepPoint::*field) {
  std::vector<double> values;
  for (const auto& build : r.builds)
    if (!build.empty()) values.push_back(build.front().*field);
  return values;
}

}  // namespace

ToleranceCharts::ToleranceCharts(QWidget* parent)
    : GainHistogram(NewView(parent, "GainHistogram", new QChart)),
      FrontToBackHistogram(NewView(parent, "FrontToBackHistogram", new QChart)),
      SwrHistogram(NewView(parent, "SwrHistogram", new QChart)) {
  Clear();
}

void ToleranceCharts::Clear() {
  ResetChart(GainHistogram->chart(), "Forward gain of the builds");
  ResetChart(FrontToBackHistogram->chart(), "Front-to-back of the builds");
  ResetChart(SwrHistogram->chart(), "SWR of the builds");
}

void ToleranceCharts::Show(const bs::simulate::ToleranceResult& r) {
  if (r.frequencies.empty()) return Clear();
  const SweepPoint& design = r.frequencies.front().design;
  const QString at = QString(" at %1 MHz").arg(r.frequencies.front().mhz, 0, 'f', 3);
  ShowHistogram(GainHistogram, "Forward gain" + at, "dBi", Column(r, &SweepPoint::forwardDbi),
                design.forwardDbi);
  ShowHistogram(FrontToBackHistogram, "Front-to-back" + at, "dB",
                Column(r, &SweepPoint::frontToBackDb), design.frontToBackDb);
  ShowHistogram(SwrHistogram, QString("SWR (%1 ohm)").arg(r.referenceOhm) + at, "SWR",
                Column(r, &SweepPoint::swr), design.swr);
}

void ToleranceCharts::Render(QPainter& painter, const QRectF& target) {
  QChartView* views[] = {GainHistogram, FrontToBackHistogram, SwrHistogram};
  const double w = target.width() / 3;
  for (int i = 0; i < 3; ++i)
    views[i]->render(&painter, QRectF(target.left() + i * w, target.top(), w, target.height()));
}

}  // namespace bs::gui
