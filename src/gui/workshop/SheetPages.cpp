#include "gui/workshop/SheetPages.h"

#include <QPainter>
#include <algorithm>

#include "core/platform/Errors.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/ResizeKit.h"
#include "gui/platform/Text.h"
#include "gui/platform/WidgetKit.h"
#include "sheet/SheetPainter.h"

namespace bs::gui {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kDeskMargin = 10;  // pixels of desk around the paper
constexpr int kShadow = 4;

QColor Desk() {
  return QColor(0x5a, 0x5a, 0x50);
}

}  // namespace

SheetPreview::SheetPreview(QWidget* parent) : QWidget(parent) {}

void SheetPreview::ShowSheet(const bs::workshop::BuildersSheet& sheet) {
  const auto paper = bs::workshop::SizeOf(sheet.paper);
  paperMm_ = QSizeF(paper.width, paper.height);
  layout_ = std::make_unique<bs::sheet::SheetLayout>(sheet, bs::sheet::PrintableMm(sheet.paper));
  text_.clear();
  page_ = 0;
  update();
}

void SheetPreview::ShowText(const QString& text) {
  layout_.reset();
  text_ = text;
  page_ = 0;
  update();
}

void SheetPreview::ShowPage(int page) {
  page_ = std::clamp(page, 0, std::max(0, PageCount() - 1));
  update();
}

void SheetPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Desk());
  if (!layout_) {
    painter.setPen(Qt::white);
    painter.setFont(Arial(ResizeKit::Of(this) ? ResizeKit::Of(this)->ScaledPixels(17) : 17));
    painter.drawText(rect().adjusted(3 * kDeskMargin, 0, -3 * kDeskMargin, 0),
                     Qt::AlignCenter | Qt::TextWordWrap, text_);
    return;
  }
  const QRectF desk = QRectF(rect()).adjusted(kDeskMargin, kDeskMargin, -kDeskMargin - kShadow,
                                              -kDeskMargin - kShadow);
  const double pixelsPerMm =
      std::min(desk.width() / paperMm_.width(), desk.height() / paperMm_.height());
  QRectF paper(QPointF(0, 0), paperMm_ * pixelsPerMm);
  paper.moveCenter(desk.center());
  painter.fillRect(paper.translated(kShadow, kShadow), QColor(0x30, 0x30, 0x28));
  painter.fillRect(paper, Qt::white);
  const double margin = bs::sheet::kMarginMm * pixelsPerMm;
  painter.translate(paper.topLeft() + QPointF(margin, margin));
  layout_->PaintPage(page_, painter, pixelsPerMm);
}

int PrintSheet(const bs::workshop::BuildersSheet& sheet, bs::Printer& printer) {
  printer.SetTitle(sheet.title);
  printer.BeginDoc();
  const int width = printer.PageWidth();
  const int height = printer.PageHeight();
  const double pixelsPerMm = printer.PixelsPerInch() / kMmPerInch;
  if (width <= 0 || height <= 0 || !(pixelsPerMm > 0)) {
    printer.EndDoc();
    throw bs::Error("Printing failed: the printer gives no page size");
  }
  const bs::sheet::SheetLayout layout(sheet, QSizeF(width / pixelsPerMm, height / pixelsPerMm));
  for (int page = 0; page < layout.PageCount(); ++page) {
    if (page > 0) printer.NewPage();
    const Drawing drawing(
        "Builder's sheet page " + std::to_string(page + 1), QSizeF(width, height),
        [&](QPainter& painter, const QRectF&) { layout.PaintPage(page, painter, pixelsPerMm); });
    printer.StretchDraw({0, 0, width, height}, drawing);
  }
  printer.EndDoc();
  return layout.PageCount();
}

}  // namespace bs::gui
