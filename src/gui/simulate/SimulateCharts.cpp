#include "gui/simulate/SimulateCharts.h"

#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPolarChart>
#include <QValueAxis>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace bs::gui {
namespace {

using namespace chartkit;

using bs::simulate::PatternCut;
using bs::simulate::SweepResult;

constexpr double kMaxSwrShown = 10;

// A frequency chart with a y axis on each side: the axes are added, and returned as x, left,
// right.
struct FrequencyAxes {
  QValueAxis* x;
  QValueAxis* left;
  QValueAxis* right;
};
FrequencyAxes AddFrequencyAxes(QChart* chart, const SweepResult& r, QValueAxis* left,
                               QValueAxis* right) {
  // Before a sweep the axis spans the default sweep around the design frequency.
  const double f0 = r.points.empty() ? r.designMhz * 0.95 : r.points.front().mhz;
  const double f1 = r.points.empty() ? r.designMhz * 1.05 : r.points.back().mhz;
  auto* x = Axis("MHz", f0, f1 > f0 ? f1 : f0 + 1);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(left, Qt::AlignLeft);
  chart->addAxis(right, Qt::AlignRight);
  return {x, left, right};
}

// The design frequency as a dashed vertical line across the y range.
void MarkDesign(QChart* chart, double mhz, QValueAxis* x, QValueAxis* y) {
  auto* marker = Series(QString("Design %1 MHz").arg(mhz, 0, 'f', 3), Qt::darkGray, Qt::DashLine);
  marker->append(mhz, y->min());
  marker->append(mhz, y->max());
  Attach(chart, marker, x, y);
}

void ShowGain(QChart* chart, const SweepResult& r) {
  ResetChart(chart, "Forward gain and front-to-back");
  auto* gain = Series("Gain dBi", QColor(0, 90, 170));
  auto* fb = Series("F/B dB", QColor(200, 80, 0));
  std::vector<double> gains, fbs;
  for (const auto& p : r.points) {
    if (!p.ok) continue;
    gain->append(p.mhz, p.forwardDbi);
    fb->append(p.mhz, p.frontToBackDb);
    gains.push_back(p.forwardDbi);
    fbs.push_back(p.frontToBackDb);
  }
  const auto [g0, g1] = Range(gains, 0.5);
  const auto [b0, b1] = Range(fbs, 1);
  const auto axes = AddFrequencyAxes(chart, r, Axis("Gain dBi", g0, g1), Axis("F/B dB", b0, b1));
  Attach(chart, gain, axes.x, axes.left);
  Attach(chart, fb, axes.x, axes.right);
  MarkDesign(chart, r.designMhz, axes.x, axes.left);
}

void ShowSwr(QChart* chart, const SweepResult& r) {
  ResetChart(chart, QString("SWR (%1 ohm) and feed impedance R + jX").arg(r.referenceOhm));
  auto* swr = Series("SWR", QColor(0, 130, 60));
  auto* res = Series("R ohm", QColor(120, 0, 160));
  auto* rea = Series("X ohm", QColor(160, 120, 0), Qt::DotLine);
  std::vector<double> ohms;
  for (const auto& p : r.points) {
    if (!p.ok) continue;
    swr->append(p.mhz, std::min(p.swr, kMaxSwrShown));
    res->append(p.mhz, p.impedance.real());
    rea->append(p.mhz, p.impedance.imag());
    ohms.push_back(p.impedance.real());
    ohms.push_back(p.impedance.imag());
  }
  const auto [o0, o1] = Range(ohms, 5);
  const auto axes = AddFrequencyAxes(chart, r, Axis("SWR", 1, kMaxSwrShown), Axis("ohm", o0, o1));
  Attach(chart, swr, axes.x, axes.left);
  Attach(chart, res, axes.x, axes.right);
  Attach(chart, rea, axes.x, axes.right);
  MarkDesign(chart, r.designMhz, axes.x, axes.left);
}

}  // namespace

SimulateCharts::SimulateCharts(QWidget* parent)
    : GainChart(NewView(parent, "GainChart", new QChart)),
      SwrChart(NewView(parent, "SwrChart", new QChart)),
      ePlane_(parent, "EPlaneChart"),
      hPlane_(parent, "HPlaneChart"),
      EPlaneChart(ePlane_.View),
      HPlaneChart(hPlane_.View) {}

void SimulateCharts::Clear(double designMhz, double referenceOhm) {
  SweepResult planned;
  planned.designMhz = designMhz;
  planned.referenceOhm = referenceOhm;
  Show(planned);
}

void SimulateCharts::Show(const SweepResult& result) {
  ShowGain(GainChart->chart(), result);
  ShowSwr(SwrChart->chart(), result);
  ePlane_.Show("E-plane", result.ePlane);
  hPlane_.Show("H-plane", result.hPlane);
}

void SimulateCharts::ShowMeasured(const std::vector<bs::simulate::MeasuredPoint>& points) {
  QChart* chart = SwrChart->chart();
  const auto x = chart->axes(Qt::Horizontal);
  const auto y = chart->axes(Qt::Vertical);
  if (x.empty() || y.size() < 2) return;
  auto* mhz = static_cast<QValueAxis*>(x.front());
  auto* swrAxis = static_cast<QValueAxis*>(y[0]);
  auto* ohmAxis = static_cast<QValueAxis*>(y[1]);
  auto* swr = Series("Measured (dashed)", QColor(0, 130, 60), Qt::DashLine);
  auto* res = Series("Measured R", QColor(120, 0, 160), Qt::DashLine);
  auto* rea = Series("Measured X", QColor(160, 120, 0), Qt::DashLine);
  double low = ohmAxis->min(), high = ohmAxis->max();
  for (const auto& p : points) {
    if (p.mhz < mhz->min() || p.mhz > mhz->max()) continue;
    swr->append(p.mhz, std::min(p.swr, kMaxSwrShown));
    if (!std::isfinite(p.impedance.real()) || !std::isfinite(p.impedance.imag())) continue;
    res->append(p.mhz, p.impedance.real());
    rea->append(p.mhz, p.impedance.imag());
    low = std::min({low, p.impedance.real(), p.impedance.imag()});
    high = std::max({high, p.impedance.real(), p.impedance.imag()});
  }
  ohmAxis->setRange(std::floor(low), std::ceil(high));
  Attach(chart, swr, mhz, swrAxis);
  Attach(chart, res, mhz, ohmAxis);
  Attach(chart, rea, mhz, ohmAxis);
  // One legend entry for the measured curves; the design frequency is named on the gain plot.
  for (QAbstractSeries* series : chart->series())
    if (series == res || series == rea || series->name().startsWith("Design"))
      for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

void SimulateCharts::Render(QPainter& painter, const QRectF& target) {
  QChartView* views[] = {GainChart, SwrChart, EPlaneChart, HPlaneChart};
  const double w = target.width() / 2;
  const double h = target.height() / 2;
  for (int i = 0; i < 4; ++i) {
    const QRectF cell(target.left() + (i % 2) * w, target.top() + (i / 2) * h, w, h);
    views[i]->render(&painter, cell);
  }
}

}  // namespace bs::gui
