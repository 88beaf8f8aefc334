/*
 * Edits the source text and quality of one event record in place. The constructor copies both into
 * the fields; the record stays untouched until the menu's exit command runs store, which writes
 * back and then ends the dialog.
 */
#include "gui/editing/SourceDialog.h"

#include <QMenuBar>

#include "gui/editing/MultiLineEdit.h"
#include "gui/editing/TextEditMenu.h"
#include "gui/look/Edit3D.h"
#include "gui/look/Static3D.h"
#include "gui/platform/QtText.h"

namespace kinvela {

SourceDialog::SourceDialog(QWidget* owner, EventRef<EventRecord> event, bool& databaseChanged)
    : Dialog3D(owner, QStringLiteral("SOURCE_DATA"), QStringLiteral("Source information"),
               QSize(240, 108)),
      event_(event),
      databaseChanged_(databaseChanged),
      menu_(addTextEditMenu(*this, *this)) {
  // The controls lie below the menu bar, which the dialog grows by.
  const int top = menu_->height();
  setFixedSize(width(), height() + top);
  // The rectangle is turned into pixels before it is shifted, because top is a pixel height and
  // not in dialog units.
  const auto below = [&](const QRect& units) { return fromDialogUnits(units).translated(0, top); };
  sourceEdit_ = placeInPixels(new MultiLineEdit(this), kSourceEdit, below(QRect(6, 6, 228, 78)));
  placeInPixels(new Static3D(QStringLiteral("Data quality :"), kStaticLeft, this), -1,
                below(QRect(6, 92, 50, 9)));
  qualityEdit_ = placeInPixels(new Edit3D(1, this), kQualityEdit, below(QRect(58, 90, 14, 12)));

  sourceEdit_->setText1252(event_->source());
  qualityEdit_->setText(toQString(event_->quality()));
  sourceEdit_->setFocus();
}

void SourceDialog::command(int id, int detail) {
  if (id != kTextEditExit) {
    Dialog3D::command(id, detail);
    return;
  }
  store();
  done(kTextEditExit);
}

// Each field is written only if it was modified, so opening and leaving the dialog marks nothing
// as changed. The flag is only ever set here, never cleared, which preserves changes noted
// elsewhere.
void SourceDialog::store() {
  if (sourceEdit_->isModified()) {
    databaseChanged_ = true;
    event_->setSource(sourceEdit_->text1252());
  }
  if (qualityEdit_->isModified()) {
    databaseChanged_ = true;
    event_->setQuality(toWindows1252(qualityEdit_->text()));
  }
}

}  // namespace kinvela
