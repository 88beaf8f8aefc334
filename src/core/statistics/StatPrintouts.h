#pragma once

#include <memory>
#include <string>

#include "core/printouts/ReportPrintout.h"

namespace kinvela {

struct StatResult;

// The printed bar chart (one page: title box, chart, legend) and the printed life lines
// (a line per person, the year header on every page), drawing job.statistics. nullptr
// when the job names no statistic.
std::unique_ptr<ReportPrintout> makeBarChartPrintout(PrintJob& job, const ReportContext& context,
                                                     std::string title);
std::unique_ptr<ReportPrintout> makeLifeLinePrintout(PrintJob& job, const ReportContext& context,
                                                     std::string title);

// Fills job for printing result as the chart of its kind: the kind, the title, and for
// the life lines the records, the persons included and the headline.
void prepareStatPrint(PrintJob& job, const StatResult& result);

}  // namespace kinvela
