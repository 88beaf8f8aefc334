/*
 * Runs the file list, folder list, name edit and folder label of a file dialog. Choosing a row
 * writes a name or a folder with the mask into the edit, and entering a folder goes through
 * showFolder(), which refills the controls together. The process's current folder is part of the
 * state: showFolder() sets it and setUp() starts from it. accept() turns the typed name into a
 * folder change, a refusal or a full path in result_. The controls' handlers hold this, so the
 * chooser must stay at its address while they can fire.
 */
#include "gui/shell/FileChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "gui/look/ControlHost.h"
#include "gui/look/ListChoice.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/shell/PathLabel.h"

namespace kinvela {

namespace {

constexpr int kNameCapacity = 127;

// Finds a control by id and type. The constructor uses the results untested, so the dialog must
// already hold all four controls.
template <class Control>
Control* chooserControl(const QWidget& dialog, int id) {
  auto* control = qobject_cast<Control*>(findControl(dialog, id));
  Q_ASSERT_X(control, "FileChooser", "the dialog lacks one of the controls 880-883");
  return control;
}

// Ignores case, so "apple" comes before "Banana". Names that differ only in case have no fixed
// order.
void sortAsListBox(QStringList& entries) {
  std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
}

void fillList(QListWidget& list, const QStringList& entries) {
  list.clear();
  list.addItems(entries);
}

QString withSlash(QString folder) {
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

// The roots a user can always reach; they stand where drives stand on other systems.
// A root entry is "[-" + path + "-]"; a path begins with "/", which no folder name holds.
QStringList roots() {
  QStringList result{QStringLiteral("/")};
  const QString home = QDir::cleanPath(QDir::homePath());
  // A home folder of "/" would otherwise be listed twice.
  if (home != result.front()) result << home;
  return result;
}

bool isRootEntry(const QString& entry) {
  // The shortest root entry, "[-/-]", has 5 characters. A folder named "-x-" becomes "[-x-]" and
  // is not taken for a root, as no "/" follows the dash.
  return entry.size() > 4 && entry.startsWith(u"[-/") && entry.endsWith(u"-]");
}

// Root entries pass this test too, so callers ask isRootEntry() first.
bool isFolderEntry(const QString& entry) {
  return entry.size() > 2 && entry.startsWith(u'[') && entry.endsWith(u']');
}

// Enter on the list it watches runs enter, rather than the dialog's default button.
class EnterKeyFilter : public QObject {
 public:
  EnterKeyFilter(QListWidget& list, std::function<void()> enter)
      : QObject(&list), list_(list), enter_(std::move(enter)) {
    list.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Without a current row there is no folder to enter, and the key goes on to the dialog.
    if (event->type() != QEvent::KeyPress || !list_.currentItem()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    enter_();
    return true;
  }

 private:
  QListWidget& list_;
  std::function<void()> enter_;
};

}  // namespace

FileChooser::FileChooser(QWidget& dialog, const QString& mask, std::function<void()> ok)
    : files_(chooserControl<QListWidget>(dialog, kFileList)),
      folders_(chooserControl<QListWidget>(dialog, kFolderList)),
      name_(chooserControl<QLineEdit>(dialog, kNameEdit)),
      folder_(chooserControl<PathLabel>(dialog, kFolderText)),
      mask_(mask),
      ok_(std::move(ok)) {
  name_->setMaxLength(kNameCapacity);
  onRowChosen(*files_, [this](int row) { onFileSelected(row); });
  QObject::connect(files_, &QListWidget::itemDoubleClicked, files_, [this] {
    if (ok_) ok_();
  });
  onRowChosen(*folders_, [this](int row) { onFolderSelected(row); });
  QObject::connect(folders_, &QListWidget::itemDoubleClicked, folders_,
                   [this] { enterSelectedFolder(); });
  new EnterKeyFilter(*folders_, [this] { enterSelectedFolder(); });
}

// An empty result means the folder is missing or unreadable, since a readable one yields at least
// "[-/-]". For "/data" with the subfolder "maps" and the home "/root" the list is "[-/-]",
// "[-/root-]", "[..]", "[maps]".
QStringList FileChooser::folderEntries(const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists() || !dir.isReadable()) return {};
  QStringList entries;
  if (!dir.isRoot()) entries << QStringLiteral("[..]");
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    entries << u'[' + name + u']';
  for (const QString& root : roots()) entries << QStringLiteral("[-") + root + QStringLiteral("-]");
  sortAsListBox(entries);
  return entries;
}

QStringList FileChooser::matchingFiles(const QString& folder, const QString& mask) {
  // QDir matches name filters without regard to case by default, so "*.txt" also finds "A.TXT".
  QStringList files = QDir(folder).entryList({mask}, QDir::Files);
  sortAsListBox(files);
  return files;
}

void FileChooser::setUp() {
  if (showFolder(QDir::currentPath())) return;
  folder_->setText(QDir::currentPath());  // unreadable: empty lists, the name still works
  name_->setText(mask_);
}

// Lists keep their contents when the folder cannot be read; otherwise it becomes the
// current folder, so the next dialog starts there.
bool FileChooser::showFolder(const QString& folder) {
  // Makes the path absolute and resolves "..", so "/data/maps/.." becomes "/data".
  const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
  const QStringList entries = folderEntries(clean);
  // Both checks come before the first change to a control, so a refused folder leaves the dialog
  // as it was.
  if (entries.isEmpty() || !QDir::setCurrent(clean)) return false;
  fillList(*folders_, entries);
  folder_->setText(clean);
  fillList(*files_, matchingFiles(clean, mask_));
  name_->setText(mask_);
  return true;
}

QString FileChooser::currentFolderWithSlash() const {
  // The label doubles as the record of the folder shown. withSlash() keeps the root as "/" rather
  // than "//".
  return withSlash(folder_->text());
}

void FileChooser::onFileSelected(int row) {
  if (const QListWidgetItem* item = files_->item(row)) name_->setText(item->text());
}

void FileChooser::onFolderSelected(int row) {
  const QListWidgetItem* item = folders_->item(row);
  if (!item) return;
  const QString entry = item->text();
  if (isRootEntry(entry))
    name_->setText(withSlash(entry.mid(2, entry.size() - 4)) + mask_);
  else if (isFolderEntry(entry))
    name_->setText(entry.mid(1, entry.size() - 2) + u'/' + mask_);
}

// "[..]" needs no case of its own: it is appended like a folder name and showFolder() resolves it.
// A folder that cannot be shown changes nothing.
void FileChooser::enterSelectedFolder() {
  const QListWidgetItem* item = folders_->currentItem();
  if (!item) return;
  const QString entry = item->text();
  if (isRootEntry(entry))
    showFolder(entry.mid(2, entry.size() - 4));
  else if (isFolderEntry(entry))
    showFolder(currentFolderWithSlash() + entry.mid(1, entry.size() - 2));
}

FileChooser::Outcome FileChooser::accept() {
  QString name = name_->text().left(kNameCapacity);
  const auto inFolder = [this](const QString& typed) {
    return typed.startsWith(u'/') ? typed : currentFolderWithSlash() + typed;
  };
  // Folders are tested before an extension is added, so typing "maps" opens that folder instead of
  // naming "maps.txt". An empty name stands for the current folder and just shows it again.
  if (QFileInfo(inFolder(name)).isDir())
    return showFolder(inFolder(name)) ? Outcome::folderChanged : Outcome::refused;
  if (!name.contains(u'.')) {
    const qsizetype dot = mask_.indexOf(u'.');
    // With the mask "*.txt", "tree" becomes "tree.txt". A name that has a dot, or a mask without
    // one, adds nothing.
    if (dot >= 0) name += mask_.mid(dot);
  }
  result_ = inFolder(name);
  // A name still holding "*", such as the untouched mask, is no file name. result_ is set even
  // then, so it counts only after accepted. Whether the file exists is not checked here.
  return name.contains(u'*') ? Outcome::refused : Outcome::accepted;
}

bool FileChooser::acceptOrBeep(SystemDialogs& dialogs) {
  switch (accept()) {
    case Outcome::accepted:
      return true;
    case Outcome::refused:
      dialogs.beep();
      break;
    // No beep, as the refilled lists show what happened. The false result tells the caller that no
    // file has been chosen yet.
    case Outcome::folderChanged:
      break;
  }
  return false;
}

}  // namespace kinvela
