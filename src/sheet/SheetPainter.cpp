#include "sheet/SheetPainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include "core/platform/Errors.h"
#include "core/platform/TextFile.h"
#include "sheet/SheetLayout.h"

namespace bs::sheet {

namespace {

constexpr int kPdfDpi = 1200;
constexpr double kMmPerInch = 25.4;

}  // namespace

QPageSize PageSizeOf(bs::workshop::Paper paper) {
  return QPageSize(paper == bs::workshop::Paper::kLetter ? QPageSize::Letter : QPageSize::A4);
}

QSizeF PrintableMm(bs::workshop::Paper paper) {
  const auto size = bs::workshop::SizeOf(paper);
  return {size.width - 2 * kMarginMm, size.height - 2 * kMarginMm};
}

std::string SheetPdf(const bs::workshop::BuildersSheet& sheet) {
  EnsurePaintingApplication();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfDpi);
    pdf.setTitle(QString::fromStdString(sheet.title));
    pdf.setCreator(QString::fromStdString(sheet.footer));
    pdf.setPageSize(PageSizeOf(sheet.paper));
    pdf.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
    const SheetLayout layout(sheet, PrintableMm(sheet.paper));
    QPainter painter;
    if (!painter.begin(&pdf)) throw bs::Error("The PDF cannot be painted");
    for (int page = 0; page < layout.PageCount(); ++page) {
      if (page > 0) pdf.newPage();
      layout.PaintPage(page, painter, kPdfDpi / kMmPerInch);
    }
    painter.end();
  }
  return bytes.toStdString();
}

void WriteSheetPdf(const std::string& path, const bs::workshop::BuildersSheet& sheet) {
  bs::WriteFileBytes(path, SheetPdf(sheet));
}

void EnsurePaintingApplication() {
  if (QGuiApplication::instance()) return;
  static int argc = 3;
  static char name[] = "beamsmith-cli";
  static char platformOption[] = "-platform";
  static char offscreen[] = "offscreen";
  static char* argv[] = {name, platformOption, offscreen, nullptr};
  static QGuiApplication application(argc, argv);
}

}  // namespace bs::sheet
