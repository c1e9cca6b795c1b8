#pragma once
// The Tolerance screen's histograms: how the builds spread in forward gain, front-to-back and
// SWR at the design frequency, with the design as built exactly and the 5 % and 95 % marks.
#include <QChartView>
#include <QPainter>

#include "core/simulate/Tolerance.h"
#include "gui/simulate/ChartKit.h"

namespace bs::gui {

class ToleranceCharts {
 public:
  explicit ToleranceCharts(QWidget* parent);
  void Clear();
  void Show(const bs::simulate::ToleranceResult& result);
  // The three histograms side by side, drawn into the rectangle (for printing).
  void Render(QPainter& painter, const QRectF& target);

  QChartView* GainHistogram;
  QChartView* FrontToBackHistogram;
  QChartView* SwrHistogram;
};

}  // namespace bs::gui
