#pragma once

#include <QObject>
#include <vector>

namespace kinvela {

class ControlHost;
class Radio3D;

// The radio buttons firstId..lastId of a dialog as one group, known by the id of its
// (usually hidden) group box. Selecting checks one, unchecks the others and tells the
// dialog: command(groupBoxId, selected id). The group is one stop of the Tab key: the
// checked button (every button while none is); the arrow keys move within it in the
// order the dialog made the buttons, as they stand on the screen.
class RadioGroup3D : public QObject {
  Q_OBJECT

 public:
  RadioGroup3D(ControlHost& dialog, int groupBoxId, int firstId, int lastId,
               QObject* parent = nullptr);

  void select(int id);
  // The id of the checked button, 0 when none is.
  int selected() const;
  // The arrow keys on button from: the next button in direction step (+1 or -1, round
  // the group) that can be chosen gets the focus and is chosen as a click would.
  void choose(const Radio3D& from, int step);

  // Makes the checked button the group's Tab stop again, after a button changed alone.
  void updateTabStops();

  int groupBoxId() const { return groupBoxId_; }

 private:
  std::vector<Radio3D*> buttonsInDialogOrder() const;

  ControlHost& dialog_;
  int groupBoxId_;
  int firstId_;
  int lastId_;
};

}  // namespace kinvela
