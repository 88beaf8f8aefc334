/*
 * Drives a date conversion that can stop and wait for the user. The start button builds a
 * DateConversion from the two list rows, and each of its steps returns a state that goes to
 * follow. While that state is waiting, the dialog shows the stop and leaves the next step to a
 * button; when the run is done or there are no persons, the dialog closes. The accept and fixed
 * buttons do nothing until a conversion exists.
 */
#include "gui/dates/DateConvertDialog.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>
#include <QListWidget>
#include <QPushButton>

#include "gui/dates/DateFormatRows.h"
#include "gui/look/Edit3D.h"
#include "gui/look/GreyList.h"
#include "gui/look/Static3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"

namespace kinvela {

namespace {

// selectedRow counts rows, not formats: in a list that begins at format 1, row 0 is format 1.
QListWidget* makeFormatList(QWidget* parent, DateFormat first, int selectedRow) {
  auto* list = new QListWidget(parent);
  GreyList::apply(*list);
  fillDateFormatList(*list, first);
  list->setCurrentRow(selectedRow);
  return list;
}

}  // namespace

DateConvertDialog::DateConvertDialog(QWidget* parent, Database& database, DateFormat current,
                                     const Today& today, SystemDialogs& dialogs, Help& help)
    : Dialog3D(parent, QStringLiteral("DATECONVERT"), QStringLiteral("Conversion of date-format"),
               QSize(232, 148)),
      database_(database),
      today_(today),
      dialogs_(dialogs),
      help_(help) {
  setHelpContext(*this, kHelpTopic);
  addStatic(-1, QStringLiteral("Now"), QRect(8, 6, 100, 9));
  nowList_ = place(makeFormatList(this, kFreeFormat, current), kNowList, QRect(8, 16, 100, 76));
  addStatic(-1, QStringLiteral("After"), QRect(124, 6, 100, 9));
  afterList_ = place(makeFormatList(this, 1, 0), kAfterList, QRect(124, 16, 100, 76));
  addStatic(-1, QStringLiteral("Stopped at :"), QRect(8, 98, 40, 9));
  whoseDate_ = addStatic(kWhoseDate, QString(), QRect(48, 98, 176, 9));
  addEdit(kDateEdit, QRect(8, 108, 216, 12), kMaxText);
  addButton(kStart, QStringLiteral("&Start"), QRect(8, 128, 40, 14), true);
  addButton(kExit, QStringLiteral("&Exit"), QRect(52, 128, 40, 14));
  addButton(kAccept, QStringLiteral("&Accept"), QRect(96, 128, 40, 14));
  addButton(kFixedOk, QStringLiteral("&Fixed-Ok"), QRect(140, 128, 40, 14));
  addButton(kHelp, QStringLiteral("&Help"), QRect(184, 128, 40, 14));
}

DateConvertDialog::~DateConvertDialog() = default;

void DateConvertDialog::command(int id, int) {
  switch (id) {
    case kStart: start(); break;
    case kExit: done(kExit); break;
    case kAccept:
      if (conversion_) follow(conversion_->accept());
      break;
    case kFixedOk:
      if (conversion_) {
        const std::string text = toWindows1252(control<QLineEdit>(kDateEdit)->text());
        // Windows-1252 has one byte per character, so cutting at kMaxText bytes leaves at most 19
        // whole characters.
        follow(conversion_->fixed(text.substr(0, kMaxText)));
      }
      break;
    case kHelp: help_.showTopic(kHelpTopic, this); break;
    default: break;
  }
}

void DateConvertDialog::start() {
  // Disabled for the rest of the dialog's life, so a second press cannot replace a conversion that
  // is waiting at a date.
  control(kStart)->setEnabled(false);
  // Rows of "Now" are formats 0..7, rows of "After" formats 1..7.
  const auto from = static_cast<DateFormat>(std::max(nowList_->currentRow(), 0));
  // currentRow is -1 when nothing is selected, which max turns into row 0, hence format 1; row 2
  // gives format 3.
  const auto to = static_cast<DateFormat>(std::max(afterList_->currentRow(), 0) + 1);
  conversion_ = std::make_unique<DateConversion>(database_, from, to, today_);
  follow(conversion_->start());
}

void DateConvertDialog::follow(DateConversion::State state) {
  using State = DateConversion::State;
  if (state == State::waiting) {
    // A long name is cut to the line, the tip holds all of it; an & in a name is no
    // accelerator.
    const QString whose = toQString(whoseDate(conversion_->stop()));
    // Shortened before the & is doubled, so the width is measured on the text as it appears and
    // the cut cannot split a doubled pair.
    const QString shown =
        QFontMetrics(whoseDate_->font()).elidedText(whose, Qt::ElideRight, whoseDate_->width());
    whoseDate_->setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
    whoseDate_->setToolTip(whose);
    auto* edit = control<QLineEdit>(kDateEdit);
    edit->setText(toQString(conversion_->stop().text));
    edit->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Shown before done, while the dialog is still open as the message's parent; with no persons it
  // closes without a message.
  if (state == State::done) dialogs_.showMessage(kConvertedMessage, false, this);
  if (state == State::done || state == State::noPersons) done(kStart);
}

}  // namespace kinvela
