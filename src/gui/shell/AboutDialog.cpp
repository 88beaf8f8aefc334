/*
 * Builds the fixed contents of the About box in its constructor; the version it displays comes
 * from versionText.
 */
#include "gui/shell/AboutDialog.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "gui/look/Static3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/platform/Resources.h"

namespace kinvela {

namespace {
constexpr int kText = -1;
}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : Dialog3D(parent, QStringLiteral("OMKINVEL_F"), QStringLiteral("About Kinvela"), {160, 84}) {
  setHelpContext(*this, Help::kIntroduction);
  auto* icon = new QLabel(this);
  icon->setPixmap(QPixmap::fromImage(resourceImage("aakinvela")));
  // Only the corner is scaled from dialog units; the icon keeps its 32 by 32 pixels.
  const QPoint at = fromDialogUnits({10, 10, 0, 0}).topLeft();
  icon->setGeometry(at.x(), at.y(), 32, 32);
  Static3D* name = addStatic(kText, QStringLiteral("Kinvela"), {40, 8, 110, 14});
  QFont big = name->font();
  // Doubling needs a font sized in pixels, since pixelSize() is -1 for one sized in points.
  big.setPixelSize(big.pixelSize() * 2);
  big.setBold(true);
  name->setFont(big);
  // versionText replaces the literal at once, so that constant is the one to change for a new
  // version.
  addStatic(kVersion, QStringLiteral("Version 1.0"), {40, 24, 110, 10})
      ->setText(toQString(versionText));
  addStatic(kText, QStringLiteral("Genealogy: persons, families, trees and printouts."),
            {40, 36, 110, 20});
  addButton(1, QStringLiteral("&OK"), {55, 62, 50, 14}, true)->setFocus();
}

}  // namespace kinvela
