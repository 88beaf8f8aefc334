/*
 * Builds the one-person database the reference-material tests share and handles the viewers and
 * dialogs they open.
 */
#include "RefMaterialTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include "gui/refmaterial/DescriptionDialog.h"
#include "gui/refmaterial/ReferenceViewer.h"

namespace kinvela::test {

RefMaterialFixture::RefMaterialFixture() {
  database.persons.append(Person(1));
  database.persons.personByNumber(1)->setTextSlot(Person::kNameSlot, "Anna Smith");
  database.fileName = folder.file(QStringLiteral("SMITH.GEN")).toStdString();
  database.hasFileName = true;
}

RefMaterialFixture::~RefMaterialFixture() { closeViewers(); }

ReferenceViewer* RefMaterialFixture::openViewer() {
  ReferenceViewer* found = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // A closed viewer may still await deletion among the top-level widgets, so only visible ones
    // count.
    if (auto* viewer = qobject_cast<ReferenceViewer*>(widget); viewer && viewer->isVisible()) {
      found = viewer;
    }
  }
  return found;
}

void RefMaterialFixture::closeViewers() {
  while (ReferenceViewer* viewer = openViewer()) viewer->close();
  // Viewers due for deferred deletion are destroyed now, without waiting for the event loop.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RefMaterialFixture::describeAs(const QString& text) {
  // The text is captured by value, because the answer is given after this function has returned.
  whenDialogOpens(QStringLiteral("INPUTDIALOG"), [text](QWidget& dialog) {
    typeInto(dialog, DescriptionDialog::kField, text);
    clickControl(dialog, DescriptionDialog::kOk);
  });
}

QImage RefMaterialFixture::patternImage(int width, int height) {
  // Colours depend on both coordinates, so shifted or scaled pixels show up: at (40, 3) red is 280
  // % 256 = 24, green 33 and blue 43.
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x ^ y) % 256));
  }
  return image;
}

QString RefMaterialFixture::writeFile(const QString& name, const QByteArray& bytes) const {
  folder.write(name, bytes);
  return folder.file(name);
}

}  // namespace kinvela::test
