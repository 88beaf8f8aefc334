#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/database/RefItem.h"
#include "core/refmaterial/DesktopApplications.h"
#include "core/refmaterial/ObjectFile.h"
#include "gui/refmaterial/RefMaterial.h"

class QMenu;
class QTemporaryDir;

namespace kinvela {

// The window that shows one item's object (window class "OleWindow", the item's
// description as title): the object in a raised frame, "&Exit" (100), "&Activate" (102)
// and "&Help" (999) below it. Activate opens the object in a desktop application for its
// type: with several, a menu of them (commands 400 and up) offers the choice. An
// embedded object is opened as a file of its own; what the application saves there
// comes back into the object. Closing writes the object file and tells the owner
// (command 1998).
class ReferenceViewer : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kExit = 100;
  static constexpr int kActivate = 102;
  static constexpr int kHelp = 999;
  static constexpr int kFirstVerb = 400;
  static constexpr int kLastVerb = 410;
  static constexpr int kHelpTopic = 28;
  // Sent to an owner that takes commands when the viewer closes.
  static constexpr int kClosedCommand = 1998;

  ReferenceViewer(QWidget* owner, RefItem item, std::filesystem::path objectFile, RefObject object,
                  const RefMaterialContext& context);
  // A viewer destroyed with its owner, without being closed, still writes its object.
  ~ReferenceViewer() override;

  const RefItem& item() const { return item_; }
  const RefObject& object() const { return object_; }
  QRect objectRect() const { return objectRect_; }
  // The menu of the last Activate that offered a choice; nullptr before.
  QMenu* verbMenu() const { return verbMenu_; }

  void command(int id);
  // Closes without writing the object back, for an item that is being deleted.
  void discard();

 signals:
  // The viewer has closed (the person dialog comes to the top).
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void placeWindow();
  void activate();
  void activateVerb(int verb);
  // The file the application opens: the linked file, or the embedded one written out.
  QString fileToOpen();
  void takeBackChanges();
  void writeBack();

  RefItem item_;
  std::filesystem::path objectFile_;
  RefObject object_;
  RefMaterialContext context_;
  std::vector<std::uint8_t> picture_;
  QRect objectRect_;
  QPoint verbMenuPoint_;
  std::vector<DesktopApplication> verbs_;
  QMenu* verbMenu_ = nullptr;
  std::unique_ptr<QTemporaryDir> openedFolder_;
  QString openedFile_;
  bool written_ = false;
};

}  // namespace kinvela
