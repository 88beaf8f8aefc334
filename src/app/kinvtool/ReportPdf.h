#pragma once

#include <string>

#include "core/printouts/PrintJob.h"
#include "core/printouts/ReportPrintout.h"

namespace kinvela::tool {

// Prints the printout of job on the program's printer set to print into a PDF file, with
// the same page routines and page loop as a real print. An empty result on success, else
// what went wrong.
std::string writeReportPdf(PrintJob& job, const ReportContext& context, const std::string& file);

}  // namespace kinvela::tool
