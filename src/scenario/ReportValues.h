#pragma once
// TReportValues: everything the printed report shows of a scenario, taken from the document's
// calculation of its fields as they are. The report adds the program's identity and its pictures.

#include "model/Records.h"

#include <string>
#include <vector>

struct TReportValues {
    TMvInvoer input;  // the input record the results were calculated from
    // Texts of the lists as shown.
    std::string grazingSystem;   // CbxSysteem
    std::string tillerDensity;   // CbxZode
    std::string goodDrainage;    // CbxOntwatering
    std::string ryegrassShare;   // CbxEngelsraai
    std::string previousUse;     // CbxVorigGebruik
    std::string toppingApplied;  // CbxBloten
    int firstGrazingDay = 0;     // day of the year; 0: none
    // The alternatives' kinds and values as shown.
    std::string alternative1Kind;
    std::string alternative1Value;
    std::string alternative2Kind;
    std::string alternative2Value;
    // The summary table, [row][column]; row 0 is the header.
    std::vector<std::vector<std::string>> summaryTable;
    std::string scenarioFileName;  // with its folder, in the file system's encoding; empty when new
};
