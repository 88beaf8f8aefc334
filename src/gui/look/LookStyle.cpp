/*
 * Defines the look's palette and installs it for the whole application together with a style and
 * the dialog font.
 */
#include "gui/look/LookStyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"

namespace kinvela {

QPalette lookPalette() {
  // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
  // and window.
  QPalette palette(toQColor(kBlack), toQColor(kLightGrey), toQColor(kWhite), toQColor(kGrey),
                   toQColor(kGrey), toQColor(kBlack), toQColor(kWhite), toQColor(kWhite),
                   toQColor(kLightGrey));
  palette.setColor(QPalette::Button, toQColor(kButtonFace));
  palette.setColor(QPalette::Midlight, toQColor(kLightGrey));
  palette.setColor(QPalette::Shadow, toQColor(kBlack));
  palette.setColor(QPalette::Highlight, toQColor(kNavy));
  palette.setColor(QPalette::HighlightedText, toQColor(kWhite));
  palette.setColor(QPalette::ToolTipBase, toQColor(kYellow));
  palette.setColor(QPalette::ToolTipText, toQColor(kBlack));
  // Naming the group limits the change to disabled widgets; the calls above set every group.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, toQColor(kGrey));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, toQColor(kGrey));
  palette.setColor(QPalette::Disabled, QPalette::Text, toQColor(kGrey));
  return palette;
}

void useLookStyle() {
  // If Qt lacks this style the current one stays, and palette and font still apply. QApplication
  // takes ownership of the style.
  if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(windows);
  }
  QApplication::setPalette(lookPalette());
  QApplication::setFont(standardDialogFont());
}

}  // namespace kinvela
