/*
 * Draws a complete tree, with a white margin, as a PNG or a PDF page cut to its size. The tree is
 * laid out against a tiny image first, because the size of the real target is known only from the
 * finished layout. Both formats then share that layout and the same drawing routine, and differ
 * only in the device under the painter.
 */
#include "app/kinvtool/TreePicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "app/kinvtool/OffscreenApplication.h"
#include "core/trees/ScreenTree.h"
#include "core/trees/TreeDrawing.h"
#include "gui/platform/PainterSurface.h"

namespace kinvela::tool {

namespace {

constexpr int kDotsPerInch = 96;
constexpr int kMargin = 10;  // white round the tree

QImage blankImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // Qt stores image resolution per metre: 96 / 0.0254 is about 3779.5, which the added half rounds
  // to 3780.
  const int dotsPerMetre = static_cast<int>(kDotsPerInch / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  // A new QImage has undefined pixels, so the fill is needed for the margin to be white.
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

}  // namespace

std::string writeTreePicture(const Database& database, const TreeRequest& request,
                             const std::string& file, PictureKind kind) {
  const auto application = makeOffscreenApplication();
  // One pixel is enough, since only its resolution matters for measuring.
  const QImage measuringImage = blankImage(1, 1);
  PainterSurface measuring(&measuringImage);
  TreeLayout layout(database, measuring);
  buildScreenTree(request, layout);
  const int width = layout.totalWidth + 2 * kMargin;
  const int height = layout.totalHeight + 2 * kMargin;
  const QString path = QString::fromLocal8Bit(file.c_str());

  if (kind == PictureKind::png) {
    QImage image = blankImage(width, height);
    {
      // The inner block ends the painter before the image is saved.
      QPainter painter(&image);
      painter.translate(kMargin, kMargin);
      drawWholeTree(layout, painter);
    }
    return image.save(path, "PNG") ? "" : "cannot write the picture";
  }
  QPdfWriter pdf(path);
  pdf.setResolution(kDotsPerInch);
  pdf.setPageMargins({});
  // Page sizes are in points, 72 to the inch: a width of 960 dots at 96 per inch gives 720 points.
  // ExactMatch keeps Qt from swapping in a standard paper size that is nearly the same.
  pdf.setPageSize(QPageSize(QSizeF(width * 72.0 / kDotsPerInch, height * 72.0 / kDotsPerInch),
                            QPageSize::Point, {}, QPageSize::ExactMatch));
  QPainter painter;
  if (!painter.begin(&pdf)) return "cannot write the PDF file";
  painter.translate(kMargin, kMargin);
  drawWholeTree(layout, painter);
  painter.end();
  return "";
}

}  // namespace kinvela::tool
