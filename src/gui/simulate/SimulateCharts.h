#pragma once
// The four plots of the Simulate screen: gain and front-to-back against frequency, SWR and the
// feed impedance against frequency (both with the design frequency marked), and the E-plane
// and H-plane pattern cuts at the design frequency as polar plots.
#include <QChartView>
#include <QPainter>

#include "core/simulate/Measured.h"
#include "core/simulate/Sweep.h"
#include "gui/simulate/ChartKit.h"

namespace bs::gui {

class SimulateCharts {
 public:
  explicit SimulateCharts(QWidget* parent);

  // Empty plots with their titles and axes, for a sweep around the design frequency whose SWR
  // is taken against the reference.
  void Clear(double designMhz, double referenceOhm);
  void Show(const bs::simulate::SweepResult& result);
  // The measured SWR and R + jX on the SWR plot beside the simulated ones, within its frequency
  // range; the ohm axis widens to hold them.
  void ShowMeasured(const std::vector<bs::simulate::MeasuredPoint>& points);
  // The four plots side by side in two rows, drawn into the rectangle (for printing).
  void Render(QPainter& painter, const QRectF& target);

  QChartView* GainChart;
  QChartView* SwrChart;

 private:
  chartkit::PolarCutChart ePlane_;  // before the views that point into them
  chartkit::PolarCutChart hPlane_;

 public:
  QChartView* EPlaneChart;
  QChartView* HPlaneChart;
};

}  // namespace bs::gui
