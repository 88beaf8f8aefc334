/*
 * Checks how a reference item is made from the clipboard, a dropped file or a chosen file, and how
 * the viewer then shows it or a message tells why it cannot. A pasted picture is embedded and
 * followed pixel by pixel through saving and reopening the database, while files are linked and
 * checked by kind, type and path. A parameterised suite damages a good object file and expects a
 * message in place of a viewer. Dialog answers are set up before the call that opens the dialog,
 * and messages collect in the fixture until a test reads them.
 */
#include "gui/refmaterial/ReferenceViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <variant>

#include "RefMaterialTestSupport.h"
#include "core/database/DatabaseFile.h"
#include "gui/look/ControlHost.h"
#include "gui/platform/QtText.h"
#include "gui/refmaterial/ObjectMaking.h"

namespace kinvela {
namespace {

using test::clickControl;
using test::RefMaterialFixture;

// gtest builds a new object for every test, so the database, the recorded messages and the
// person's reference counter start afresh. That is why the tests can expect the same object name,
// KNP00001.001.
class ReferenceViewerTest : public ::testing::Test, public RefMaterialFixture {
 protected:
  // The counter is raised by the caller and not left to createRefItem; the test that calls
  // createRefItemFromFile does the same by hand. The description must be set up first, because the
  // dialog opens while createRefItem is still running.
  std::optional<RefItem> create(int mode, const QList<QString>& dropped = {}) {
    person().increaseRefCounter();
    describeAs(QStringLiteral("Portrait"));
    return createRefItem(nullptr, person(), mode, dropped, context);
  }
  QByteArray objectFileBytes(const RefItem& item) {
    QFile file(QString::fromStdString(objectFileOf(item, database).string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

// The picture passes through the clipboard, the object file and the viewer's painting, and its
// item through the database file, so a loss at one of these stages shows up in the final
// comparison.
TEST_F(ReferenceViewerTest, APastedPictureIsShownWithItsOwnPixelsAfterSaveAndOpen) {
  const QImage source = patternImage(40, 60);
  QApplication::clipboard()->setImage(source);
  ASSERT_EQ(clipboardMode(QApplication::clipboard()->mimeData()), refMode::embedFromClipboard);
  const auto item = create(refMode::embedFromClipboard);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->description, "Portrait");
  EXPECT_EQ(item->objectName, "KNP00001.001");
  ASSERT_NE(openViewer(), nullptr);
  closeViewers();

  // The item is put into the person's list here so that it is part of what writeDatabase saves.
  person().refItems().push_back(*item);
  ASSERT_FALSE(writeDatabase(database, database.fileName, std::nullopt));
  Database reopened;
  ASSERT_FALSE(readDatabase(reopened, database.fileName));
  // The object file is looked up through the database that the context holds, in a folder that
  // goes with the database's name. The reopened database therefore needs the same file name as the
  // first.
  reopened.fileName = database.fileName;
  RefMaterialContext reopenedContext{dialogs, help, reopened};
  const RefItem& read = reopened.persons.personByNumber(1)->refItems().at(0);
  ReferenceViewer* viewer = showRefItem(nullptr, read, reopenedContext);
  ASSERT_NE(viewer, nullptr);

  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Portrait"));
  // Three buttons of 65 and four gaps of 15 make 255, which is wider than the picture. The picture
  // is centred in it: (255 - 40) / 2 gives 107 in whole pixels.
  EXPECT_EQ(viewer->objectRect(), QRect(107, 35, 40, 60));  // the narrowest window: 255
  EXPECT_EQ(viewer->size(), QSize(255, 190));
  const QImage shown = viewer->grab().toImage().copy(viewer->objectRect());
  // QImage treats images of different formats as unequal, so the grabbed picture is converted
  // before it is compared. The copy above uses widget coordinates, which match the grabbed pixels
  // at a device pixel ratio of 1.
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), source);
  // The buttons at their places below the object.
  EXPECT_EQ(findControl(*viewer, ReferenceViewer::kExit)->geometry(), QRect(15, 125, 65, 25));
  EXPECT_EQ(findControl(*viewer, ReferenceViewer::kActivate)->geometry(), QRect(95, 125, 65, 25));
  EXPECT_EQ(findControl(*viewer, ReferenceViewer::kHelp)->geometry(), QRect(175, 125, 65, 25));
  EXPECT_EQ(qobject_cast<QPushButton*>(findControl(*viewer, ReferenceViewer::kActivate))->text(),
            QStringLiteral("&Activate"));
  test::saveScreenshot(*viewer, QStringLiteral("ReferenceViewerPicture"));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReferenceViewerTest, APictureLargerThanTheScreenIsShownSmallerInItsProportions) {
  QApplication::clipboard()->setImage(patternImage(4000, 1000));
  ASSERT_TRUE(create(refMode::embedFromClipboard));
  ReferenceViewer* viewer = openViewer();
  ASSERT_NE(viewer, nullptr);
  const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
  EXPECT_LE(viewer->width(), screen.width());
  // At 4:1 a height rounded by one pixel shifts the expected width by 4, hence the tolerance.
  EXPECT_NEAR(viewer->objectRect().width(), viewer->objectRect().height() * 4, 4);
}

TEST_F(ReferenceViewerTest, ADroppedTextFileIsLinkedAndShownAsItsIconAndName) {
  const QString letter = writeFile(QStringLiteral("letter to Anna.txt"), "Dear Anna,\n");
  const auto item = create(refMode::dropped, {letter});
  ASSERT_TRUE(item);
  ReferenceViewer* viewer = openViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->object().kind, RefObject::Kind::link);
  EXPECT_EQ(viewer->object().mimeType, "text/plain");
  EXPECT_EQ(QString::fromStdString(viewer->object().fileName), letter);
  test::saveScreenshot(*viewer, QStringLiteral("ReferenceViewerDocument"));
  closeViewers();

  // Gone from where it was: the item's object cannot be read any more.
  QFile::remove(letter);
  // The message names the item's object file, not the linked letter whose removal caused the
  // failure.
  EXPECT_EQ(showRefItem(nullptr, *item, context), nullptr);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("Error, the file cannot be read : KNP00001.001."));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Kinvela"));
}

TEST_F(ReferenceViewerTest, NothingToMakeGivesNoItemAndNoFile) {
  QApplication::clipboard()->clear();
  EXPECT_EQ(clipboardMode(QApplication::clipboard()->mimeData()), 0);
  // The mode asks for embedding although the clipboard is empty, so making the object itself has
  // to give up, without leaving a file behind.
  EXPECT_FALSE(create(refMode::embedFromClipboard));
  EXPECT_EQ(openViewer(), nullptr);
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("SMITH/KNP00001.001"))));
}

TEST_F(ReferenceViewerTest, AChosenFileThatCannotBeReadIsNamedAndGivesNoItem) {
  person().increaseRefCounter();
  describeAs(QStringLiteral("Gone"));
  const QString gone = folder.file(QStringLiteral("gone in the meantime.png"));
  EXPECT_FALSE(createRefItemFromFile(nullptr, person(), gone, context));
  EXPECT_EQ(openViewer(), nullptr);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Here the full path the user chose is named, as there is no item yet whose object name could be
  // given.
  EXPECT_EQ(dialogs.messages[0].text, "Error, the file cannot be read : " + gone + ".");
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("SMITH/KNP00001.001"))));
}

TEST_F(ReferenceViewerTest, ACopiedFileIsLinked) {
  // The empty file just provides the full path; save then overwrites it with a real PNG, choosing
  // the format by the suffix.
  const QString photo = writeFile(QStringLiteral("photo.png"), QByteArray());
  patternImage(8, 8).save(photo);
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(photo)});
  // The clipboard takes ownership of data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
  ASSERT_EQ(clipboardMode(QApplication::clipboard()->mimeData()), refMode::linkFromClipboard);
  ASSERT_TRUE(create(refMode::linkFromClipboard));
  ASSERT_NE(openViewer(), nullptr);
  EXPECT_EQ(openViewer()->object().kind, RefObject::Kind::link);
  EXPECT_EQ(openViewer()->object().presentation, RefObject::Presentation::picture);
  EXPECT_EQ(openViewer()->object().size, (Size{8, 8}));
}

// One way to spoil an object file, with the number of the interface text the user must then get.
struct DamagedFile {
  const char* name;
  int keptBytes;  // of a good object file; -1: no file at all
  int message;
};

void PrintTo(const DamagedFile& row, std::ostream* out) { *out << row.name; }

class DamagedObjectFileShown : public ReferenceViewerTest,
                               public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedObjectFileShown, GivesItsMessageAndNoViewer) {
  const RefItem item{1, "Damaged", "KNP00001.001"};
  const auto path = objectFileOf(item, database);
  // The file starts out good and must be longer than the largest keptBytes, because resize would
  // lengthen a shorter one instead of cutting it.
  ASSERT_FALSE(writeObjectFile(path, *objectFromFile(writeFile(QStringLiteral("n.txt"), "note"),
                                                     RefObject::Kind::embedded)));
  QFile file(QString::fromStdString(path.string()));
  if (GetParam().keptBytes < 0) {
    file.remove();
  } else {
    file.resize(GetParam().keptBytes);
  }
  EXPECT_EQ(showRefItem(nullptr, item, context), nullptr);
  EXPECT_EQ(openViewer(), nullptr);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(
      dialogs.messages[0].text,
      uiText(GetParam().message).replace(QStringLiteral("%s"), QStringLiteral("KNP00001.001")));
}

// Two bytes end inside the signature and give text 74. With all four signature bytes present but
// the content missing or cut, the text is 73, the same as for a missing file.
INSTANTIATE_TEST_SUITE_P(Files, DamagedObjectFileShown,
                         ::testing::Values(DamagedFile{"Missing", -1, 73},
                                           DamagedFile{"HalfASignature", 2, 74},
                                           DamagedFile{"OnlyTheSignature", 4, 73},
                                           DamagedFile{"ContentCutShort", 30, 73}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReferenceViewerTest, HelpAndExit) {
  const auto item = create(refMode::dropped, {writeFile(QStringLiteral("a.txt"), "a")});
  ReferenceViewer* viewer = openViewer();
  ASSERT_NE(viewer, nullptr);
  bool told = false;
  QObject::connect(viewer, &ReferenceViewer::closed, [&] { told = true; });
  clickControl(*viewer, ReferenceViewer::kHelp);
  EXPECT_EQ(help.topics, std::vector<int>{28});
  // Help was requested just before, and Alt+E reaches the button only while the viewer is the
  // active window.
  viewer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  QTest::keyClick(viewer, Qt::Key_E, Qt::AltModifier);
  // The button is clicked as it is shown pressed, a moment later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return told; }, 2000));
  EXPECT_EQ(openViewer(), nullptr);
}

}  // namespace
}  // namespace kinvela
