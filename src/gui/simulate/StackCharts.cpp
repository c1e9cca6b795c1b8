#include "gui/simulate/StackCharts.h"

#include <algorithm>

namespace bs::gui {
namespace {

using namespace chartkit;
using bs::simulate::StackResult;

// The distance a stack's plot runs along: the horizontal one unless the antennas are only
// one above the other.
double PlotDistance(const StackResult& r, const bs::simulate::StackDistances& d) {
  return bs::simulate::InfoOf(r.arrangement).horizontal ? d.horizontalMm : d.verticalMm;
}

void MarkDistance(QChart* chart, const QString& name, double mm, const QColor& colour,
                  Qt::PenStyle style, QValueAxis* x, QValueAxis* y) {
  auto* marker = Series(name, colour, style);
  marker->append(mm, y->min());
  marker->append(mm, y->max());
  Attach(chart, marker, x, y);
}

void ShowDistances(QChart* chart, const StackResult* r) {
  ResetChart(chart, "Stack gain and highest side lobe against distance");
  auto* gain = Series("Stack gain dB", QColor(0, 90, 170));
  auto* lobe = Series("Side lobe dB", QColor(200, 80, 0));
  std::vector<double> xs, gains, lobes;
  if (r != nullptr)
    for (const auto& p : r->sweep) {
      if (!p.ok) continue;
      const double x = PlotDistance(*r, p.distances);
      xs.push_back(x);
      gain->append(x, p.stackGainDb);
      gains.push_back(p.stackGainDb);
      if (p.sideLobeDb > -999) {
        lobe->append(x, p.sideLobeDb);
        lobes.push_back(p.sideLobeDb);
      }
    }
  const auto [x0, x1] = Range(xs, 10);
  const auto [g0, g1] = Range(gains, 0.5);
  const auto [l0, l1] = Range(lobes, 1);
  auto* x = Axis("Distance mm", x0, x1);
  auto* left = Axis("Stack gain dB", g0, g1);
  auto* right = Axis("Side lobe dB", l0, l1);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(left, Qt::AlignLeft);
  chart->addAxis(right, Qt::AlignRight);
  Attach(chart, gain, x, left);
  Attach(chart, lobe, x, right);
  if (r == nullptr || r->sweep.empty()) return;
  MarkDistance(chart, "DL6WU", PlotDistance(*r, r->dl6wu), Qt::darkGray, Qt::DashLine, x, left);
  if (const auto* best = r->Optimum())
    MarkDistance(chart, "Optimum", PlotDistance(*r, best->distances), QColor(0, 130, 60),
                 Qt::DotLine, x, left);
}

}  // namespace

StackCharts::StackCharts(QWidget* parent)
    : DistanceChart(NewView(parent, "DistanceChart", new QChart)),
      ePlane_(parent, "EPlaneChart"),
      hPlane_(parent, "HPlaneChart"),
      EPlaneChart(ePlane_.View),
      HPlaneChart(hPlane_.View) {}

void StackCharts::Clear() {
  ShowDistances(DistanceChart->chart(), nullptr);
  ePlane_.Show("Stack E-plane", {});
  hPlane_.Show("Stack H-plane", {});
}

void StackCharts::Show(const StackResult& result) {
  ShowDistances(DistanceChart->chart(), &result);
  ePlane_.Show("Stack E-plane", result.chosen.ePlane);
  hPlane_.Show("Stack H-plane", result.chosen.hPlane);
}

void StackCharts::Render(QPainter& painter, const QRectF& target) {
  const double h = target.height() / 2;
  DistanceChart->render(&painter, QRectF(target.left(), target.top(), target.width(), h));
  const double w = target.width() / 2;
  EPlaneChart->render(&painter, QRectF(target.left(), target.top() + h, w, h));
  HPlaneChart->render(&painter, QRectF(target.left() + w, target.top() + h, w, h));
}

}  // namespace bs::gui
