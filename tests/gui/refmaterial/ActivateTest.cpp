/*
 * Tests the viewer's Activate button, which hands a copy of an embedded object to a desktop
 * application. The fixture points the XDG variables at a folder of its own, stores a small text
 * note as an object file and writes desktop entries as each test needs them. With several
 * applications a menu is offered; with one, a shell script standing in for an editor changes the
 * copy and leaves the copy's path in a marker file. Closing the viewer then brings the changed
 * content back into the object file.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <variant>

#include "RefMaterialTestSupport.h"
#include "gui/look/ControlHost.h"
#include "gui/refmaterial/ObjectMaking.h"
#include "gui/refmaterial/ReferenceViewer.h"

namespace kinvela {
namespace {

using test::clickControl;
using test::RefMaterialFixture;

// The desktop's applications come from a folder of the test's own: XDG_DATA_HOME holds
// the desktop entries, XDG_DATA_DIRS names an empty folder, so no installed application
// takes part.
class Activate : public ::testing::Test, public RefMaterialFixture {
 protected:
  // The variables belong to the whole process, so the old values are kept for the destructor. They
  // are set before a test opens its viewer.
  Activate() {
    saved_ = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_DATA_DIRS")};
    QDir(folder.path()).mkpath(QStringLiteral("data/applications"));
    QDir(folder.path()).mkpath(QStringLiteral("none"));
    // The file types stay known.
    QFile::link(QStringLiteral("/usr/share/mime"), folder.file(QStringLiteral("data/mime")));
    qputenv("XDG_DATA_HOME", folder.file(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", folder.file(QStringLiteral("none")).toLocal8Bit());
    item_ = {1, "Note", "KNP00001.001"};
    auto note =
        objectFromFile(writeFile(QStringLiteral("note.txt"), "first"), RefObject::Kind::embedded);
    // The result tests true on failure, so false means that the file was written.
    EXPECT_FALSE(writeObjectFile(objectFileOf(item_, database), *note));
  }
  ~Activate() override {
    // The viewers go first, while the folder still exists, because closing one can write its
    // object file.
    closeViewers();
    // A variable that was unset comes back empty, which the XDG rules treat in the same way.
    qputenv("XDG_DATA_HOME", saved_.first);
    qputenv("XDG_DATA_DIRS", saved_.second);
  }
  // The entry's name is its file name, so a menu text tells which entry it came from. The %f in
  // exec is where the file's path goes.
  void application(const QString& id, const QString& exec) {
    folder.write(QStringLiteral("data/applications/") + id,
                 QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                                "MimeType=text/plain;\n")
                     .arg(id, exec)
                     .toUtf8());
  }

  // The one application, which notes the file it was given in marker and writes
  // "changed" into that file.
  void recordingApplication(const QString& marker) {
    // The marker is written under another name and then renamed, so it is complete as soon as it
    // exists. That happens after the change to the file, so whoever sees the marker can count on
    // the changed content.
    const QString program = writeFile(QStringLiteral("fake-editor"),
                                      QStringLiteral("#!/bin/sh\nprintf changed > \"$1\"\n"
                                                     "printf '%s' \"$1\" > \"%1.tmp\"\n"
                                                     "mv \"%1.tmp\" \"%1\"\n")
                                          .arg(marker)
                                          .toUtf8());
    // A written file is not executable by itself, and the desktop entry starts it as a program.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    application(QStringLiteral("editor.desktop"), program + QStringLiteral(" %f"));
  }
  // The file the application was given, once it has run.
  static QString openedBy(const QString& marker) {
    // Polls every 20 ms while events keep running, for five seconds at the longest. If the marker
    // never comes, opening it fails and the empty result tells the caller that nothing ran.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(marker) && waited.elapsed() < 5000) QTest::qWait(20);
    QFile opened(marker);
    if (!opened.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(opened.readAll());
  }

  RefItem item_;
  // XDG_DATA_HOME first, XDG_DATA_DIRS second.
  std::pair<QByteArray, QByteArray> saved_;
};

TEST_F(Activate, ThreeApplicationsAreOfferedInAMenuOfCommandsFourHundredAndUp) {
  application(QStringLiteral("one.desktop"), QStringLiteral("true %f"));
  application(QStringLiteral("two.desktop"), QStringLiteral("true %f"));
  application(QStringLiteral("three.desktop"), QStringLiteral("true %f"));
  ReferenceViewer* viewer = showRefItem(nullptr, item_, context);
  ASSERT_NE(viewer, nullptr);
  clickControl(*viewer, ReferenceViewer::kActivate);
  QMenu* menu = viewer->verbMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  QStringList ids;
  QStringList names;
  for (QAction* action : menu->actions()) {
    ids << action->objectName();
    names << action->text();
  }
  EXPECT_EQ(ids, (QStringList{"id400", "id401", "id402"}));
  // Alphabetical, not in the order in which the entries were written.
  EXPECT_EQ(names, (QStringList{"one.desktop", "three.desktop", "two.desktop"}));
  menu->close();
}

TEST_F(Activate, OneApplicationOpensAtOnceAndWhatItSavesComesBackIntoTheObject) {
  const QString marker = folder.file(QStringLiteral("marker"));
  recordingApplication(marker);

  ReferenceViewer* viewer = showRefItem(nullptr, item_, context);
  ASSERT_NE(viewer, nullptr);
  clickControl(*viewer, ReferenceViewer::kActivate);
  EXPECT_EQ(viewer->verbMenu(), nullptr);
  const QString file = openedBy(marker);
  ASSERT_FALSE(file.isEmpty()) << "the application did not run";
  EXPECT_TRUE(file.endsWith(QStringLiteral("/note.txt"))) << file.toStdString();
  // The application gets a copy under the stored name, not the file the object was made from.
  EXPECT_NE(file, folder.file(QStringLiteral("note.txt")));

  // Closing is the step that takes the changed copy back, so the object file is read after it.
  viewer->close();
  const auto read = readObjectFile(objectFileOf(item_, database));
  ASSERT_TRUE(std::holds_alternative<RefObject>(read));
  const auto& content = std::get<RefObject>(read).content;
  EXPECT_EQ(std::string(content.begin(), content.end()), "changed");
}

// An object file may come from anywhere; the name stored in it must not place the copy
// that is opened outside the folder made for it.
TEST_F(Activate, AStoredNameWithFoldersOpensACopyInsideItsOwnFolder) {
  const QString marker = folder.file(QStringLiteral("marker"));
  recordingApplication(marker);
  // The process id keeps test runs that share the temporary folder apart.
  const QString escaped =
      QStringLiteral("kinvela-escaped-%1.txt").arg(QCoreApplication::applicationPid());
  RefObject note{RefObject::Kind::embedded,
                 RefObject::Presentation::icon,
                 {32, 32},
                 "../" + escaped.toStdString(),
                 "text/plain",
                 {'h', 'i'}};
  // Replaces the note from the constructor, since item_ names the same object file.
  ASSERT_FALSE(writeObjectFile(objectFileOf(item_, database), note));

  ReferenceViewer* viewer = showRefItem(nullptr, item_, context);
  ASSERT_NE(viewer, nullptr);
  clickControl(*viewer, ReferenceViewer::kActivate);
  const QString file = openedBy(marker);
  const bool outside = QFile::exists(QDir::temp().filePath(escaped));
  // Removed before the checks, so a failing test leaves nothing behind in the shared temporary
  // folder.
  QFile::remove(QDir::temp().filePath(escaped));
  EXPECT_FALSE(outside) << "written beside the folder made for it";
  ASSERT_FALSE(file.isEmpty()) << "the application did not run";
  // Of the stored "../name" the last part alone is kept.
  EXPECT_TRUE(file.endsWith("/" + escaped)) << file.toStdString();
  EXPECT_NE(QFileInfo(file).absolutePath(), QDir::temp().absolutePath());
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace kinvela
