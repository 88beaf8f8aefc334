#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/database/FileBytes.h"
#include "core/draw/Surface.h"
#include "core/printouts/PrintJob.h"
#include "core/printouts/ReportPrintout.h"

namespace kinvela {

// The printout object of job.kind, ready for a run (job.itemIndex = 1); nullptr for a
// statistics chart without its statistic.
std::unique_ptr<ReportPrintout> makeReportPrintout(PrintJob& job, const ReportContext& context);

// The print job's name of a kind: "Person-print", "Validation" (98), "Statistik-print" (99).
std::string printJobTitle(ReportKind kind);

// The printer's printable area in mm and pixels and its pixels per millimetre.
void setPrinterMeasures(PrintJob& job, const DeviceCaps& printer);

// Print mode: one output unit per printer pixel, pages measured from the printable
// area's origin, line height from the unscaled printout font.
void setPrintGeometry(PrintJob& job);

// Runs every page on surface as the printer does (no 15-page limit); the pages printed.
int printReport(PrintJob& job, const ReportContext& context, Surface& surface);

// The text "Write to file" writes, Windows-1252 with CR LF lines: the whole printout in
// file mode. measuring is the printer's measuring surface (the columns are measured on
// it). nullopt for the kinds that have no text form (canWriteToFile).
std::optional<std::string> reportText(PrintJob& job, const ReportContext& context,
                                      Surface& measuring);

// Why "Write to file" wrote nothing.
struct ReportFileError {
  enum class Kind { noTextForm, cannotWrite };
  Kind kind;
  std::optional<FileWriteError> write;  // cannotWrite: what failed
};

// reportText as UTF-8, replacing file atomically: on an error the old file (or none)
// stays and no part of the new one is left.
std::optional<ReportFileError> writeReportFile(const std::filesystem::path& file, PrintJob& job,
                                               const ReportContext& context, Surface& measuring);

}  // namespace kinvela
