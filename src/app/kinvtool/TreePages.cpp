#include "app/kinvtool/TreePages.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "core/trees/PrintDrawing.h"
#include "core/trees/TreeBuilder.h"
#include "gui/platform/PainterSurface.h"

namespace kinvela::tool {

namespace {

constexpr int kResolution = 300;

// Fonts need a gui application; without a display it runs off screen.
std::unique_ptr<QGuiApplication> makeApplication() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "kinvtool";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

std::string writeTreePages(const Database& database, const TreeRequest& request,
                           PrintOutput output, const LogFont& treeFont, const std::string& file) {
  const auto application = makeApplication();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(kResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(QString::fromLocal8Bit(file.c_str()));

  PainterSurface measuring(&printer);
  TreeLayout layout(database, measuring);
  buildTree(request, request.generations, layout);
  layoutPages(layout, treeFont, output);

  QPainter painter;
  if (!painter.begin(&printer)) return "cannot write the PDF file";
  for (int page = 1; page <= pageCount(layout); ++page) {
    if (page > 1) printer.newPage();
    PainterSurface surface(painter);
    printTreePage(layout, surface, page, treeFont);
  }
  painter.end();
  return "";
}

}  // namespace kinvela::tool
