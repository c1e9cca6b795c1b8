#pragma once
// The builder's sheet's pages on the Workshop screen and on the printer: a preview that paints
// one page of the sheet's layout on its paper, scaled to the control, and the sheet printed page
// by page on the printer's printable area at full scale, so the template and its scale bar keep
// their size.
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <memory>

#include "core/platform/Printer.h"
#include "core/workshop/Sheet.h"
#include "sheet/SheetLayout.h"

namespace bs::gui {

class SheetPreview : public QWidget {
 public:
  explicit SheetPreview(QWidget* parent);

  // The sheet laid out on its paper, showing its first page.
  void ShowSheet(const bs::workshop::BuildersSheet& sheet);
  // A text in place of the pages (why there are none).
  void ShowText(const QString& text);
  // Turns to a page; one outside the sheet is taken as its nearest.
  void ShowPage(int page);

  int Page() const { return page_; }
  int PageCount() const { return layout_ ? layout_->PageCount() : 0; }
  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<bs::sheet::SheetLayout> layout_;
  QSizeF paperMm_;
  int page_ = 0;
  QString text_;
};

// Prints every page of the sheet, laid out on the printer's printable area; returns the count.
int PrintSheet(const bs::workshop::BuildersSheet& sheet, bs::Printer& printer);

}  // namespace bs::gui
