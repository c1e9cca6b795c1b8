#include "sheet/SheetPainter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "core/platform/Errors.h"
#include "core/platform/TextFile.h"
#include "sheet/SheetLayout.h"

namespace bs::sheet {

namespace {

constexpr int kPdfDpi = 1200;
constexpr double kMmPerInch = 25.4;

// Qt wants the user's runtime folder once it paints. A run without one (a cron job, a container,
// su) gets a folder of its own (mode 0700) for that run alone, removed when the program ends,
// rather than Qt's warning on stderr and a folder of Qt's left behind.
std::unique_ptr<QTemporaryDir> PrivateRuntimeDir() {
  const char* given = std::getenv("XDG_RUNTIME_DIR");
  if (given && *given) return nullptr;
  auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/beamsmith-runtime-XXXXXX");
  if (!dir->isValid()) return nullptr;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir->path()));
  return dir;
}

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
  // Made before the application, so it goes after it.
  static const std::unique_ptr<QTemporaryDir> runtime = PrivateRuntimeDir();
  static int argc = 3;
  static char name[] = "beamsmith-cli";
  static char platformOption[] = "-platform";
  static char offscreen[] = "offscreen";
  static char* argv[] = {name, platformOption, offscreen, nullptr};
  static QGuiApplication application(argc, argv);
}

}  // namespace bs::sheet
