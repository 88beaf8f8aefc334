/*
 * Keeps a range of dialog buttons to one checked button and one Tab stop. No button pointer is
 * kept: the methods look the buttons up by id in the dialog and skip ids that have no Radio3D, and
 * selected() reads the answer from the buttons' own states. select() stores the states, then sets
 * the Tab stops, then sends the command. choose() stores nothing itself; it clicks the button it
 * finds.
 */
#include "gui/look/RadioGroup3D.h"

#include <algorithm>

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
  updateTabStops();
}

void RadioGroup3D::select(int id) {
  for (int each = firstId_; each <= lastId_; ++each) {
    if (auto* radio = dialog_.control<Radio3D>(each)) radio->groupCheck(each == id ? 1 : 0);
  }
  // Must follow the loop: storeState gives a button that is not grey Qt::StrongFocus again, which
  // would make it a Tab stop of its own.
  updateTabStops();
  dialog_.command(groupBoxId_, id);
}

int RadioGroup3D::selected() const {
  for (int id = firstId_; id <= lastId_; ++id) {
    auto* radio = dialog_.control<Radio3D>(id);
    if (radio != nullptr && radio->getCheck() == 1) return id;
  }
  return 0;
}

// The order the dialog made the buttons in, which is not always that of their ids.
std::vector<Radio3D*> RadioGroup3D::buttonsInDialogOrder() const {
  std::vector<Radio3D*> buttons;
  for (int id = firstId_; id <= lastId_; ++id) {
    if (auto* radio = dialog_.control<Radio3D>(id)) buttons.push_back(radio);
  }
  // The place among the parent's children; on equal places the stable sort keeps the id order.
  const auto madeAt = [](const Radio3D* radio) {
    return radio->parent() ? radio->parent()->children().indexOf(radio) : 0;
  };
  std::stable_sort(buttons.begin(), buttons.end(),
                   [&](const Radio3D* a, const Radio3D* b) { return madeAt(a) < madeAt(b); });
  return buttons;
}

void RadioGroup3D::choose(const Radio3D& from, int step) {
  const std::vector<Radio3D*> buttons = buttonsInDialogOrder();
  const int count = static_cast<int>(buttons.size());
  const auto start = std::find(buttons.begin(), buttons.end(), &from) - buttons.begin();
  for (int i = 1; i < count; ++i) {
    // The added count keeps a step back from going negative: of 4 buttons, from 0 with step -1,
    // (-1 + 4) % 4 = 3.
    const auto at = ((static_cast<int>(start) + step * i) % count + count) % count;
    Radio3D* radio = buttons[static_cast<std::size_t>(at)];
    if (radio->getCheck() == 2 || !radio->isVisibleTo(radio->window()) || !radio->isEnabled()) {
      continue;
    }
    radio->setFocus(Qt::OtherFocusReason);
    radio->click();
    return;
  }
}

void RadioGroup3D::updateTabStops() {
  const int checked = selected();
  for (int id = firstId_; id <= lastId_; ++id) {
    if (auto* radio = dialog_.control<Radio3D>(id)) {
      // ClickFocus takes an unchecked button out of the Tab order but lets the mouse focus it.
      const Qt::FocusPolicy usable =
          checked == 0 || id == checked ? Qt::StrongFocus : Qt::ClickFocus;
      radio->setFocusPolicy(radio->getCheck() == 2 ? Qt::NoFocus : usable);
    }
  }
}

}  // namespace kinvela
