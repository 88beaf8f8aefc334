#include "gui/platform/Help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/platform/SystemDialogs.h"

namespace kinvela {

HelpWindow::HelpWindow(const HelpFile& file) : file_(file), browser_(new QTextBrowser(this)) {
  setWindowTitle(QStringLiteral("Kinvela Help"));
  setObjectName(QStringLiteral("HelpWindow"));
  resize(560, 480);
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

  auto* index = new QPushButton(QStringLiteral("&Index"), this);
  auto* introduction = new QPushButton(QStringLiteral("I&ntroduction"), this);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  connect(index, &QPushButton::clicked, this, [this] { showIndex(); });
  connect(introduction, &QPushButton::clicked, this, [this] { showTopic(Help::kIntroduction); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(index);
  buttons->addWidget(introduction);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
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
    showIndex(QStringLiteral("The help file has no topic %1; here is the index.").arg(context));
    return;
  }
  shownContext_ = context;
  browser_->setHtml(topic->html);
}

QString HelpWindow::shownHtml() const { return browser_->toHtml(); }

void HelpWindow::followLink(const QUrl& url) {
  const QString fragment = url.fragment();
  if (fragment.startsWith(QStringLiteral("topic-"))) {
    showTopic(fragment.mid(6).toInt());
  } else if (fragment == QStringLiteral("index")) {
    showIndex();
  }
}

Help::Help(SystemDialogs& dialogs, QString filePath)
    : dialogs_(dialogs), filePath_(std::move(filePath)) {}

Help::~Help() = default;

QString Help::besideProgram() {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QString::fromLatin1(HelpFile::kFileName));
}

HelpWindow* Help::openWindow(QWidget* owner) {
  if (!file_) file_ = HelpFile::load(filePath_);
  if (!file_ || file_->topics().empty()) {
    file_.reset();
    dialogs_.messageBox(
        owner,
        QStringLiteral("The help file %1 cannot be read. It belongs in the folder %2, "
                       "beside the program; installing the program again puts it there.")
            .arg(QString::fromLatin1(HelpFile::kFileName),
                 QDir::toNativeSeparators(QFileInfo(filePath_).absolutePath())),
        QStringLiteral("Help"));
    return nullptr;
  }
  if (!window_) window_ = std::make_unique<HelpWindow>(*file_);
  window_->show();
  window_->raise();
  window_->activateWindow();
  return window_.get();
}

void Help::showIndex(QWidget* owner) {
  if (HelpWindow* window = openWindow(owner)) window->showIndex();
}

void Help::showTopic(int context, QWidget* owner) {
  if (HelpWindow* window = openWindow(owner)) window->showTopic(context);
}

void Help::close() {
  if (window_) window_->close();
}

}  // namespace kinvela
