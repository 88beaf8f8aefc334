#include "gui/look/RadioGroup3D.h"

#include "gui/look/ControlHost.h"
#include "gui/look/Radio3D.h"

namespace kinvela {

RadioGroup3D::RadioGroup3D(ControlHost& dialog, int groupBoxId, int firstId, int lastId,
                           QObject* parent)
    : QObject(parent),
      dialog_(dialog),
      groupBoxId_(groupBoxId),
      firstId_(firstId),
      lastId_(lastId) {
  for (int id = firstId_; id <= lastId_; ++id) {
    if (auto* radio = dialog_.control<Radio3D>(id)) radio->setGroup(this);
  }
}

void RadioGroup3D::select(int id) {
  for (int each = firstId_; each <= lastId_; ++each) {
    if (auto* radio = dialog_.control<Radio3D>(each)) radio->groupCheck(each == id ? 1 : 0);
  }
  dialog_.command(groupBoxId_, id);
}

int RadioGroup3D::selected() const {
  for (int id = firstId_; id <= lastId_; ++id) {
    auto* radio = dialog_.control<Radio3D>(id);
    if (radio != nullptr && radio->getCheck() == 1) return id;
  }
  return 0;
}

}  // namespace kinvela
