#include "sheet/SheetLayout.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

namespace bs::sheet {

namespace {

using bs::workshop::BuildersSheet;
using bs::workshop::SheetTable;

// Layout units: a hundredth of a millimetre would do, but a twentieth keeps fonts exact enough
// in whole units and every figure of the page well within range.
constexpr double kUnitsPerMm = 20;
constexpr double kPointMm = 25.4 / 72;
constexpr double kBody = 9;
constexpr double kTableFont = 8.5;
constexpr double kRowGap = 1.2;    // mm above and below a table's text
constexpr double kCellPad = 1.5;   // mm each side of a cell's text
constexpr double kLabelPitch = 3;  // mm: a rotated label's height
constexpr double kBoomRowHeight = 46;
constexpr double kThinLine = 0.15;
constexpr double kRule = 0.3;
constexpr double kTemplateText = 30;  // mm: the template's paragraph and the scale bar

QString Q(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Width of a text in mm at a size.
double TextWidth(const QString& text, double points, bool bold = false) {
  return QFontMetricsF(SheetFont(points, bold)).horizontalAdvance(text) / kUnitsPerMm;
}
double LineHeight(double points) {
  return QFontMetricsF(SheetFont(points)).lineSpacing() / kUnitsPerMm;
}

// Lines of the text that fit the width, broken at spaces.
QStringList Wrap(const QString& text, double points, bool bold, double width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && TextWidth(longer, points, bold) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty() || lines.isEmpty()) lines << line;
  return lines;
}

}  // namespace

QFont SheetFont(double points, bool bold) {
  QFont font(kSheetFace);
  font.setPixelSize(static_cast<int>(std::lround(points * kPointMm * kUnitsPerMm)));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// The painter in mm: every call takes millimetres from the page's top left corner.
class SheetLayout::Canvas {
 public:
  explicit Canvas(QPainter& painter) : p(painter) {}
  void Text(double x, double y, double w, double h, const QString& text, double points, int align,
            bool bold = false) {
    p.setFont(SheetFont(points, bold));
    p.setPen(Qt::black);
    p.drawText(R(x, y, w, h), align | Qt::AlignVCenter, text);
  }
  void Line(double x1, double y1, double x2, double y2, double width) {
    p.setPen(QPen(Qt::black, width * kUnitsPerMm, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x1, y1) * kUnitsPerMm, QPointF(x2, y2) * kUnitsPerMm);
  }
  void Fill(double x, double y, double w, double h, const QColor& color) {
    p.fillRect(R(x, y, w, h), color);
  }
  // Text turned a quarter to the left, its baseline end at (x, y): it reads upwards.
  void Upwards(double x, double y, const QString& text, double points) {
    p.save();
    p.translate(QPointF(x, y) * kUnitsPerMm);
    p.rotate(-90);
    p.setFont(SheetFont(points));
    p.setPen(Qt::black);
    p.drawText(QPointF(0, 0), text);
    p.restore();
  }
  void Path(const QPainterPath& path, double width, Qt::PenStyle style = Qt::SolidLine) {
    p.setPen(QPen(Qt::black, width * kUnitsPerMm, style));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  static QRectF R(double x, double y, double w, double h) {
    return {x * kUnitsPerMm, y * kUnitsPerMm, w * kUnitsPerMm, h * kUnitsPerMm};
  }
  QPainter& p;
};

SheetLayout::SheetLayout(const BuildersSheet& sheet, QSizeF printableMm)
    : size_(printableMm), footer_(LineHeight(kBody) + 2), footerText_(sheet.footer) {
  pages_.emplace_back();
  Heading(sheet.title, 15);
  Heading("Design", 11);
  for (const std::string& line : sheet.summary) Paragraph(line, kBody);
  for (const std::string& line : sheet.entries) Paragraph(line, kBody);
  Heading("Elements and boom marking", 11);
  Table(sheet.elementTable);
  for (const std::string& note : sheet.elementNotes) Paragraph(note, 8);
  Boom(sheet);
  NewPage();
  Heading("Cut plan", 11);
  for (const auto& plan : sheet.rodPlans) {
    NeedRoom(4 * LineHeight(kBody) + 10);
    Heading(plan.heading, 10);
    Paragraph(plan.summary, kBody);
    Table(plan.cuts);
  }
  if (sheet.bending) {
    NewPage();
    Heading("Folded dipole bending plan", 11);
    Paragraph(
        "Mark the straight rod from its end H, in this order; measurements are taken from "
        "the inside of the bends.",
        kBody);
    Table(sheet.bendingTable);
    Paragraph(sheet.bendingDistances, kBody);
    Template(*sheet.bending);
  }
  if (!sheet.balun.empty()) {
    Heading("Balun", 11);
    Paragraph(sheet.balun, kBody);
  }
  NeedRoom(sheet.checklist.size() * 2 * LineHeight(kBody) + 10);
  Heading("At the bench", 11);
  int n = 0;
  for (const std::string& item : sheet.checklist)
    Paragraph(std::to_string(++n) + ". " + item, kBody);
}

void SheetLayout::NewPage() {
  pages_.emplace_back();
  y_ = 0;
}

void SheetLayout::NeedRoom(double mm) {
  if (Room() < mm && y_ > 0) NewPage();
}

void SheetLayout::Heading(const std::string& text, double points) {
  const double h = LineHeight(points);
  NeedRoom(h * 3);
  y_ += y_ > 0 ? h * 0.6 : 0;
  const double y = y_;
  const QString q = Q(text);
  Add([=](Canvas& c) { c.Text(0, y, 1000, h, q, points, Qt::AlignLeft, true); });
  y_ += h * 1.2;
}

void SheetLayout::Paragraph(const std::string& text, double points, bool bold) {
  const double h = LineHeight(points);
  for (const QString& line : Wrap(Q(text), points, bold, size_.width())) {
    NeedRoom(h);
    const double y = y_;
    Add([=](Canvas& c) { c.Text(0, y, 1000, h, line, points, Qt::AlignLeft, bold); });
    y_ += h;
  }
  y_ += h * 0.3;
}

void SheetLayout::Table(const SheetTable& t) {
  const std::size_t columns = t.headings.size();
  std::vector<double> widths(columns, 0);
  for (std::size_t c = 0; c < columns; ++c) {
    widths[c] = TextWidth(Q(t.headings[c]), kTableFont, true);
    for (const auto& row : t.rows)
      widths[c] = std::max(widths[c], TextWidth(Q(row[c]), kTableFont));
    widths[c] += 2 * kCellPad;
  }
  std::vector<double> left(columns + 1, 0);
  for (std::size_t c = 0; c < columns; ++c) left[c + 1] = left[c] + widths[c];
  const double rowHeight = LineHeight(kTableFont) + 2 * kRowGap;
  const auto row = [&](const std::vector<std::string>& cells, bool heading) {
    NeedRoom(rowHeight * (heading ? 3 : 1));
    const double y = y_;
    std::vector<QString> texts;
    for (const std::string& cell : cells) texts.push_back(Q(cell));
    Add([=](Canvas& c) {
      for (std::size_t i = 0; i < columns; ++i) {
        const int align = t.rightAligned[i] ? Qt::AlignRight : Qt::AlignLeft;
        c.Text(left[i] + kCellPad, y, widths[i] - 2 * kCellPad, rowHeight, texts[i], kTableFont,
               align, heading);
        c.Line(left[i], y, left[i], y + rowHeight, kThinLine);
      }
      c.Line(left[columns], y, left[columns], y + rowHeight, kThinLine);
      c.Line(0, y + rowHeight, left[columns], y + rowHeight, heading ? kRule : kThinLine);
      if (heading) c.Line(0, y, left[columns], y, kRule);
    });
    y_ += rowHeight;
  };
  row(t.headings, true);
  for (const auto& cells : t.rows) {
    if (Room() < rowHeight) {
      NewPage();
      row(t.headings, true);
    }
    row(cells, false);
  }
  y_ += rowHeight * 0.5;
}

void SheetLayout::Boom(const BuildersSheet& sheet) {
  const double width = size_.width() - 20;
  const auto drawing =
      bs::workshop::BoomDrawingFor(sheet.elements, sheet.boomLength, width, kLabelPitch);
  NeedRoom(kBoomRowHeight + 12);
  Heading("Boom, " + bs::workshop::BoomScaleText(drawing.denominator) + ", rear end at the left",
          11);
  const double scale = drawing.denominator;
  for (const auto& [from, to] : drawing.rows) {
    NeedRoom(kBoomRowHeight);
    const double axis = y_ + 24;
    std::vector<std::pair<double, QString>> marks;
    for (const auto& el : sheet.elements)
      if (el.fromRear >= from && (el.fromRear < to || to >= sheet.boomLength))
        marks.emplace_back(10 + (el.fromRear - from) / scale, Q(bs::workshop::BoomMarkText(el)));
    const QString start = Q(bs::workshop::BoomEndText(from));
    const QString end = Q(bs::workshop::BoomEndText(to));
    const double length = (to - from) / scale;
    Add([=](Canvas& c) {
      c.Fill(10, axis - 1, length, 2, QColor(170, 170, 170));
      c.Line(10, axis - 1, 10 + length, axis - 1, kThinLine);
      c.Line(10, axis + 1, 10 + length, axis + 1, kThinLine);
      c.Text(0, axis + 2, 20, 4, start, 7, Qt::AlignLeft);
      c.Text(length, axis + 2, 20, 4, end, 7, Qt::AlignRight);
      for (const auto& [x, label] : marks) {
        c.Line(x, axis - 5, x, axis + 5, 0.35);
        c.Upwards(x + 1, axis - 6, label, 7);
      }
    });
    y_ = axis + 8;
  }
}

void SheetLayout::Template(const bs::workshop::BendingPlan& plan) {
  using bs::workshop::TemplateKind;
  const double f = plan.tipToTip, d = plan.bendDiam, g = plan.gap;
  // A fresh page holds the template below its paragraph and above the scale bar.
  const double room = size_.height() - footer_ - kTemplateText;
  const auto fit = bs::workshop::TemplateFor(plan, size_.width(), room);
  if (fit.kind == TemplateKind::kNone) {
    Paragraph(bs::workshop::TemplateText(fit, f), kBody);
    ScaleBar();
    return;
  }
  const bool half = fit.kind == TemplateKind::kHalf;
  // The template's own frame: x along the dipole from the tip A, y across it from the top run;
  // a half is drawn from the centre line at x = f/2 to the tip E.
  const double first = half ? f / 2 : 0, drawn = f - first;
  const double depth = fit.down ? drawn + 12 : d + 16;  // mm it takes down the page
  NeedRoom(depth + kTemplateText);
  Paragraph(bs::workshop::TemplateText(fit, f), kBody);
  // Across: the frame as it is, centred. Down: turned a quarter clockwise, so x runs down the
  // page and y to the left, centred on the page's middle.
  const double left = fit.down ? (size_.width() + d) / 2 : (size_.width() - drawn) / 2 - first;
  const double top = fit.down ? y_ + 6 - first : y_ + 8;
  const bool down = fit.down;
  Add([=](Canvas& c) {
    const double k = kUnitsPerMm, r = d / 2;
    c.p.save();
    c.p.translate(left * k, top * k);
    if (down) c.p.rotate(90);
    // The inside of the bent rod: top run, right bend, bottom run to G; H to I, left bend.
    QPainterPath path;
    path.moveTo(r * k, 0);
    path.lineTo((f - r) * k, 0);
    path.arcTo(Canvas::R(f - d, 0, d, d), 90, -180);
    path.lineTo((f / 2 + g / 2) * k, d * k);
    path.moveTo((f / 2 - g / 2) * k, d * k);
    path.lineTo(r * k, d * k);
    path.arcTo(Canvas::R(0, 0, d, d), 270, -180);
    c.p.save();
    if (half) c.p.setClipRect(Canvas::R(f / 2, -10, f / 2 + 10, d + 25));
    c.Path(path, 0.25);
    const std::pair<char, QPointF> points[] = {{'A', {-3, r}},
                                               {'B', {r, -3}},
                                               {'C', {f / 2 + (half ? 2.5 : 0), -3}},
                                               {'D', {f - r, -3}},
                                               {'E', {f + 1.5, r}},
                                               {'F', {f - r, d + 3}},
                                               {'G', {f / 2 + g / 2 + 1, d + 3}},
                                               {'H', {f / 2 - g / 2 - 1, d + 3}},
                                               {'I', {r, d + 3}}};
    for (const auto& [letter, at] : points)
      c.Text(at.x() - 1.5, at.y() - 1.5, 3, 3, QString(QChar(letter)), 8, Qt::AlignHCenter);
    c.p.restore();
    if (half) c.Line(f / 2, -6, f / 2, d + 6, kThinLine);
    c.p.restore();
  });
  y_ += depth + (down ? 0 : 2);
  ScaleBar();
}

void SheetLayout::ScaleBar() {
  NeedRoom(16);
  const double y = y_ + 2, length = bs::workshop::kScaleBarMm;
  const QString label = Q(bs::workshop::ScaleBarText());
  Add([=](Canvas& c) {
    c.Fill(0, y, length, 2.5, Qt::black);
    for (int mm = 0; mm <= static_cast<int>(length); mm += 10)
      c.Line(mm + (mm == 0                          ? kThinLine / 2
                   : mm == static_cast<int>(length) ? -kThinLine / 2
                                                    : 0),
             y + 2.5, mm, y + 4.5, kThinLine);
    c.Text(0, y + 5, 180, 4, label, 8, Qt::AlignLeft);
  });
  y_ = y + 11;
}

void SheetLayout::PaintPage(int page, QPainter& painter, double pixelsPerMm) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(pixelsPerMm / kUnitsPerMm, pixelsPerMm / kUnitsPerMm);
  Canvas canvas(painter);
  for (const Op& op : pages_.at(page)) op(canvas);
  const QString footer =
      Q(footerText_ + "   " + std::to_string(page + 1) + " / " + std::to_string(PageCount()));
  canvas.Text(0, size_.height() - footer_ + 2, size_.width(), footer_ - 2, footer, 8,
              Qt::AlignRight);
  painter.restore();
}

}  // namespace bs::sheet
