/*
 * Declares the makers of the printout objects and the lookup that leads from a record index back
 * to its person. A maker hands its caller a new object that keeps references to job and context,
 * so both must outlive it. The base constructor sets job.itemIndex to 1, so making a printout
 * already puts the job back at its first record.
 */
#pragma once

#include <memory>
#include <string>

#include "core/printouts/ReportPrintout.h"

namespace kinvela {

// The printout objects of each kind's page routine.
std::unique_ptr<ReportPrintout> makePersonListPrintout(PrintJob& job, const ReportContext& context,
                                                       std::string title);
std::unique_ptr<ReportPrintout> makeMissingDataPrintout(PrintJob& job,
                                                        const ReportContext& context,
                                                        std::string title);
std::unique_ptr<ReportPrintout> makePersonIndexPrintout(PrintJob& job,
                                                        const ReportContext& context,
                                                        std::string title);
// collectPrintSet leaves this kind's set unsorted, so the records come in selection order.
std::unique_ptr<ReportPrintout> makeDescendantChartPrintout(PrintJob& job,
                                                            const ReportContext& context,
                                                            std::string title);
// Its records are SearchHits, so the set cannot come from collectPrintSet, which stores
// PersonListItems.
std::unique_ptr<ReportPrintout> makeTextSearchPrintout(PrintJob& job, const ReportContext& context,
                                                       std::string title);
std::unique_ptr<ReportPrintout> makeTreeIndexPrintout(PrintJob& job, const ReportContext& context,
                                                      std::string title);
// The set holds ValidationFindings here, for which personOfRecord gives nullptr.
std::unique_ptr<ReportPrintout> makeValidationPrintout(PrintJob& job, const ReportContext& context,
                                                       std::string title);
std::unique_ptr<ReportPrintout> makePersonSheetPrintout(PrintJob& job,
                                                        const ReportContext& context,
                                                        std::string title);
// canWriteToFile refuses both worksheet kinds, so these pages are not for file mode.
std::unique_ptr<ReportPrintout> makeWorksheetPrintout(PrintJob& job, const ReportContext& context,
                                                      std::string title);
std::unique_ptr<ReportPrintout> makeFamilyGroupPrintout(PrintJob& job,
                                                        const ReportContext& context,
                                                        std::string title);

// The person of a person printout's record index (0-based); nullptr when the set holds
// other records or index is out of range.
const Person* personOfRecord(const PrintJob& job, int index);

}  // namespace kinvela
