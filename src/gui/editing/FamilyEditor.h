#pragma once

#include <QPoint>
#include <cstdint>

#include "core/editing/FamilyDrop.h"
#include "gui/look/Dialog3D.h"

class QLabel;

namespace kinvela {

class PersonBox;
class PersonListBox;
class Printouts;
class Prompts;
class RelativeList;
struct FieldContext;

// FAMILY_EDIT, "Setup of family-relations" (window class "familyedit"): the modeless
// window where persons are linked into families by dragging a name from one place and
// dropping it on another. The person shown (222), the father and mother (223, 224, or the
// adoptive parents after a right click on them), the spouses (202) and children (200) in
// the colours of their marriages, and the list of all persons (201) with its search field
// (221). Without a mouse: Enter on a row shows its person, and the menu key (or
// Shift+F10) on a row opens the drops that row allows. Coming to the front it reads the
// persons again, which the person dialog beside it may have changed. Closing it with a person shown
// reports that person (showPerson, the command 1997 to its owner).
class FamilyEditor : public DialogWindow3D {
  Q_OBJECT

 public:
  static constexpr int kChildren = 200;
  static constexpr int kAllPersons = 201;
  static constexpr int kSpouses = 202;
  static constexpr int kSearch = 221;
  static constexpr int kPerson = 222;
  static constexpr int kFather = 223;
  static constexpr int kMother = 224;
  static constexpr int kFatherLabel = 230;
  static constexpr int kMotherLabel = 231;
  static constexpr int kExit = 301;
  static constexpr int kPrint = 302;
  static constexpr int kMarriageData = 303;
  static constexpr int kHelp = 999;
  static constexpr int kHelpContext = 11;
  static constexpr int kShowPersonCommand = 1997;

  FamilyEditor(QWidget* owner, Database& database, Prompts& prompts, FieldContext& fields,
               std::int16_t& lastPickedRow, std::int16_t person = 0,
               Printouts* printouts = nullptr);

  const FamilyEditorState& state() const { return state_; }
  bool isDragging() const { return dragging_; }
  // The place under a point of the window: the last of 200, 202, 201, 222, 223, 224 that
  // holds it, none elsewhere.
  DropPlace placeAt(QPoint windowPoint) const;

  void command(int id, int detail = 0) override;

 signals:
  // The window closes while it shows a person.
  void showPerson(int personNumber);

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void refresh();
  void drop(std::int16_t dragged, DropPlace source, DropPlace target);
  void startDrag(std::int16_t dragged, QPoint pressPoint);
  void moveDrag(QPoint globalPoint);
  void endDrag(QPoint globalPoint, bool dropIt);
  void moveRow(RelativeList& list, int direction);
  void openMarriageData();
  void print();
  void listMenu();
  void relativeMenu(RelativeList& list, DropPlace source);
  // Where the person's link to the one shown can be dragged from; none when unlinked.
  DropPlace linkSource(std::int16_t person) const;

  Database& database_;
  Prompts& prompts_;
  FieldContext& fields_;
  Printouts* printouts_;  // none: "&Print" stays disabled
  FamilyEditorState state_;
  RelativeList* children_;
  RelativeList* spouses_;
  PersonListBox* allPersons_;
  PersonBox* personBox_;
  PersonBox* fatherBox_;
  PersonBox* motherBox_;
  QLabel* dragImage_;
  bool dragging_ = false;
  DropPlace dragSource_ = DropPlace::none;
  std::int16_t draggedPerson_ = 0;
  QPoint hotspot_;
};

}  // namespace kinvela
