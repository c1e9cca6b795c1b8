#pragma once
// The pieces the plots of the simulation screens are built from: chart views, axes and line
// series in the screens' style, and the polar plot of a pattern cut with its ring labels.
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPolarChart>
#include <QValueAxis>
#include <utility>
#include <vector>

#include "core/simulate/Sweep.h"

namespace bs::gui::chartkit {

QChartView* NewView(QWidget* parent, const char* name, QChart* chart);
QValueAxis* Axis(const QString& title, double low, double high);
QLineSeries* Series(const QString& name, const QColor& colour, Qt::PenStyle style = Qt::SolidLine);
void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y);
// A range that holds the values, with a little room; [0, 1] when there are none.
std::pair<double, double> Range(const std::vector<double>& values, double pad);
// Removes every series and axis and sets the title.
void ResetChart(QChart* chart, const QString& title);

// A pattern cut as a polar plot: gain against the angle from straight ahead, the peak at the
// top ring, 30 dB down at the rim.
class PolarCutChart {
 public:
  PolarCutChart(QWidget* parent, const char* name);
  PolarCutChart(const PolarCutChart&) = delete;
  PolarCutChart& operator=(const PolarCutChart&) = delete;
  // The title gets the cut's 3 dB beamwidth when it has points.
  void Show(const QString& title, const bs::simulate::PatternCut& cut);

  QChartView* View;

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
  RingLabels labels_;
};

}  // namespace bs::gui::chartkit
