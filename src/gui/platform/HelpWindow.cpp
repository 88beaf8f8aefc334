/*
 * Shows help pages in a window and feeds it requests read from a descriptor. Links, buttons,
 * shortcuts and requests go through moveTo, which records the page being left and lets display
 * choose between index and topic; goBack calls display directly. HelpRequestReader cuts its input
 * into lines and passes each valid one to bringForward. The window keeps a reference to the
 * HelpFile, which must outlive it.
 */
#include "gui/platform/HelpWindow.h"

#include <unistd.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/platform/HelpViewer.h"

namespace kinvela {

namespace {
constexpr QSize kStartSize{560, 480};
}  // namespace

HelpWindow::HelpWindow(const HelpFile& file)
    : file_(file),
      browser_(new QTextBrowser(this)),
      back_(new QPushButton(QStringLiteral("&Back"), this)) {
  setWindowTitle(QStringLiteral("Kinvela Help"));
  setObjectName(QStringLiteral("HelpWindow"));
  resize(kStartSize);
  // The browser would otherwise load a clicked link itself; now it only reports it, and followLink
  // can record the move.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

  auto* index = new QPushButton(QStringLiteral("&Index"), this);
  auto* introduction = new QPushButton(QStringLiteral("I&ntroduction"), this);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  connect(index, &QPushButton::clicked, this, [this] { moveTo(0); });
  connect(introduction, &QPushButton::clicked, this,
          [this] { moveTo(HelpFile::kIntroduction); });
  connect(back_, &QPushButton::clicked, this, &HelpWindow::goBack);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
  // F1 here is help on the help window: the page on the keys.
  connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
          [this] { moveTo(HelpFile::kKeyboard); });
  for (const QKeySequence& key :
       {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Backspace)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, &HelpWindow::goBack);
  back_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(index);
  buttons->addWidget(introduction);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  // The page takes the keys: arrows and Page Up/Down scroll it, Tab walks its links.
  browser_->setFocus();
}

void HelpWindow::showIndex(const QString& note) {
  shownContext_ = 0;
  QString html;
  if (!note.isEmpty()) html = QStringLiteral("<p><i>%1</i></p>").arg(note.toHtmlEscaped());
  browser_->setHtml(html + file_.indexHtml());
}

void HelpWindow::showTopic(int context) {
  const HelpTopic* topic = file_.topic(context);
  if (topic == nullptr) {
    // showIndex sets shownContext_ to 0, so an unknown number never enters the history.
    showIndex(QStringLiteral("The help file has no topic %1; here is the index.").arg(context));
    return;
  }
  shownContext_ = context;
  browser_->setHtml(topic->html);
}

void HelpWindow::display(int context) {
  if (context == 0) {
    showIndex();
  } else {
    showTopic(context);
  }
}

void HelpWindow::moveTo(int context) {
  // Before the first page there is nothing to return to; asking again for the page shown
  // is no move.
  if (!browser_->document()->isEmpty() && context != shownContext_) {
    // From the index to topic 21 this stores 0, and Back then displays 0.
    history_.push_back(shownContext_);
    back_->setEnabled(true);
  }
  display(context);
}

void HelpWindow::goBack() {
  // The Back shortcuts arrive here even while the button is disabled.
  if (history_.empty()) return;
  // Not moveTo, which would record the page being left and make Back swing between two pages.
  display(history_.back());
  history_.pop_back();
  back_->setEnabled(!history_.empty());
}

void HelpWindow::bringForward(int context) {
  moveTo(context);
  QWidget::show();
  // Raising alone does not restore a minimized window.
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

QString HelpWindow::shownHtml() const { return browser_->toHtml(); }

void HelpWindow::followLink(const QUrl& url) {
  const QString fragment = url.fragment();
  if (fragment.startsWith(QStringLiteral("topic-"))) {
    // "topic-21" leaves "21" after its 6 leading characters; a rest that is no number gives 0, the
    // index.
    moveTo(fragment.mid(6).toInt());
  } else if (fragment == QStringLiteral("index")) {
    moveTo(0);
  }
}

HelpRequestReader::HelpRequestReader(int descriptor, HelpWindow& window)
    : descriptor_(descriptor), window_(window), notifier_(descriptor, QSocketNotifier::Read) {
  connect(&notifier_, &QSocketNotifier::activated, this, &HelpRequestReader::readAvailable);
}

void HelpRequestReader::readAvailable() {
  char buffer[512];
  const ssize_t got = ::read(descriptor_, buffer, sizeof buffer);
  if (got <= 0) {
    // At the end of input the descriptor stays readable, so the notifier would fire again and
    // again. A read error ends the reading in the same way.
    notifier_.setEnabled(false);
    emit finished();
    return;
  }
  pending_.append(buffer, got);
  // A read may end inside a line: "topic 2" waits in pending_ until "1\nindex\n" arrives, and then
  // topic 21 and the index are shown in turn.
  for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
    if (const auto context = requestedContext(QByteArrayView(pending_).first(end))) {
      window_.bringForward(*context);
    }
    // Removed only after use, since the view above points into pending_; a line that is no request
    // is dropped here too.
    pending_.remove(0, end + 1);
  }
}

}  // namespace kinvela
