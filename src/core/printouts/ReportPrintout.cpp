#include "core/printouts/ReportPrintout.h"

#include <cmath>
#include <string>

#include "core/database/Database.h"
#include "core/dates/DateParser.h"
#include "core/draw/TextLines.h"
#include "core/printouts/PrintSetup.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr TextFormat kPageNumberFormat = kTextRight | kTextSingleLine;
constexpr TextFormat kTextItemFormat = kTextLeft | kTextSingleLine;
constexpr TextFormat kHeaderFormat = kTextCentre | kTextSingleLine;
constexpr int kFileLineRight = 32767;
constexpr int kPageText = 155;  // "Page "

int rounded(double v) { return static_cast<int>(std::lround(v)); }

LogFont withWeight(LogFont font, int weight) {
  font.weight = static_cast<std::int16_t>(weight);
  return font;
}

}  // namespace

ReportPrintout::ReportPrintout(PrintJob& job, const ReportContext& context, std::string title)
    : Printout(std::move(title)), job_(job), context_(context) {
  job_.itemIndex = 1;
}

void ReportPrintout::beginPrinting(Surface& surface) {
  surface_ = &surface;
  normalFont_ = withWeight(job_.printoutFont, 400);
  boldFont_ = withWeight(job_.printoutFont, 700);
  bigFont_ = boldFont_;
  bigFont_.height = static_cast<std::int16_t>(2 * bigFont_.height);
  previousFont_ = surface.font();
  surface.setFont(normalFont_);
  selected_ = &normalFont_;
  lineHeight_ = rounded(job_.printerLineHeight * job_.scaleY);
  lastPerson = nullptr;
  // The headline's date and title stay the same on every page of a run.
  todayText_ = todayText(context_.today);
  title_ = printoutTitle(job_);
}

void ReportPrintout::printPage(int page, Surface& surface) {
  surface_ = &surface;
  // The surface may have changed since the last page, so the first select of this page must set
  // its font again.
  selected_ = nullptr;
  layOutPage(page);
}

void ReportPrintout::endPrinting(Surface& surface) {
  surface.setFont(previousFont_);
  selected_ = nullptr;
}

// Positions begin one unit inside the printable area, dx and dy are bare distances: at scale 1 and
// 12 pixels per millimetre, 10 mm is 120 as a distance and 121 as a position from pageLeft 0.
int ReportPrintout::xAt(double mm) const { return job_.pageLeft + 1 + dx(mm); }
int ReportPrintout::yAt(double mm) const { return job_.pageTop + 1 + dy(mm); }
int ReportPrintout::dx(double mm) const { return rounded(mm * job_.scaleX * job_.xPxPerMm); }
int ReportPrintout::dy(double mm) const { return rounded(mm * job_.scaleY * job_.yPxPerMm); }
int ReportPrintout::scaledX(double px) const { return rounded(px * job_.scaleX); }
int ReportPrintout::scaledY(double px) const { return rounded(px * job_.scaleY); }
int ReportPrintout::pageBottom() const { return job_.pageTop + scaledY(job_.printerHeightPx); }

int ReportPrintout::lineRight() const {
  return fileMode() ? kFileLineRight : xAt(job_.printerWidthMm) - dx(10);
}

void ReportPrintout::selectNormalFont() { select(normalFont_); }
void ReportPrintout::selectBoldFont() { select(boldFont_); }
void ReportPrintout::selectBigFont() { select(bigFont_); }

// Setting a font copies it; most texts keep the one they had.
void ReportPrintout::select(const LogFont& font) {
  // Compared by address: a change inside the font already selected goes unnoticed until the
  // selection is forgotten.
  if (fileMode() || selected_ == &font) return;
  surface_->setFont(font);
  selected_ = &font;
}

int ReportPrintout::textWidth(std::string_view text) {
  selectNormalFont();
  return surface_->textWidth(text);
}

void ReportPrintout::beginPage(int /*page*/) {
  // linesDone_ is left alone here, since it carries a cut-off record's progress over from the
  // previous page.
  lineNo_ = 0;
  lineVisible_ = false;
  lineRect_ = {0, job_.pageTop, lineRight(), job_.pageTop};
  pageBottom_ = pageBottom();
  clipBox_ = surface_->clipBox();
  selectNormalFont();
}

void ReportPrintout::printHeadline(int page) {
  if (fileMode() || !(job_.showHeader || job_.showPageNumber || job_.showDate)) return;
  lineRect_.bottom = lineRect_.top + lineHeight_;
  lineRect_.left = xAt(10);
  selectNormalFont();
  if (job_.showDate) {
    surface_->drawText(lineRect_, todayText_, kTextItemFormat | kTextNoClip);
  }
  if (job_.showPageNumber) {
    surface_->drawText(lineRect_, text(kPageText) + std::to_string(page),
                       kPageNumberFormat | kTextNoClip);
  }
  if (job_.showHeader) {
    selectBoldFont();
    surface_->drawText(lineRect_, title_, kHeaderFormat | kTextNoClip);
  }
  lineRect_.top = lineRect_.bottom;
  lineRect_.bottom += lineHeight_;
}

bool ReportPrintout::nextLine() {
  if (fileMode()) {
    endFileLine();
    return true;
  }
  ++lineNo_;
  if (lineNo_ <= linesDone_) return true;
  lineRect_.top = lineRect_.bottom;
  lineRect_.bottom = lineRect_.top + lineHeight_;
  if (lineRect_.bottom > pageBottom_) {
    linesDone_ = lineNo_ - 1;
    lineVisible_ = false;
    return false;
  }
  linesDone_ = lineNo_;
  lineVisible_ = true;
  return true;
}

bool ReportPrintout::fitsLines(int n) {
  if (linesDone_ >= lineNo_ + n) return true;
  const bool fits = lineRect_.bottom + n * lineHeight_ <= pageBottom_;
  // When the lines do not fit, the next page takes the record up again at the first of them. With
  // bottom 900, line height 50 and a page bottom of 1000, two lines fit and three do not.
  linesDone_ = lineNo_;
  lineVisible_ = fits;
  return fits;
}

void ReportPrintout::newLine() {
  if (fileMode()) {
    endFileLine();
    return;
  }
  lineRect_.top = lineRect_.bottom;
  lineRect_.bottom += lineHeight_;
}

void ReportPrintout::drawText(int x, std::string_view text, char style) {
  if (fileMode()) {
    writeFileItem(text);
    return;
  }
  lineRect_.left = x;
  drawInLine(text, style);
}

void ReportPrintout::drawField(int x, const Person& person, int fieldNumber, char style) {
  drawText(x, person.fieldText(fieldNumber, false), style);
}

void ReportPrintout::drawUncounted(int x, std::string_view text, char style) {
  if (fileMode()) {
    drawText(x, text, style);
    return;
  }
  lineRect_.left = x;
  if (!lineRect_.intersects(clipBox_)) return;
  selectStyle(style);
  surface_->drawText(lineRect_, text, kTextItemFormat);
}

void ReportPrintout::drawRule(int x1, int x2) {
  if (fileMode() || !lineVisible_) return;
  selectNormalFont();
  surface_->line({x1, lineRect_.bottom - 1}, {x2, lineRect_.bottom - 1});
}

bool ReportPrintout::drawWrapped(int fieldNumber, int x, int xNext, const Person& person) {
  return drawWrapped(person.fieldText(fieldNumber, false), x, xNext);
}

bool ReportPrintout::drawWrapped(std::string_view text, int x, int xNext) {
  std::string_view rest = text;
  selectNormalFont();
  bool first = true;
  for (;;) {
    const auto piece = nextLineFitting(rest, *surface_, lineRect_.right - x - 10);
    if (!piece) return true;
    if (!first && !nextLine()) return false;
    drawText(x, piece->line, 'n');
    first = false;
    x = xNext;
    rest = piece->rest;
  }
}

const Person* ReportPrintout::personAt(int number) const {
  const Person* person = context_.database.persons.personByNumber(number);
  return person != nullptr && person->isInUse() ? person : nullptr;
}

const Family* ReportPrintout::familyAt(int number) const {
  const Family* family = context_.database.families.familyByNumber(number);
  return family != nullptr && family->isInUse() ? family : nullptr;
}

void ReportPrintout::endFileLine() { job_.textFile += "\r\n"; }

void ReportPrintout::writeFileItem(std::string_view text) {
  // The tab comes before the item, so a file line's first item has one too.
  job_.textFile += '\t';
  job_.textFile += text;
}

void ReportPrintout::drawInLine(std::string_view text, char style) {
  if (!lineVisible_ || !lineRect_.intersects(clipBox_)) return;
  selectStyle(style);
  surface_->drawText(lineRect_, text, kTextItemFormat);
}

void ReportPrintout::selectStyle(char style) {
  if (style == 'B' || style == 'b') selectBoldFont();
  if (style == 'N' || style == 'n') selectNormalFont();
}

}  // namespace kinvela
