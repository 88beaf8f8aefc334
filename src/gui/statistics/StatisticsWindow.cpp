/*
 * Builds the frame the statistics windows share and leaves the drawing to the subclass: the nested
 * chart area hands each paint on to the virtual paintChart. The constructor sets a start geometry,
 * lets the profile place the window and applies the maximized state last. The menu item and Escape
 * both run exit, which stores the place before it closes.
 */
#include "gui/shell/WindowPlacement.h"
#include "gui/statistics/StatisticsWindow.h"

#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QShortcut>

#include "core/shell/Profile.h"
#include "core/statistics/StatResult.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"
#include "gui/platform/Resources.h"

namespace kinvela {

namespace {

constexpr QRect kStartGeometry(70, 100, 550, 380);

}  // namespace

// The client area: button-face grey, painted by the window's chart.
class StatisticsWindow::ChartArea : public QWidget {
 public:
  explicit ChartArea(StatisticsWindow& window) : QWidget(&window), window_(window) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
  }

 protected:
  // The surface gets only the exposed part, but the chart gets the full size, so a partial repaint
  // draws at the same scale.
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    PainterSurface surface(painter, event->rect());
    window_.paintChart(surface, {width(), height()});
  }

 private:
  StatisticsWindow& window_;
};

StatisticsWindow::StatisticsWindow(QWidget* owner, const StatResult& result, Profile& profile)
    : QMainWindow(owner, Qt::Window), result_(result), profile_(profile) {
  setObjectName(QStringLiteral("kinvstatwindow"));
  setWindowIcon(QPixmap::fromImage(resourceImage("statwindow")));
  // Closing also deletes the window, so nobody may use it after exit.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(toQString(result.title));
  QAction* exitItem = menuBar()->addAction(QStringLiteral("&Exit"));
  exitItem->setObjectName(QStringLiteral("id%1").arg(kExit));
  connect(exitItem, &QAction::triggered, this, &StatisticsWindow::exit);
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
          &StatisticsWindow::exit);
  chartArea_ = new ChartArea(*this);
  setCentralWidget(chartArea_);

  setGeometry(kStartGeometry);
  placeFromProfile(*this, profile_, kStatisticsWindowRect);
  if (profile_.maximizeStatistics) setWindowState(Qt::WindowMaximized);
}

// The geometry of a maximized window would otherwise be stored as its normal place.
bool StatisticsWindow::keepsPlacement() const { return !isMaximized() && !isMinimized(); }

void StatisticsWindow::exit() {
  if (keepsPlacement()) {
    const QRect g = geometry();
    // Right and bottom lie one past the last pixel, unlike QRect::right(): the start geometry is
    // stored as 70, 100, 620, 480.
    storePlacement(profile_, kStatisticsWindowRect,
                   {static_cast<std::int16_t>(g.left()), static_cast<std::int16_t>(g.top()),
                    static_cast<std::int16_t>(g.left() + g.width()),
                    static_cast<std::int16_t>(g.top() + g.height())},
                   false);
  }
  close();
}

}  // namespace kinvela
