#pragma once
// The four plots of the Simulate screen: gain and front-to-back against frequency, SWR and the
// feed impedance against frequency (both with the design frequency marked), and the E-plane
// and H-plane pattern cuts at the design frequency as polar plots.
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPolarChart>

#include "core/simulate/Measured.h"
#include "core/simulate/Sweep.h"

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
  QChartView* EPlaneChart;
  QChartView* HPlaneChart;

 private:
  // The gain of each ring of a polar plot, written beside the plot rather than on its 0 degree
  // line, where the main lobe lies.
  class RingLabels {
   public:
    explicit RingLabels(QPolarChart* chart);
    ~RingLabels();
    RingLabels(const RingLabels&) = delete;
    RingLabels& operator=(const RingLabels&) = delete;
    void Show(double floorDbi, double topDbi, double stepDb);
    void Place();

   private:
    QPolarChart* chart_;
    QMetaObject::Connection placing_;
    QList<QGraphicsSimpleTextItem*> labels_;
    QList<double> gains_;
    double floor_ = 0;
    double top_ = 1;
  };
  void ShowCut(QChartView* view, RingLabels& labels, const QString& title,
               const bs::simulate::PatternCut& cut);

  RingLabels eLabels_;
  RingLabels hLabels_;
};

}  // namespace bs::gui
