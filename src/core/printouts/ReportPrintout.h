#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/dates/Today.h"
#include "core/draw/Printout.h"
#include "core/draw/Surface.h"
#include "core/printouts/PrintJob.h"

namespace kinvela {

struct Database;
struct Profile;
class Family;

// What the page routines read besides the job: the open database, the settings (date
// format, user-field labels), today's date and the folder below which reference material
// is found.
struct ReportContext {
  const Database& database;
  const Profile& profile;
  Today today;
  std::filesystem::path folder;
};

// The page engine every printout kind runs on: a line cursor on the page, three fonts,
// columns in millimetres, the headline and records that continue on the next page. The
// same routine draws the preview (previewMode), prints (neither mode) or writes the text
// file (writeToFile: every line becomes a CR LF line of job.textFile's text, every item
// a tab and its text). A kind derives and gives layOutPage.
class ReportPrintout : public Printout {
 public:
  // Starts at the set's first record (job.itemIndex = 1).
  ReportPrintout(PrintJob& job, const ReportContext& context, std::string title);

  // Makes the three fonts from job.printoutFont and the line height.
  void beginPrinting(Surface& surface) override;
  void printPage(int page, Surface& surface) final;
  bool hasNextPage(int /*page*/) override { return !finished_; }
  // Gives the surface its previous font back.
  void endPrinting(Surface& surface) override;

  // Output units; round() takes halves away from zero.
  int xAt(double mm) const;
  int yAt(double mm) const;
  int dx(double mm) const;
  int dy(double mm) const;
  int scaledX(double px) const;
  int scaledY(double px) const;
  int pageBottom() const;
  // Right end of every line (32767 in file mode).
  int lineRight() const;

  void selectNormalFont();
  void selectBoldFont();
  void selectBigFont();
  // Width of text in the normal font: what columns are measured with.
  int textWidth(std::string_view text);

  void beginPage(int page);
  void printHeadline(int page);
  // Begins the next line of the current record; false when the page is full.
  bool nextLine();
  bool fitsLines(int n);
  // One line down, neither checked nor counted.
  void newLine();
  // style: 'B'/'b' bold, 'N'/'n' normal, anything else keeps the selected font.
  void drawText(int x, std::string_view text, char style);
  void drawField(int x, const Person& person, int fieldNumber, char style);
  // drawText on a line made with newLine (a legend, a column header): drawn whenever it
  // meets the clip box, since such a line is never begun by nextLine.
  void drawUncounted(int x, std::string_view text, char style);
  void drawRule(int x1, int x2);
  // A long field over several lines, further lines at xNext; false when the page filled
  // before its end.
  bool drawWrapped(int fieldNumber, int x, int xNext, const Person& person);
  // The same for a text the caller holds.
  bool drawWrapped(std::string_view text, int x, int xNext);

  // The current record is done: the next one starts at its first line.
  void completeRecord() { linesDone_ = 0; }
  void setFinished() { finished_ = true; }
  bool finished() const { return finished_; }

  PrintJob& job() const { return job_; }
  const ReportContext& context() const { return context_; }
  Surface& surface() const { return *surface_; }
  const Rect& lineRect() const { return lineRect_; }
  void setLineRect(const Rect& rect) { lineRect_ = rect; }
  bool lineVisible() const { return lineVisible_; }
  int lineNo() const { return lineNo_; }
  void setLineNo(int lineNo) { lineNo_ = lineNo; }
  int linesDone() const { return linesDone_; }
  int lineHeight() const { return lineHeight_; }
  void setLineHeight(int height) { lineHeight_ = height; }
  bool fileMode() const { return job_.writeToFile; }

  // The database's persons and families by number; nullptr for none or an empty slot.
  const Person* personAt(int number) const;
  const Family* familyAt(int number) const;

 protected:
  // The kind's page routine.
  virtual void layOutPage(int page) = 0;

  // Something else set the surface's font: the next select sets it again.
  void forgetSelectedFont() { selected_ = nullptr; }

  // The person whose sheet header or picture was drawn last, and the lines beside it.
  const Person* lastPerson = nullptr;
  int pictureLines = 0;

 private:
  // Ends the file's current text line.
  void endFileLine();
  // Adds an item, a tab and its text, to the file's current line.
  void writeFileItem(std::string_view text);
  // Draws text in the line's rectangle when the line is visible and meets the clip box.
  void drawInLine(std::string_view text, char style);
  void selectStyle(char style);
  void select(const LogFont& font);

  PrintJob& job_;
  const ReportContext& context_;
  Surface* surface_ = nullptr;
  LogFont previousFont_;
  LogFont normalFont_;
  LogFont boldFont_;
  LogFont bigFont_;
  const LogFont* selected_ = nullptr;  // which of the three the surface has now
  Rect clipBox_;
  Rect lineRect_;
  bool finished_ = false;
  bool lineVisible_ = false;
  int lineNo_ = 0;
  int linesDone_ = 0;
  int lineHeight_ = 0;
  int pageBottom_ = 0;  // of the page begun last: every line is tested against it
  std::string todayText_;
  std::string title_;
};

}  // namespace kinvela
