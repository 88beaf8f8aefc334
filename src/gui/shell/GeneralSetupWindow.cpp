/*
 * Shows the setup pages one at a time under rows of tabs, like a card index. The constructor makes
 * the pages, then the tabs that take their titles, then the buttons and shortcuts, and ends in
 * showPage(), which needs every page and tab in place. Clicks go through command() by id, keys
 * through stepPage(), and row_ and column_ hold the current page. Exit, Reset and the window's own
 * close button end in closeEvent(), where written_ makes the pages write the profile just once.
 */
#include "gui/shell/GeneralSetupWindow.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "core/shell/Profile.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/shell/FieldContext.h"
#include "gui/shell/FileCardTab.h"
#include "gui/shell/GeneralSetupPages.h"

namespace kinvela {

namespace {

constexpr int kCaptionText = 81;     // "General setup"
constexpr int kExitText = 79;        // "&Exit"
constexpr int kHelpText = 80;        // "&Help"
constexpr int kResetQuestion = 57;   // "All values will be set to installation values. ..."
constexpr int kResetCaption = 58;    // "Reset of general setup values"
constexpr int kMargin = 10;
constexpr int kRowStep = 10;         // each row of tabs further back sits this far right
constexpr QPoint kPosition{160, 90};
// The client area of a 388 x 340 window with a sizing frame (4) and a caption (19).
constexpr QSize kClientSize{380, 313};
constexpr QSize kButtonSize{50, 30};

}  // namespace

GeneralSetupWindow::GeneralSetupWindow(Profile& profile, FieldContext& fields, QWidget* parent)
    : QWidget(parent, Qt::Window), ControlHost(static_cast<QWidget&>(*this)), profile_(profile), fields_(fields) {
  setObjectName(QStringLiteral("filecardwindow"));
  setWindowTitle(uiText(kCaptionText));
  // Closing deletes the window, so it has to be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setHelpContext(*this, kHelpTopic);
  move(kPosition);
  resize(kClientSize);
  setMinimumSize(kClientSize);  // smaller, it would cut the pages and buttons off

  // The order gives the page numbers: the first entry belongs to row 1, column 1, and the numbers
  // run through a row before the next begins.
  pages_ = {new ImExportPage(this, profile_),    new UserFieldsPage(this, profile_, fields_),
            new ListSortingPage(this, profile_), new OpenSavePage(this, profile_),
            new DateFormatPage(this, profile_),  new WindowsPage(this, profile_)};
  for (SetupPage* page : pages_) {
    page->hide();
    page->move((kPageArea.width() - page->width()) / 2 + kPageArea.x(),
               kPageArea.y() + (kPageArea.height() - page->height()) / 2);
  }

  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const int id = tabId(row, column);
      // The position given here is provisional, with each row treated as the chosen one;
      // showPage() at the end of the constructor sets the real ones.
      auto* tab = placeInPixels(new FileCardTab(page(kColumns * (row - 1) + column)->windowTitle(), this),
                                id, tabRect(row, column, row));
      connect(tab, &QAbstractButton::clicked, this, [this, id] { command(id); });
    }
  }

  const std::pair<int, QString> buttons[] = {
      {kExit, uiText(kExitText)}, {kReset, QStringLiteral("&Reset")}, {kHelp, uiText(kHelpText)}};
  int x = 85;
  for (const auto& [id, text] : buttons) {
    auto* button = placeInPixels(new QPushButton(text, this), id, QRect(QPoint(x, 270), kButtonSize));
    connect(button, &QPushButton::clicked, this, [this, id = id] { command(id); });
    x += 70;
  }

  // The keyboard's way through the tabs, as in other card-index windows.
  const std::pair<QKeySequence, int> pageKeys[] = {
      {Qt::CTRL | Qt::Key_Tab, 1},
      {Qt::CTRL | Qt::Key_PageDown, 1},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
      {Qt::CTRL | Qt::Key_PageUp, -1},
  };
  for (const auto& [keys, step] : pageKeys) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this,
            [this, step = step] { stepPage(step); });
  }

  showPage(2, 1);
}

GeneralSetupWindow::~GeneralSetupWindow() = default;

QRect GeneralSetupWindow::tabRect(int row, int column, int chosenRow) {
  // The rows behind keep their order from the top; the chosen row comes last, next to
  // the page, and every row lies one step further left than the one above it.
  const int slot = row == chosenRow ? kRows - 1 : (row < chosenRow ? row - 1 : row - 2);
  // slot counts rows from the top. With row 1 chosen, row 2 moves up to slot 0 and row 1 takes the
  // last slot, whose x is kMargin = 10; slot 0 starts kRowStep * (kRows - 1) further right.
  const int x = kMargin + kRowStep * (kRows - 1) - kRowStep * slot;
  const int y = kMargin + kTabSize.height() * slot;
  return QRect(QPoint(x + (column - 1) * kTabSize.width(), y), kTabSize);
}

FileCardTab* GeneralSetupWindow::tab(int row, int column) const {
  return control<FileCardTab>(tabId(row, column));
}

void GeneralSetupWindow::showPage(int row, int column) {
  if (row_ != 0) {
    page(kColumns * (row_ - 1) + column_)->hide();
    tab(row_, column_)->setMarked(false);
  }
  // Choosing a row can reorder the others, so every tab is placed again.
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) tab(r, c)->setGeometry(tabRect(r, c, row));
  }
  row_ = row;
  column_ = column;
  tab(row, column)->setMarked(true);
  page(kColumns * (row - 1) + column)->show();
  update();
}

void GeneralSetupWindow::stepPage(int step) {
  constexpr int pages = kRows * kColumns;
  // Works on a page index from 0. The % operator keeps the sign in C++, so pages is added before
  // the second one: with 6 pages, a step back from index 0 gives -1, then 5.
  const int next = ((kColumns * (row_ - 1) + column_ - 1 + step) % pages + pages) % pages;
  showPage(next / kColumns + 1, next % kColumns + 1);
}

void GeneralSetupWindow::command(int id, int) {
  // Tab ids are 800 + 10 * row + column - 1, so 812 is row 1, column 3. An id below 810 gives a
  // row under 1 and falls through to the button tests; from 810 on the column is at least 1, which
  // leaves only its upper limit to check.
  const int row = (id - 800) / 10;
  const int column = (id - 800) % 10 + 1;
  if (row >= 1 && row <= kRows && column <= kColumns && tab(row, column) && tab(row, column)->isEnabled()) {
    showPage(row, column);
  } else if (id == kExit) {
    close();
  } else if (id == kReset) {
    reset();
  } else if (id == kHelp) {
    fields_.help.showTopic(kHelpTopic, this);
  }
}

void GeneralSetupWindow::reset() {
  QMessageBox question(QMessageBox::NoIcon, uiText(kResetCaption), uiText(kResetQuestion),
                       QMessageBox::Yes | QMessageBox::No, this);
  if (question.exec() != QMessageBox::Yes) return;
  // Must come before the installation values: it sets written_, so the closeEvent() that close()
  // triggers skips the pages. Otherwise their controls would overwrite the values just set.
  writePages();
  profile_.setInstallationValues();
  close();
}

void GeneralSetupWindow::writePages() {
  if (written_) return;
  written_ = true;
  for (SetupPage* page : pages_) page->writeProfile();
}

void GeneralSetupWindow::closeEvent(QCloseEvent* event) {
  writePages();
  event->accept();
}

void GeneralSetupWindow::paintEvent(QPaintEvent* event) {
  paintBackground(event->rect());
  QPainter painter(this);
  const QRect card = kPageArea.adjusted(0, 0, -1, -1);
  // The card behind: only its right edge shows, one step right and up.
  painter.setPen(toQColor(kBlack));
  const int backRight = card.right() + kRowStep;
  const int backBottom = card.bottom() - kRowStep;
  // The edge starts at the lower end of the topmost tab row, kMargin plus one tab height.
  painter.drawLine(backRight, kMargin + kTabSize.height(), backRight, backBottom);
  painter.drawLine(card.right(), backBottom, backRight, backBottom);
  painter.setPen(toQColor(kGrey));
  painter.drawLine(backRight - 1, kMargin + kTabSize.height() + 1, backRight - 1, backBottom - 1);

  // The front card: a raised frame below the chosen row of tabs.
  painter.setPen(toQColor(kWhite));
  // White goes first: its lines end in the top right and bottom left corners, which the black ones
  // then paint over.
  painter.drawLine(card.left(), card.bottom(), card.left(), card.top());
  painter.drawLine(card.left(), card.top(), card.right(), card.top());
  painter.setPen(toQColor(kBlack));
  painter.drawLine(card.right(), card.top(), card.right(), card.bottom());
  painter.drawLine(card.right(), card.bottom(), card.left(), card.bottom());
  painter.setPen(toQColor(kGrey));
  painter.drawLine(card.right() - 1, card.top() + 1, card.right() - 1, card.bottom() - 1);
  painter.drawLine(card.right() - 1, card.bottom() - 1, card.left() + 1, card.bottom() - 1);
}

}  // namespace kinvela
