/*
 * Draws a whole screen tree into a PNG or a PDF whose size follows from the tree. writeTreePicture
 * measures and lays out the tree once, adds the margin to get the full size, and hands the
 * finished layout to paintPng or paintPdf. Both shift the origin by the margin and share
 * drawWholeTree.
 */
#include "app/kinvtool/TreePicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "app/kinvtool/OffscreenApplication.h"
#include "app/kinvtool/PaintedFile.h"
#include "core/trees/ScreenTree.h"
#include "core/trees/TreeDrawing.h"
#include "gui/platform/PainterSurface.h"

namespace kinvela::tool {

namespace {

constexpr int kDotsPerInch = 96;
constexpr int kMargin = 10;  // white round the tree

QImage blankImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // Qt wants dots per metre: 96 / 0.0254 is 3779.5, and adding 0.5 before the cut rounds it to
  // 3780.
  const int dotsPerMetre = static_cast<int>(kDotsPerInch / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  // A new QImage has uninitialised pixels, so it must be filled before anything is drawn.
  image.fill(Qt::white);
  return image;
}

// The whole tree at its own size, with the screen's colours.
void drawWholeTree(TreeLayout& layout, QPainter& painter) {
  PainterSurface surface(painter);
  TreeViewport viewport;
  viewport.view = TreeView::overview;
  TreeDrawing drawing(layout, surface, viewport, screenBoxFont(), screenNumberFont());
  drawing.drawTree();
}

// Encoded in memory first: libpng itself would print a failed file write on standard error.
std::string paintPng(TreeLayout& layout, int width, int height, const QString& path) {
  QImage image = blankImage(width, height);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&image);
    painter.translate(kMargin, kMargin);
    drawWholeTree(layout, painter);
  }
  QByteArray png;
  QBuffer buffer(&png);
  QFile file(path);
  // The file is opened only once the encoding has succeeded; flush brings out write errors that
  // buffering would hide.
  const bool written = image.save(&buffer, "PNG") && file.open(QIODevice::WriteOnly) &&
                       file.write(png) == png.size() && file.flush();
  return written ? "" : "cannot write the picture";
}

// One page the size of the tree.
std::string paintPdf(TreeLayout& layout, int width, int height, const QString& path) {
  QPdfWriter pdf(path);
  pdf.setResolution(kDotsPerInch);
  pdf.setPageMargins({});
  // Page sizes are in points, 72 to the inch: 960 dots at 96 per inch give 720 points. ExactMatch
  // keeps Qt from choosing a similar standard size.
  pdf.setPageSize(QPageSize(QSizeF(width * 72.0 / kDotsPerInch, height * 72.0 / kDotsPerInch),
                            QPageSize::Point, {}, QPageSize::ExactMatch));
  QPainter painter;
  if (!painter.begin(&pdf)) return "cannot write the PDF file";
  painter.translate(kMargin, kMargin);
  drawWholeTree(layout, painter);
  return painter.end() ? "" : "cannot write the PDF file";
}

}  // namespace

std::string writeTreePicture(const Database& database, const TreeRequest& request,
                             const std::string& file, PictureKind kind) {
  const auto application = makeOffscreenApplication();
  // One pixel is enough to measure on, as only the resolution matters, and it equals the
  // picture's.
  const QImage measuringImage = blankImage(1, 1);
  PainterSurface measuring(&measuringImage);
  TreeLayout layout(database, measuring);
  buildScreenTree(request, layout);
  // The margin counts on both sides: a tree 500 wide gives 520.
  const int width = layout.totalWidth + 2 * kMargin;
  const int height = layout.totalHeight + 2 * kMargin;
  return writePaintedFile(file, [&](const QString& path) -> std::string {
    return kind == PictureKind::png ? paintPng(layout, width, height, path)
                                    : paintPdf(layout, width, height, path);
  });
}

}  // namespace kinvela::tool
