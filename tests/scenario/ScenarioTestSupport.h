/*
 * Gives the scenario tests a fixture holding a start-up document and the messages an operation
 * returned. Its helpers read field texts, grid cells, columns and rows as strings, so tests
 * compare them with literal lists. FreshResultsOf recalculates a document, so tests can check its
 * stored results against a new calculation of the same inputs.
 */
#pragma once
// A scenario document in its start-up state, and what its operations said.

#include "scenario/Scenario.h"
#include "support/GoldenData.h"
#include "support/MiniJson.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using enum TNumberId;
using enum TListId;
using enum TGridId;

class ScenarioTest : public ::testing::Test {
protected:
    std::string text(TNumberId id) const { return s.Number(id).Text; }
    std::string cell(TGridId grid, int col, int row) const { return s.Grid(grid).Cell(col, row); }
    // Reads rows from..to inclusive of one column. For example, column(GrdKrachtvoer, 1, 2, 6)
    // gives five texts.
    std::vector<std::string> column(TGridId grid, int col, int from, int to) const
    {
        std::vector<std::string> texts;
        for (int r = from; r <= to; ++r)
            texts.push_back(cell(grid, col, r));
        return texts;
    }
    // Reads columns from..to inclusive of one row.
    std::vector<std::string> row(TGridId grid, int row, int from, int to) const
    {
        std::vector<std::string> texts;
        for (int c = from; c <= to; ++c)
            texts.push_back(cell(grid, c, row));
        return texts;
    }
    std::vector<std::string> texts(std::initializer_list<TNumberId> ids) const
    {
        std::vector<std::string> result;
        for (TNumberId id : ids)
            result.push_back(text(id));
        return result;
    }
    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> result;
        for (const TMessage& message : messages)
            result.push_back(message.Text);
        return result;
    }
    // Reads the stored results of the last calculation, indexed by column then row; nothing is
    // recalculated.
    std::string summary(int col, int row) { return s.Calculation().Results.arsam[col][row]; }

    // googletest builds a new fixture for each test, so every test starts from its own start-up
    // document.
    TScenario s = TScenario::StartUp();
    // What an operation said, where a test keeps it.
    TMessages messages;
};

// The results a fresh calculation gives for the same inputs.
inline TMvUitvoer FreshResultsOf(const TScenario& scenario)
{
    return scenario.Calculate().Results;
}

using Texts = std::vector<std::string>;
