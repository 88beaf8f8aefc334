#pragma once

#include <QObject>

namespace kinvela {

class ControlHost;

// The radio buttons firstId..lastId of a dialog as one group, known by the id of its
// (usually hidden) group box. Selecting checks one, unchecks the others and tells the
// dialog: command(groupBoxId, selected id).
class RadioGroup3D : public QObject {
  Q_OBJECT

 public:
  RadioGroup3D(ControlHost& dialog, int groupBoxId, int firstId, int lastId,
               QObject* parent = nullptr);

  void select(int id);
  // The id of the checked button, 0 when none is.
  int selected() const;

  int groupBoxId() const { return groupBoxId_; }

 private:
  ControlHost& dialog_;
  int groupBoxId_;
  int firstId_;
  int lastId_;
};

}  // namespace kinvela
