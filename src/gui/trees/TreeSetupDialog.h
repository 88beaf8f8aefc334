#pragma once

#include <functional>
#include <optional>

#include "core/trees/TreeRequest.h"
#include "gui/editing/PickListContext.h"
#include "gui/look/Dialog3D.h"
#include "gui/trees/TreeContext.h"

namespace kinvela {

class PersonComboBox;
class Radio3D;
class RadioGroup3D;

// TREE_SETUP, "Setup of trees": the start person (101), the kind of tree (111-116), the
// destination (120-122), what the boxes show (151-168, remembered in the profile's
// treeOptions) and the generation limit (170). "&OK" opens one more window for the tree
// and leaves the dialog open; "&Exit" (or Escape) keeps the box choices and closes it.
//
// Trees on screen open a TreeWindow. The printed trees and the suns open the window that
// printOpener makes; without one their radio buttons stay grey and disabled.
class TreeSetupDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kPersonCombo = 101;
  static constexpr int kKindGroup = 110;
  static constexpr int kFirstKind = 111;  // 111-116: TreeKind 1-6
  static constexpr int kScreen = 120;
  static constexpr int kPoster = 121;
  static constexpr int kBookForm = 122;
  static constexpr int kDestinationGroup = 130;
  static constexpr int kOk = 140;
  static constexpr int kExit = 141;
  static constexpr int kFirstOption = 151;  // 151-168: TreeOptions flags 1-18
  static constexpr int kGenerations = 170;
  static constexpr int kHelp = 999;
  static constexpr int kHelpContext = 13;

  using PrintOpener = std::function<void(const TreeRequest& request, TreeOutput output)>;

  TreeSetupDialog(QWidget* owner, const TreeContext& context, PrintOpener printOpener = {});
  ~TreeSetupDialog() override;

  TreeKind kind() const { return kind_; }
  TreeOutput output() const { return output_; }
  const TreeOptions& options() const { return options_; }
  PersonComboBox* personCombo() const { return combo_; }

  void command(int id, int detail = 0) override;
  // However the dialog ends ("&Exit", Escape, the close button) it keeps the box choices.
  void done(int result) override;

 private:
  void buildKinds();
  void buildDestinations();
  void buildOptions();
  void showProfileOptions();
  void offerOnlyWithPrinting(Radio3D& radio);

  void readOptions();
  void refreshState();
  void greyOrRemembered(int flag, bool grey);
  void ok();
  // The window that output names, for request.
  void openWindow(const TreeRequest& request);

  TreeContext context_;
  PrintOpener printOpener_;
  PickListContext pickContext_;
  PersonComboBox* combo_ = nullptr;
  RadioGroup3D* kindGroup_ = nullptr;
  RadioGroup3D* destinationGroup_ = nullptr;
  TreeKind kind_ = kAncestorTree;
  TreeOutput output_ = kToScreen;
  int destination_ = 0;  // 0 screen, 1 poster, 2 book form
  TreeOptions options_;
};

// The generation limit as typed: an unsigned decimal number of 16 bits, spaces around it
// allowed; nullopt for anything else.
std::optional<std::uint16_t> parseGenerationLimit(const QString& typed);

}  // namespace kinvela
