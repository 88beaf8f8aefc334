/*
 * Shows an object in a framed window, hands it to desktop applications and stores it again when
 * the window goes away. Button clicks and menu choices run through command(), which closes the
 * window or goes on to activate() and activateVerb(). For an embedded object fileToOpen() writes a
 * temporary copy, and takeBackChanges() later reads that same copy into object_. Menu ids are
 * indexes into verbs_, the list built by the latest activation or double click. written_ keeps the
 * write-back to one run at most, whether closeEvent(), discard() or the destructor comes first.
 */
#include "gui/refmaterial/ReferenceViewer.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeDatabase>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>

#include "core/refmaterial/ObjectDrawing.h"
#include "gui/look/ControlHost.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/platform/WaitCursor.h"
#include "gui/refmaterial/ObjectMaking.h"
#include "gui/refmaterial/RefMaterial.h"

namespace kinvela {

namespace {

constexpr int kFrame = 10;
constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 25;
// Room around the object: beside it, and above and below it with the buttons.
constexpr int kExtraWidth = 100;
constexpr int kExtraHeight = 130;
constexpr int kMinWidth = 255;
constexpr int kObjectTop = 35;

// Offsets count from the left edge of the button row. Steps of 80 with buttons 65 wide leave gaps
// of 15.
struct ButtonPlace {
  int id;
  int text;  // string-table number
  int offset;
};
constexpr ButtonPlace kButtons[] = {{ReferenceViewer::kExit, 83, 0},
                                    {ReferenceViewer::kActivate, 84, 80},
                                    {ReferenceViewer::kHelp, 85, 160}};

// The object's size in the window: its own, made smaller to fit the screen with the
// window's room around it.
QSize shownSize(Size size) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const Rect fitted = fitKeepingAspect(size, {0, 0, std::max(1, screen.width() - kExtraWidth),
                                              std::max(1, screen.height() - kExtraHeight)});
  // An object that fits keeps its own size, so a small one is not blown up to fill the screen. The
  // lower bound of 1 below keeps a very flat or narrow object from vanishing when it is scaled.
  if (fitted.width() >= size.width && fitted.height() >= size.height) {
    return {size.width, size.height};
  }
  return {std::max(1, fitted.width()), std::max(1, fitted.height())};
}

// The type itself first, then the broader ones it belongs to.
std::vector<std::string> typeAndAncestors(const std::string& mimeType) {
  const QMimeType type = QMimeDatabase().mimeTypeForName(QString::fromStdString(mimeType));
  // The stored type goes in first, exactly as the object spells it, so the list is not empty even
  // for a type the database does not know.
  std::vector<std::string> types{mimeType};
  for (const QString& ancestor : type.allAncestors()) types.push_back(ancestor.toStdString());
  return types;
}

std::vector<std::filesystem::path> applicationFolders() {
  std::vector<std::filesystem::path> folders;
  for (const QString& folder :
       QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    folders.emplace_back(QFile::encodeName(folder).toStdString());
  }
  return folders;
}

// The name of the embedded file's copy. The object file may come from anywhere, so only
// the last part of the name it stores counts: no name places the copy outside its folder.
QString copyName(const std::string& storedName) {
  // "/tmp/a/report.odt" gives "report.odt". "docs/" has an empty last part and, like "." and "..",
  // becomes "object", since none of these can name a file.
  const QString name =
      QFileInfo(QFile::decodeName(QByteArray::fromStdString(storedName))).fileName();
  return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
             ? QStringLiteral("object")
             : name;
}

// A raised frame of kFrame pixels around inner: light on the top and left, dark on the
// right and bottom.
void paintFrame(Surface& surface, const QRect& object) {
  // QRect's right() and bottom() are the last pixels inside, so + 1 is the edge just past the
  // object and + 2 leaves the same one-pixel gap as - 1 does on the left and top.
  const Rect r1{object.left() - 1, object.top() - 1, object.right() + 2, object.bottom() + 2};
  const Rect r2 = r1.inset(-kFrame, -kFrame);
  const Point r1tl{r1.left, r1.top}, r1tr{r1.right, r1.top}, r1bl{r1.left, r1.bottom},
      r1br{r1.right, r1.bottom};
  const Point r2tl{r2.left, r2.top}, r2tr{r2.right, r2.top}, r2bl{r2.left, r2.bottom},
      r2br{r2.right, r2.bottom};
  // Without a pen the four trapezoids meet along the corner diagonals with no outline between
  // them.
  surface.setPen({kBlack, 1, PenStyle::none});
  surface.setBrush(paletteBrush(16));
  surface.polygon(std::vector<Point>{r2bl, r2tl, r1tl, r1bl});
  surface.polygon(std::vector<Point>{r2tl, r2tr, r1tr, r1tl});
  surface.setBrush(paletteBrush(4));
  surface.polygon(std::vector<Point>{r2tr, r2br, r1br, r1tr});
  surface.polygon(std::vector<Point>{r2bl, r1bl, r1br, r2br});
}

}  // namespace

ReferenceViewer::ReferenceViewer(QWidget* owner, RefItem item, std::filesystem::path objectFile,
                                 RefObject object, const RefMaterialContext& context)
    : QWidget(owner, Qt::Window),
      item_(std::move(item)),
      objectFile_(std::move(objectFile)),
      object_(std::move(object)),
      context_(context) {
  setObjectName(QStringLiteral("OleWindow"));
  // Closing also deletes the viewer, so a pointer to it must not be used once control is back in
  // the event loop after close().
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(toQString(item_.description));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  setHelpContext(*this, kHelpTopic);
  // The picture's bytes are fetched once here and reused by each paintEvent(). If they cannot be
  // had, picture_ stays empty.
  if (object_.presentation == RefObject::Presentation::picture) {
    picture_ = objectBytes(object_).value_or(std::vector<std::uint8_t>());
  }
  placeWindow();
}

ReferenceViewer::~ReferenceViewer() {
  // Reached unwritten when the viewer is destroyed without a close event. The members still exist
  // while this body runs, so the temporary copy can be read before its folder is removed. Neither
  // closed() nor the owner's command is sent on this path.
  if (!written_) writeBack();
}

// Sizes the window around the object and centres it on the screen. A 300 x 200 object gives a
// window of 400 x 330 with the object at (50, 35) and the buttons at x = 88, 168 and 248, y = 265.
void ReferenceViewer::placeWindow() {
  const QSize size = shownSize(object_.size);
  const int width = std::max(size.width() + kExtraWidth, kMinWidth);
  const int height = size.height() + kExtraHeight;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  setGeometry(std::max(0, (screen.width() - width) / 2),
              std::max(0, (screen.height() - height) / 2), width, height);
  objectRect_ = QRect(QPoint((width - size.width()) / 2, kObjectTop), size);
  // The button row is 160 + 65 = 225 wide, and 112 is half of that. At the minimum width of 255
  // the row starts at 15 and ends at 240, which leaves 15 on either side.
  const int x0 = width / 2 - 112;
  const int y = height - 65;
  for (const ButtonPlace& place : kButtons) {
    auto* button = new QPushButton(uiText(place.text), this);
    registerControl(*button, place.id);
    button->setGeometry(x0 + place.offset, y, kButtonWidth, kButtonHeight);
    connect(button, &QPushButton::clicked, this, [this, id = place.id] { command(id); });
  }
  verbMenuPoint_ = QPoint(x0 + 145, y);
}

void ReferenceViewer::command(int id) {
  if (id == kExit) close();
  if (id == kActivate) activate();
  if (id == kHelp) context_.help.showTopic(kHelpTopic, this);
  // Id 402 becomes verb 2, the third entry of verbs_.
  if (id >= kFirstVerb && id <= kLastVerb) activateVerb(id - kFirstVerb);
}

void ReferenceViewer::discard() {
  // Must be set before close(): closeEvent() and the destructor then both skip the write, which
  // would bring back the file of a deleted item. closed() and the owner's command are skipped as
  // well.
  written_ = true;
  close();
}

void ReferenceViewer::activate() {
  verbs_ = applicationsFor(typeAndAncestors(object_.mimeType), applicationFolders());
  // With one application there is nothing to choose. With none, verb 0 lies past the end of verbs_
  // and activateVerb() falls back to the desktop's default.
  if (verbs_.size() <= 1) {
    activateVerb(0);
    return;
  }
  delete verbMenu_;
  verbMenu_ = new QMenu(this);
  // The id range 400 to 410 holds 11 entries, so of 14 applications the first 11 are offered.
  const auto count = std::min<std::size_t>(verbs_.size(), kLastVerb - kFirstVerb + 1);
  for (std::size_t i = 0; i < count; ++i) {
    QAction* action = verbMenu_->addAction(QString::fromStdString(verbs_[i].name));
    const int id = kFirstVerb + static_cast<int>(i);
    action->setObjectName(QStringLiteral("id%1").arg(id));
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { command(id); });
  }
  // popup() returns at once and the choice arrives later through command(). Until then verbs_ has
  // to keep the order the ids were made from.
  verbMenu_->popup(mapToGlobal(verbMenuPoint_));
}

void ReferenceViewer::activateVerb(int verb) {
  WaitCursor wait;
  // Empty when a linked file does not exist or the embedded object could not be written out.
  const QString file = fileToOpen();
  if (file.isEmpty()) {
    showRefMessage(context_.dialogs, this, refMessage::cannotRead, item_.objectName);
    return;
  }
  if (verb >= static_cast<int>(verbs_.size())) {
    // No application of the type's own: the desktop's default for the file.
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return;
  }
  const DesktopApplication& application = verbs_[static_cast<std::size_t>(verb)];
  const auto words =
      execArguments(application.exec, QFile::encodeName(file).toStdString(), application.name);
  QStringList arguments;
  // words[0] is the program itself, so the arguments start at 1.
  for (std::size_t i = 1; i < words.size(); ++i) arguments << QString::fromStdString(words[i]);
  if (words.empty() || !QProcess::startDetached(QString::fromStdString(words[0]), arguments)) {
    context_.dialogs.messageBox(
        this,
        QStringLiteral("%1 could not be started.").arg(QString::fromStdString(application.name)),
        QStringLiteral("Kinvela"));
  }
}

QString ReferenceViewer::fileToOpen() {
  // A link is opened in place. openedFile_ stays empty for it, and takeBackChanges() therefore
  // leaves a linked object alone.
  if (object_.kind == RefObject::Kind::link) {
    const QString linked = QFile::decodeName(QByteArray::fromStdString(object_.fileName));
    return QFile::exists(linked) ? linked : QString();
  }
  // A second activation gets the copy already made. Writing it again would overwrite what an
  // application has saved there.
  if (!openedFile_.isEmpty()) return openedFile_;
  openedFolder_ = std::make_unique<QTemporaryDir>();
  const QString path = openedFolder_->filePath(copyName(object_.fileName));
  QFile out(path);
  if (!openedFolder_->isValid() || !out.open(QIODevice::WriteOnly) ||
      out.write(reinterpret_cast<const char*>(object_.content.data()),
                static_cast<qint64>(object_.content.size())) !=
          static_cast<qint64>(object_.content.size())) {
    return {};
  }
  // Set only after the whole content is written, so a failed attempt is not read back and the next
  // activation tries again with a new folder.
  openedFile_ = path;
  return openedFile_;
}

void ReferenceViewer::takeBackChanges() {
  if (openedFile_.isEmpty()) return;
  QFile in(openedFile_);
  // If the copy has gone or cannot be read, the object keeps the content it has.
  if (!in.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = in.readAll();
  if (bytes.size() == static_cast<qsizetype>(object_.content.size()) &&
      std::equal(bytes.begin(), bytes.end(), object_.content.begin())) {
    return;
  }
  object_.content.assign(bytes.begin(), bytes.end());
  setPresentation(object_, bytes);
}

void ReferenceViewer::writeBack() {
  // Set first, so a close or destruction that follows, even while a message is showing, does not
  // write a second time. A failed write is reported but not repeated.
  written_ = true;
  takeBackChanges();
  if (const auto error = writeObjectFile(objectFile_, object_)) {
    showRefMessage(
        context_.dialogs, this,
        *error == FileWriteError::cannotCreate ? refMessage::cannotCreate : refMessage::cannotWrite,
        item_.objectName);
  }
}

void ReferenceViewer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PainterSurface surface(painter);
  surface.setQFont(font());
  paintFrame(surface, objectRect_);
  const QRect& r = objectRect_;
  // The + 1 turns QRect's inclusive right and bottom into the exclusive edges that Rect uses.
  drawRefObject(surface, object_, picture_, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
}

void ReferenceViewer::mouseDoubleClickEvent(QMouseEvent*) {
  // A double click takes the first application without offering the menu. The list is built anew
  // because activateVerb() reads verbs_.
  verbs_ = applicationsFor(typeAndAncestors(object_.mimeType), applicationFolders());
  activateVerb(0);
}

void ReferenceViewer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ReferenceViewer::closeEvent(QCloseEvent* event) {
  if (!written_) {
    // The file is written before anyone is told, so a listener that reads it finds the new
    // content. An owner that is not a ControlHost gets just the signal.
    writeBack();
    emit closed();
    if (auto* owner = dynamic_cast<ControlHost*>(parentWidget())) owner->command(kClosedCommand);
  }
  event->accept();
}

}  // namespace kinvela
