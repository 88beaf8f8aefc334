/*
 * Gives a window its controls, its scaling and its command route. The add methods create a control
 * as a child of the host and pass it to place, which converts dialog units to pixels, registers
 * the id and records the control. Later lookups go through the registered object name, and button
 * clicks come back through the virtual command.
 */
#include "gui/look/ControlHost.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include "gui/look/Check3D.h"
#include "gui/look/ColourBox.h"
#include "gui/look/Edit3D.h"
#include "gui/look/GroupBox3D.h"
#include "gui/look/Radio3D.h"
#include "gui/look/Static3D.h"
#include "gui/platform/Drawing.h"

namespace kinvela {

namespace {
constexpr const char* kIdProperty = "controlId";
}  // namespace

// The name serves the search in findControl, the property the way back in controlId. Both must
// carry the same id, so set them only here.
void registerControl(QWidget& control, int id) {
  control.setObjectName(QStringLiteral("id%1").arg(id));
  control.setProperty(kIdProperty, id);
}

int controlId(const QWidget& control) { return control.property(kIdProperty).toInt(); }

QWidget* findControl(const QWidget& dialog, int id) {
  return dialog.findChild<QWidget*>(QStringLiteral("id%1").arg(id));
}

QKeySequence mnemonicOf(const QString& text) { return QKeySequence::mnemonic(text); }

// Font and colours are set before a control is placed, because placing measures the host's font.
// Changing the font later does not move controls already placed.
ControlHost::ControlHost(QWidget& host) : host_(host) {
  host_.setFont(standardDialogFont());
  QPalette palette = host_.palette();
  palette.setColor(QPalette::Window, toQColor(kLightGrey));
  palette.setColor(QPalette::Button, toQColor(kButtonFace));
  host_.setPalette(palette);
}

ControlHost::~ControlHost() = default;

QFont ControlHost::dialogFont() const { return host_.font(); }

QRect ControlHost::fromDialogUnits(const QRect& units) const {
  // The platform's base units: the average width of the alphabet and the font's height.
  const QFontMetrics metrics(host_.font());
  const int alphabet = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The string holds 52 letters, so dividing by 26 gives twice the average width, and adding 1
  // before halving rounds it. A width of 364 gives 14, then 7.
  const int baseX = (alphabet / 26 + 1) / 2;
  const int baseY = metrics.height();
  // Adding half the divisor rounds to the nearest pixel: with baseX 7, 50 units become 352 / 4 =
  // 88. Position and size are rounded separately, so edges that meet in units may lie a pixel
  // apart.
  auto x = [baseX](int v) { return (v * baseX + 2) / 4; };
  auto y = [baseY](int v) { return (v * baseY + 4) / 8; };
  return QRect(x(units.x()), y(units.y()), x(units.width()), y(units.height()));
}

Static3D* ControlHost::addStatic(int id, const QString& text, const QRect& units,
                                 std::uint32_t style) {
  return place(new Static3D(text, style, &host_), id, units);
}

GroupBox3D* ControlHost::addGroupBox(int id, const QString& text, const QRect& units) {
  return place(new GroupBox3D(text, &host_), id, units);
}

QPushButton* ControlHost::addButton(int id, const QString& text, const QRect& units,
                                    bool isDefault) {
  auto* button = place(new QPushButton(text, &host_), id, units);
  button->setDefault(isDefault);
  // The button is the connection's context, so the connection ends with it. The call is virtual
  // and reaches the dialog's own override.
  QObject::connect(button, &QPushButton::clicked, button, [this, id] { command(id); });
  return button;
}

Check3D* ControlHost::addCheck(int id, const QString& text, const QRect& units) {
  return place(new Check3D(text, &host_), id, units);
}

Radio3D* ControlHost::addRadio(int id, const QString& text, const QRect& units) {
  return place(new Radio3D(text, &host_), id, units);
}

Edit3D* ControlHost::addEdit(int id, const QRect& units, int maxLength) {
  return place(new Edit3D(maxLength, &host_), id, units);
}

ColourBox* ControlHost::addColourBox(int id, const QRect& units, int onColour) {
  return place(new ColourBox(onColour, &host_), id, units);
}

std::vector<QWidget*> ControlHost::controlsInOrder() const {
  std::vector<QWidget*> controls;
  // The guarded pointers turn null when a control is deleted, and such entries are skipped.
  for (const QPointer<QWidget>& control : controls_) {
    if (control) controls.push_back(control.data());
  }
  return controls;
}

// Does nothing, so ids that an override passes down to here are ignored.
void ControlHost::command(int, int) {}

void ControlHost::paintBackground(const QRect& area) {
  // Qt allows painting on a widget only during its paint event, so call this from the host's paint
  // handler.
  QPainter painter(&host_);
  painter.fillRect(area, toQColor(kLightGrey));
}

}  // namespace kinvela
