#pragma once
// The builder's sheet laid out on pages of a printable area given in mm: text, ruled tables,
// the boom drawing, the bending template and its scale bar. Every text and figure comes from the
// core's BuildersSheet; this only measures, places and paginates. A page paints on any painter
// at any resolution, so the same layout serves the PDF, the printer and the screen's preview.
#include <QFont>
#include <QPainter>
#include <QSizeF>
#include <functional>
#include <vector>

#include "core/workshop/Sheet.h"

namespace bs::sheet {

// The faces of the sheet (Debian package fonts-liberation, which the program depends on).
inline constexpr const char* kSheetFace = "Liberation Sans";
inline constexpr double kMarginMm = 15;

class SheetLayout {
 public:
  SheetLayout(const bs::workshop::BuildersSheet& sheet, QSizeF printableMm);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Paints a page with its top left corner at the painter's origin, `pixelsPerMm` device pixels
  // to the millimetre.
  void PaintPage(int page, QPainter& painter, double pixelsPerMm) const;

 private:
  class Canvas;
  using Op = std::function<void(Canvas&)>;
  using Page = std::vector<Op>;

  double Room() const { return size_.height() - footer_ - y_; }
  void NeedRoom(double mm);
  void NewPage();
  void Add(Op op) { pages_.back().push_back(std::move(op)); }

  void Heading(const std::string& text, double points);
  void Paragraph(const std::string& text, double points, bool bold = false);
  void Table(const bs::workshop::SheetTable& table);
  void Boom(const bs::workshop::BuildersSheet& sheet);
  void Template(const bs::workshop::BendingPlan& plan);
  void ScaleBar();

  QSizeF size_;
  double footer_;
  double y_ = 0;
  std::vector<Page> pages_;
  std::string footerText_;
};

// The sheet's font at a size in points, for measuring and painting.
QFont SheetFont(double points, bool bold = false);

}  // namespace bs::sheet
