#pragma once
// The builder's sheet as a PDF (Qt's PDF writer on the sheet's paper, margins of 15 mm) and
// the paper's printable area. beamsmith-cli paints without a display: the first PDF it makes
// starts a QGuiApplication on the offscreen platform (with a private runtime folder for the run
// when the environment names none).
#include <QPageSize>
#include <QSizeF>
#include <string>

#include "core/workshop/Sheet.h"

namespace bs::sheet {

QPageSize PageSizeOf(bs::workshop::Paper paper);
// The paper less the margins, in mm.
QSizeF PrintableMm(bs::workshop::Paper paper);

// The PDF file's bytes.
std::string SheetPdf(const bs::workshop::BuildersSheet& sheet);
// Writes the PDF through the program's one file writer: complete before it replaces the target.
void WriteSheetPdf(const std::string& path, const bs::workshop::BuildersSheet& sheet);

// Starts the offscreen QGuiApplication that painting needs, unless one runs.
void EnsurePaintingApplication();

}  // namespace bs::sheet
