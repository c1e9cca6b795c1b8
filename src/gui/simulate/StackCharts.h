#pragma once
// The plots of the stack screen: the stack gain and the highest side lobe against the stacking
// distance (the DL6WU distance and the simulated optimum marked), and the stack's E-plane and
// H-plane pattern cuts at the chosen distance.
#include <QChartView>
#include <QPainter>

#include "core/simulate/Stack.h"
#include "gui/simulate/ChartKit.h"

namespace bs::gui {

class StackCharts {
 public:
  explicit StackCharts(QWidget* parent);
  // Empty plots before a run.
  void Clear();
  void Show(const bs::simulate::StackResult& result);
  // The distance plot across the top, the two cuts under it, drawn into the rectangle.
  void Render(QPainter& painter, const QRectF& target);

  QChartView* DistanceChart;

 private:
  chartkit::PolarCutChart ePlane_;  // before the views that point into them
  chartkit::PolarCutChart hPlane_;

 public:
  QChartView* EPlaneChart;
  QChartView* HPlaneChart;
};

}  // namespace bs::gui
