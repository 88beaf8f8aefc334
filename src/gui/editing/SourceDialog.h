#pragma once

#include "core/database/EventRecord.h"
#include "core/database/EventRef.h"
#include "gui/look/Dialog3D.h"

class QMenuBar;

namespace kinvela {

class Edit3D;
class MultiLineEdit;

// SOURCE_DATA, caption "Source information": the source text (101) and the data quality
// (102, one character) of one event of a person or of a family's marriage, edited in
// place. "&Exit" (103) of the menu stores what was changed and sets databaseChanged for
// it; closing the window any other way, Escape too, stores nothing.
class SourceDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kSourceEdit = 101;
  static constexpr int kQualityEdit = 102;

  SourceDialog(QWidget* owner, EventRef<EventRecord> event, bool& databaseChanged);

  void command(int id, int detail = 0) override;

 private:
  void store();

  EventRef<EventRecord> event_;
  bool& databaseChanged_;
  QMenuBar* menu_;
  MultiLineEdit* sourceEdit_;
  Edit3D* qualityEdit_;
};

}  // namespace kinvela
