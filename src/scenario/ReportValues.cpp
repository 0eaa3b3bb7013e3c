/*
 * Collects the report's values from Calculation(). A stored read error is raised as an Exception;
 * otherwise the input record, the lists' shown texts, the first grazing day, the alternatives'
 * kinds and field texts, every summary cell via SummaryCell, and the file name are copied.
 */
#include "scenario/ReportValues.h"

#include "scenario/ResultTexts.h"
#include "scenario/Scenario.h"

using enum TNumberId;
using enum TListId;

TReportValues TScenario::ReportValues() const
{
    const TCalculation& calculation = Calculation();
    if (calculation.ReadError)
        throw Exception(*calculation.ReadError);
    TReportValues values;
    values.input = calculation.Input;
    values.grazingSystem = List(CbxSysteem).Text();
    values.tillerDensity = List(CbxZode).Text();
    values.goodDrainage = List(CbxOntwatering).Text();
    values.ryegrassShare = List(CbxEngelsraai).Text();
    values.previousUse = List(CbxVorigGebruik).Text();
    values.toppingApplied = List(CbxBloten).Text();
    try {
        // A day that DayOfYear cannot convert gives 0 instead of failing the whole report.
        values.firstGrazingDay = inputs_.Day.Value == 0 ? 0 : inputs_.Day.DayOfYear();
    } catch (const std::exception&) {
        values.firstGrazingDay = 0;
    }
    values.alternative1Kind = List(CbxAlt1).Text();
    values.alternative1Value = Number(SpeAlt1).Text;
    values.alternative2Kind = List(CbxAlt2).Text();
    values.alternative2Value = Number(SpeAlt2).Text;
    for (int row = 0; row < SummaryRows; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < SummaryColumns; ++column)
            cells.push_back(SummaryCell(calculation.Results, column, row));
        values.summaryTable.push_back(std::move(cells));
    }
    values.scenarioFileName = fileName_;
    return values;
}
