#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "gui/look/DialogLook.h"

class QPushButton;

namespace kinvela {

class Check3D;
class ColourBox;
class Edit3D;
class GroupBox3D;
class Radio3D;
class Static3D;

// Controls are known by their ids: objectName "id<N>" and the property "controlId".
void registerControl(QWidget& control, int id);
// The id a control was registered under, 0 when none.
int controlId(const QWidget& control);
// The first control with id among the descendants of dialog, or nullptr.
QWidget* findControl(const QWidget& dialog, int id);

// The accelerator of a text with "&x" (Alt+x), empty when it has none.
QKeySequence mnemonicOf(const QString& text);

// What every dialog of the look has: its controls by id, placed in dialog units (quarters
// of the dialog font's average character width, eighths of its height) or in pixels,
// and one command handler that its buttons and groups report to.
class ControlHost {
 public:
  virtual ~ControlHost();
  ControlHost(const ControlHost&) = delete;
  ControlHost& operator=(const ControlHost&) = delete;

  QWidget* control(int id) const { return findControl(host_, id); }
  template <class T>
  T* control(int id) const {
    return qobject_cast<T*>(control(id));
  }

  QFont dialogFont() const;
  // A rectangle in dialog units as pixels of this dialog.
  QRect fromDialogUnits(const QRect& units) const;

  // Registers control under id and places it, in dialog units or in pixels.
  template <class T>
  T* place(T* control, int id, const QRect& dialogUnits) {
    return placeInPixels(control, id, fromDialogUnits(dialogUnits));
  }
  template <class T>
  T* placeInPixels(T* control, int id, const QRect& pixels) {
    registerControl(*control, id);
    control->setGeometry(pixels);
    controls_.emplace_back(control);
    return control;
  }
  // The placed controls in the order they were placed.
  std::vector<QWidget*> controlsInOrder() const;

  // The look's controls, made as children of this dialog and placed in dialog units.
  Static3D* addStatic(int id, const QString& text, const QRect& units,
                      std::uint32_t style = kStaticLeft);
  GroupBox3D* addGroupBox(int id, const QString& text, const QRect& units);
  // A push button; clicking it calls command(id).
  QPushButton* addButton(int id, const QString& text, const QRect& units, bool isDefault = false);
  Check3D* addCheck(int id, const QString& text, const QRect& units);
  Radio3D* addRadio(int id, const QString& text, const QRect& units);
  Edit3D* addEdit(int id, const QRect& units, int maxLength);
  ColourBox* addColourBox(int id, const QRect& units, int onColour = 13);

  // A button was pressed or a group changed (detail: the group's selected id).
  virtual void command(int id, int detail = 0);

 protected:
  explicit ControlHost(QWidget& host);
  QWidget& hostWidget() const { return host_; }
  // The look's background: the light-grey fill of the whole area.
  void paintBackground(const QRect& area);

 private:
  QWidget& host_;
  std::vector<QPointer<QWidget>> controls_;
};

}  // namespace kinvela
