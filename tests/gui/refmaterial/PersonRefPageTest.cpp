/*
 * Drives the reference-material page of the person dialog: files are dropped on it or pictures
 * pasted, and each becomes an item of the person with an object file in the folder FAMILY and an
 * open viewer. The tests follow the item, its file and its viewer through showing, editing and
 * deleting. They also check that deleting or discarding the person removes the files for good,
 * even though an open viewer could write one again. Answers to modal dialogs must be arranged
 * before the click or drop that opens them, because that call returns only when the dialog is
 * closed.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <memory>

#include "RefMaterialTestSupport.h"
#include "editing/EditingTestSupport.h"
#include "editing/PersonDialogFixture.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/editing/PersonDialog.h"
#include "gui/editing/PersonDialogPages.h"
#include "gui/look/ControlHost.h"
#include "gui/platform/QtText.h"
#include "gui/refmaterial/DescriptionDialog.h"
#include "gui/refmaterial/ReferenceViewer.h"
#include "gui/shell/FieldContext.h"
#include "gui/shell/GuiPrompts.h"

namespace kinvela {
namespace {

using P = PersonRefPage;
using test::RefMaterialFixture;

// The person data dialog on Hans (1) of FAMILY.GEN in a fresh current folder, at its
// reference-material page.
class PersonRefPageTest : public test::PersonDialogFixture {
 protected:
  // The object files go into a folder named after the database file, so FAMILY.GEN leads to
  // FAMILY. The clipboard is shared by all tests of the process and decides whether New is
  // enabled, so it is emptied.
  PersonRefPageTest() {
    world_.add({"Hans", true, "", "", ""});
    world_.database.fileName = folder_.file(QStringLiteral("FAMILY.GEN")).toStdString();
    world_.database.hasFileName = true;
    QApplication::clipboard()->clear();
  }
  // folder_ is a member of this class and would be destroyed before the base's dialog_. Viewers
  // and dialog are therefore closed here, while the folder they work in still exists.
  ~PersonRefPageTest() override {
    RefMaterialFixture::closeViewers();
    dialog_.reset();  // while its folder is still the current one
  }

  // Hides the base's open(): it also types person number 1, confirms with Return so that Hans is
  // shown, and turns to the page under test.
  PersonDialog& open() {
    PersonDialogFixture::open();
    QLineEdit* edit = dialog_->personCombo()->editField();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_NE(dialog_->shownPerson(), nullptr);
    test::clickControl(*dialog_, PersonDialog::kRefPage);
    return *dialog_;
  }
  // Sends the two events of a real drag straight to the dialog. The enter event must be accepted,
  // as Qt would not deliver a drop otherwise. The description is asked for while the drop is
  // handled, so describeAs() has to come first.
  void drop(const QString& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog_.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog_.get(), &event);
  }
  // Drops a letter per description on the person shown; each leaves its viewer open.
  QStringList attachLetters(const QStringList& descriptions) {
    QStringList objectFiles;
    for (const QString& description : descriptions) {
      folder_.write(description + QStringLiteral(".txt"), "Dear Hans,\n");
      RefMaterialFixture::describeAs(description);
      drop(folder_.file(description + QStringLiteral(".txt")));
      const Person& person = *dialog_->shownPerson();
      // The newest item is the last in the person's list, so its object name is read right after
      // each drop.
      objectFiles << folder_.file(QStringLiteral("FAMILY/") +
                                  toQString(person.refItems().back().objectName));
    }
    return objectFiles;
  }
  // The person's viewers are closed with it and never bring its object files back, not
  // even when the dialog and everything it owns are gone.
  void expectGoneForGood(const QStringList& objectFiles) {
    // Looks twice: at the single files now, and at the whole folder once the dialog is destroyed,
    // which would reveal a file written late.
    EXPECT_EQ(RefMaterialFixture::openViewer(), nullptr);
    for (const QString& file : objectFiles) EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    // Objects given to deleteLater() wait for an event loop that the test does not run, so their
    // deletion is forced here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialog_.reset();
    EXPECT_TRUE(QDir(folder_.file(QStringLiteral("FAMILY"))).isEmpty());
  }
  bool enabled(int id) const { return dialog_->refPage()->control(id)->isEnabled(); }
  QStringList rows() const { return test::itemsOf(*dialog_->refPage()->list()); }
  Person& hans() { return world_.person(1); }

  // Both the current folder and the place where the database and its object files lie.
  test::CurrentFolder folder_;
};

TEST_F(PersonRefPageTest, ADroppedFileIsAttachedAndListedAndDeleteErasesItsObjectFile) {
  PersonDialog& dialog = open();
  EXPECT_TRUE(dialog.acceptDrops());
  EXPECT_FALSE(enabled(P::kNew));  // nothing on the clipboard
  EXPECT_TRUE(enabled(P::kAddFile));
  folder_.write(QStringLiteral("letter.txt"), "Dear Hans,\n");
  RefMaterialFixture::describeAs(QStringLiteral("Letter from Grete"));
  drop(folder_.file(QStringLiteral("letter.txt")));

  EXPECT_EQ(rows(), QStringList{"001    Letter from Grete"});
  ASSERT_EQ(hans().refItemCount(), 1);
  // The digits before the dot are the person's number; person 2 in a later test gets KNP00002.001.
  EXPECT_EQ(hans().refItems()[0].objectName, "KNP00001.001");
  EXPECT_TRUE(world_.database.databaseChanged);
  const QString objectFile = folder_.file(QStringLiteral("FAMILY/KNP00001.001"));
  EXPECT_TRUE(QFile::exists(objectFile));
  ASSERT_NE(RefMaterialFixture::openViewer(), nullptr);
  // The drop leaves a viewer open. It is closed here so that the one found after Show must be a
  // new one.
  RefMaterialFixture::closeViewers();

  // No row is selected yet, and Show needs one.
  EXPECT_FALSE(enabled(P::kShow));
  dialog.refPage()->list()->setCurrentRow(0);
  for (int id : {P::kShow, P::kEdit, P::kDelete}) EXPECT_TRUE(enabled(id)) << id;
  test::saveScreenshot(dialog, QStringLiteral("PersonDialog-5-reference-material-item"));
  test::clickControl(*dialog.refPage(), P::kShow);
  ASSERT_NE(RefMaterialFixture::openViewer(), nullptr);

  // The viewer still open is closed first, so it cannot write the object file again.
  test::clickControl(*dialog.refPage(), P::kDelete);
  EXPECT_EQ(RefMaterialFixture::openViewer(), nullptr);
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_EQ(hans().refItemCount(), 0);
  EXPECT_FALSE(QFile::exists(objectFile));
  EXPECT_FALSE(enabled(P::kDelete));
}

TEST_F(PersonRefPageTest, DeletingThePersonClosesItsViewersWithoutWritingTheirObjectsBack) {
  PersonDialog& dialog = open();
  // Two items with two open viewers, so closing just one of them would not be enough.
  const QStringList objectFiles = attachLetters({"Letter", "Deed"});
  for (const QString& file : objectFiles) ASSERT_TRUE(QFile::exists(file));
  ASSERT_NE(RefMaterialFixture::openViewer(), nullptr);

  // Answers the question that the Delete button asks; arranged first, because the click does not
  // return while the box is open.
  test::whenModalOpens([](QWidget& box) {
    QTest::mouseClick(static_cast<QMessageBox&>(box).button(QMessageBox::Yes), Qt::LeftButton);
  });
  test::clickControl(dialog, PersonDialog::kDelete);
  EXPECT_FALSE(hans().isInUse());
  expectGoneForGood(objectFiles);
}

TEST_F(PersonRefPageTest, ANewPersonDiscardedForItsBlankNameTakesItsOpenViewersAlong) {
  PersonDialog& dialog = open();
  // The new person has no name yet, but can already be given reference material under number 2.
  test::clickControl(dialog, PersonDialog::kNew);
  test::clickControl(dialog, PersonDialog::kRefPage);
  const QStringList objectFiles = attachLetters({"Letter"});
  EXPECT_TRUE(objectFiles.first().endsWith(QStringLiteral("KNP00002.001")));
  ASSERT_NE(RefMaterialFixture::openViewer(), nullptr);

  // Escape on the error message gives the unnamed person up instead of returning to the name
  // field.
  test::whenDialogOpens(QStringLiteral("P_DATA_ERROR"),
                        [](QWidget& error) { QTest::keyClick(&error, Qt::Key_Escape); });
  test::clickControl(dialog, PersonDialog::kOk);
  // Hans alone is left; person 2 is gone, and the object file and viewer must go along.
  EXPECT_EQ(world_.database.persons.count(), 1);
  expectGoneForGood(objectFiles);
}

TEST_F(PersonRefPageTest, NewTakesThePastedPictureAndEditChangesItsDescription) {
  PersonDialog& dialog = open();
  QApplication::clipboard()->setImage(RefMaterialFixture::patternImage(20, 30));
  // A picture on the clipboard is what enables New, which was disabled with an empty clipboard.
  ASSERT_TRUE(enabled(P::kNew));
  RefMaterialFixture::describeAs(QStringLiteral("Hans as a boy"));
  test::clickControl(*dialog.refPage(), P::kNew);
  EXPECT_EQ(rows(), QStringList{"001    Hans as a boy"});
  RefMaterialFixture::closeViewers();

  dialog.refPage()->list()->setCurrentRow(0);
  QString caption;
  QString start;
  // The lambda runs inside the click on Edit below, so caption and start are filled by the time
  // they are compared.
  test::whenDialogOpens(QStringLiteral("INPUTDIALOG"), [&](QWidget& input) {
    caption = input.windowTitle();
    start = qobject_cast<QLineEdit*>(findControl(input, DescriptionDialog::kField))->text();
    // A leading star marks the item for printing. It is part of the description, so the list shows
    // it too.
    test::typeInto(input, DescriptionDialog::kField, QStringLiteral("*Hans as a boy"));
    test::clickControl(input, DescriptionDialog::kOk);
  });
  test::clickControl(*dialog.refPage(), P::kEdit);
  EXPECT_EQ(caption, QStringLiteral("Description"));
  EXPECT_EQ(start, QStringLiteral("Hans as a boy"));
  EXPECT_EQ(rows(), QStringList{"001    *Hans as a boy"});
  EXPECT_TRUE(hans().refItems()[0].isMarkedForPrint());
}

TEST_F(PersonRefPageTest, BeforeTheDatabaseHasANameNewShowsHelpTwentyThreeInstead) {
  // Without a file name there is no folder for object files to go into. New must then show help
  // topic 23 and leave the person without an item, even with a picture ready on the clipboard.
  world_.database.hasFileName = false;
  PersonDialog& dialog = open();
  QApplication::clipboard()->setImage(RefMaterialFixture::patternImage(4, 4));
  test::clickControl(*dialog.refPage(), P::kNew);
  EXPECT_EQ(help_.topics, std::vector<int>{23});
  EXPECT_EQ(hans().refItemCount(), 0);
  EXPECT_EQ(RefMaterialFixture::openViewer(), nullptr);
}

}  // namespace
}  // namespace kinvela
