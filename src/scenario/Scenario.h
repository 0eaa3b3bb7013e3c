#pragma once
// TScenario: the scenario document. It holds everything the four input sheets and the
// alternative controls hold, as the user sees it; runs the input rules, the standard values
// and the alternative rules on itself; calculates its results; keeps the steps to undo; maps
// itself to and from the scenario file and gives the report its data. No widgets: the window
// is a view of it and the command line uses it without one.
//
// An edit is whole when it returns: every rule it sets off has run, it is one step of Undo,
// and it returns what it has to say. A change of a field's text runs that field's change rule,
// as a control's change event does; a choice in a list or an edit of a grid cell runs its rule
// only when the user makes it (PickItem, GrdSetEditText), not when set from code. Reading never
// changes an input: the results come from Calculation(), which belongs to the fields as they
// are at that moment.

#include "model/FarmModel.h"
#include "model/Records.h"
#include "scenario/DayField.h"
#include "scenario/InputFields.h"
#include "scenario/Messages.h"
#include "scenario/ResultTexts.h"
#include "scenario/UndoHistory.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct ScenarioFile;
struct TReportValues;

class TScenario {
public:
    // Empty fields with their limits and list entries, the grid headers, no standard values.
    TScenario();
    // The state the program starts in: the standard values, and both alternatives on "Intake
    // DM maize silage" at the reference value.
    static TScenario StartUp();

    // ---- The fields --------------------------------------------------------------------
    const TNumberField& Number(TNumberId id) const { return inputs_.Numbers[static_cast<std::size_t>(id)]; }
    const TListField& List(TListId id) const { return inputs_.Lists[static_cast<std::size_t>(id)]; }
    const TTextGrid& Grid(TGridId id) const { return inputs_.Grids[static_cast<std::size_t>(id)]; }
    const TDayField& Cbxdatum() const { return inputs_.Day; }
    // The previous-rotation fields shown: topping and grazing days; the residual.
    bool ToppingVisible() const { return inputs_.ToppingVisible; }
    bool ResidualVisible() const { return inputs_.ResidualVisible; }
    // Counts every change of an input; equal counts mean equal inputs.
    unsigned long long Revision() const { return revision_; }

    // ---- Edits, as the user makes them ---------------------------------------------------
    // A new text (typed or stepped); runs the field's change rule when the text changed. The
    // keys typed into one field are one step until the field is left.
    TMessages SetText(TNumberId id, std::string text);
    // The field is left (or Enter pressed): it shows what it counts as, the minimum for a text
    // that is no number, the limit for a number beyond it.
    TMessages LeaveNumber(TNumberId id);
    // The user chose an entry (also the one already chosen): runs the list's rule. A kind
    // chosen for an alternative is taken as the Output sheet takes it (its value fields then
    // show the values used).
    TMessages PickItem(TListId id, int index);
    // The user changed a cell's text (GrdSetEditText): a comma counts as the decimal point; a
    // text that is no number a cell can hold is refused with a message and the cell keeps
    // its text. The keys typed into one cell are one step.
    TMessages GrdSetEditText(TGridId grid, int col, int row, std::string text);
    // The user's typing in a cell or a field is finished: what comes next is a step of its own.
    void EndTyping();
    // The characters of a cell the scenario file keeps.
    static constexpr std::size_t MaxCellLength = 20;
    static bool IsCellNumber(const std::string& text);
    // The user left the first-grazing-day field with this value (already checked): a new day
    // sets the allowance of its month and the grass composition.
    TMessages CbxdatumExit(double value);
    // The user turned to a result sheet: when the reference results changed since the
    // alternatives were last put back against them, the alternative values are put back to the
    // new reference; the value fields show the values used.
    TMessages TurnToResultSheet();
    // The Explore window's answers, taken as the user would take them on the Output sheet, as
    // one step: the kind chosen for Alternative 1 and its value typed; for both alternatives,
    // Alternative 1 first (its kind resets Alternative 2).
    TMessages UseAsAlternative1(int kind, const std::string& value);
    TMessages UseAsAlternatives(int kind1, const std::string& value1, int kind2, const std::string& value2);

    // Grid cell selection advice (GrdSelectCell): whether the cell may be edited (nothing:
    // leave the grid's setting as it is) and the hint text (empty: none).
    std::optional<bool> CellEditable(TGridId grid, int col, int row) const;
    std::string CellHint(TGridId grid, int col, int row) const;

    // ---- Standard values: the sheets' "Standard" buttons ---------------------------------
    TMessages BtnVeestapelClick();
    TMessages BtvVoedingClick();
    TMessages BtnGraslandClick();
    TMessages BtnOverigClick();
    // File > New: the standard values, no file name, nothing to undo, not modified.
    TMessages NewScenario();

    // ---- Undo and Redo -----------------------------------------------------------------
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // What they would undo or redo ("Paddock size"); empty when nothing.
    std::string UndoName() const { return history_.UndoName(); }
    std::string RedoName() const { return history_.RedoName(); }
    void Undo();
    void Redo();

    // ---- Calculation -------------------------------------------------------------------
    // What one calculation made of the fields.
    struct TCalculation {
        TMvInvoer Input;                   // the input record read from the fields
        TMvUitvoer Results;                // after a simulation error, what was written before it
        std::optional<std::string> Error;  // the simulation error's message
        // The fields cannot be read (the first grazing day): no input, no results.
        std::optional<std::string> ReadError;
        // What reading said of list texts that are no known entry (read as they are).
        TMessages Messages;

        // Everything the calculation has to say: the messages, then its error (a reading
        // error of the kind given).
        TMessages Said(TMessageKind readErrorKind) const;
    };
    // The fields read into an input record; raises when a field cannot be read (the first
    // grazing day). List texts that are no known entry are said and read as they are.
    TMvInvoer ReadInput(TMessages& messages) const;
    // A calculation of the fields as they are, made afresh.
    TCalculation Calculate() const;
    // The calculation of the fields as they are: what every sheet, the report, the exports,
    // the Explore and Compare windows and the command line read. Calculated when an input
    // changed since it was last asked for.
    const TCalculation& Calculation() const;

    // ---- The scenario file -------------------------------------------------------------
    // The current file (in the file system's encoding); empty when new.
    const std::string& FileName() const { return fileName_; }
    // An input changed since the last New, Open or save (undoing to that state clears it).
    bool Modified() const { return !history_.IsClean(); }
    int ProgramVersionNumber() const { return programVersionNumber_; }
    // The values the file holds, as the fields show them.
    ScenarioFile ToFile() const;
    // Writes the scenario to a file (the path in the file system's encoding) whole or not at
    // all; only then is it the current file, and not modified. Raises EScenarioFileError ("Cannot
    // create file ...") and changes nothing when the file cannot be written.
    void Save(const std::string& path);
    // Opens a scenario file (the path in the file system's encoding) as File > Open does: the
    // inputs replaced by the file's, the file the current one, nothing to undo, the results
    // calculated; returns what the rules and the calculation had to say (a reading error of the
    // inputs read among them). A file that cannot be opened or read whole changes nothing and
    // raises EScenarioFileError with the file's name in the message.
    TMessages LoadScenario(const std::string& path);
    // The document loading starts from: a new one with the standard values. A batch copies it
    // for each file and loads with standardsInPlace, which skips applying them again (on a
    // copy with nothing changed since, that would change nothing).
    static const TScenario& Standards();
    TMessages LoadScenario(const std::string& path, bool standardsInPlace);
    // Replaces the inputs by those of a file's bytes and calculates. Raises the file's error;
    // the fields then keep the standard values and what was read before it.
    TMessages LoadScenarioBytes(std::string_view bytes);

    // ---- The report --------------------------------------------------------------------
    // Everything the printed report shows of the scenario, from its calculation. Raises the
    // reading error of fields that cannot be read.
    TReportValues ReportValues() const;

    // The entries of the tiller-density list for a grazing system (item index).
    static std::vector<std::string> TillerDensities(int grazingSystem);

private:
    class TEdit;
    friend class TEdit;
    friend class TScenarioFileSink;

    // Everything an edit may change: what Undo puts back.
    struct TInputs {
        std::array<TNumberField, NumberFieldCount> Numbers;
        std::array<TListField, ListFieldCount> Lists;
        std::array<TTextGrid, GridCount> Grids;
        TDayField Day;
        bool ToppingVisible = true;
        bool ResidualVisible = true;
        // The reference column the alternatives were last put back against. Not an input of
        // its own: a change of it alone is no step.
        std::optional<std::array<std::string, SummaryRows>> ShownReference;
        bool operator==(const TInputs&) const = default;
        // What the calculation and the file see is the same: number fields by their values.
        bool SameFields(const TInputs& other) const;
    };

    // Runs an edit as one step named `name`: the step is recorded when a field changed, an
    // error the rules raise is said, and the messages are returned. Edits made within it are
    // part of it.
    template <typename Change> TMessages edit(const std::string& name, Change&& change, std::string mergeKey = {});

    TNumberField& number(TNumberId id) { return inputs_.Numbers[static_cast<std::size_t>(id)]; }
    TListField& list(TListId id) { return inputs_.Lists[static_cast<std::size_t>(id)]; }
    TTextGrid& grid(TGridId id) { return inputs_.Grids[static_cast<std::size_t>(id)]; }
    double value(TNumberId id) const { return Number(id).Value(); }
    const std::string& cell(TGridId id, int col, int row) const { return Grid(id).Cell(col, row); }
    // A list's code word; a text that is none is said.
    std::string code(TListId id);

    // Field changes from code; each counts as a change of the inputs when it changes something.
    void setText(TNumberId id, std::string text);
    void setValue(TNumberId id, double value);
    void setCell(TGridId id, int col, int row, std::string text);
    // A value a rule derives into a cell; raises an overflow when the cell cannot hold it.
    void setDerivedCell(TGridId id, int col, int row, std::string text);
    void selectItem(TListId id, long long index);
    void setItems(TListId id, std::vector<std::string> items);
    void setDayText(std::string_view text);
    void setRange(TNumberId id, TNumberField::ValueType type, double minimum, double maximum, int decimals,
                  double step);
    void changed() { ++revision_; }
    void runChangeRule(TNumberId id);
    void pickItem(TListId id, int index);
    void gridCellEdited(TGridId id, int col, int row, std::string text);
    void showPreviousRotationFields();
    void say(TMessageKind kind, const std::string& text);
    // The two halves of loading: the items into the fields, then their calculation.
    void readScenarioItems(std::string_view bytes, bool standardsInPlace = false);
    void calculateLoaded();
    // Becomes a document that was loaded on its own.
    void adopt(TScenario&& loaded);
    // The reference column of the calculation of the fields as they are.
    std::array<std::string, SummaryRows> referenceColumn() const;

    // ---- The rules (the names are those of the controls' events) -------------------------
    void SetAllStandards();
    void standardHerd();
    void standardFeeding();
    void standardGrassland();
    void standardOther();
    void SpePercPar1Change();
    void SpePercPar2Change();
    void SpePercPar3Change();
    void SpePercRas1Change();
    void SpePercRas2Change();
    void SpeMelknivoChange();
    void CbxVorigGebruikChange();
    void CbxSysteemChange();
    void CbxZodeChange();
    void CbxOntwateringChange();
    void CbxEngelsraaiChange();
    void SpeGrasaanbodChange();
    void UpdateClassPercentages(int row);
    void UpdateConcentrateIntake();
    void UpdateAccessTime();
    void UpdateConcentrateFillValue();
    void UpdateMaizeSilageFillValue();
    void UpdateGrassSilageFillValue();
    void UpdateGrassFillValue();
    void UpdateGrassComposition();
    void DefaultGrassAllowance();
    void RunGrasslandRules();
    // Alternatives.
    void CbxAlt1Change(TListId sender);
    void SpeAlt1Change();
    void SpeAlt2Change();
    void SetRxSpinEdit(int kind, TNumberId field, const std::array<std::string, SummaryRows>& reference);
    void ResetAlternativeValues();
    void ShowUsedAlternativeValues();
    // What the Output sheet does when it is turned to or Alternative 2's kind is chosen: the
    // alternatives put back to the reference when it changed since, the values used shown.
    void showResultSheet();

    TInputs inputs_;
    unsigned long long revision_ = 0;
    TUndoHistory<TInputs> history_;

    // The model and the last calculation, kept for the revision they belong to.
    mutable TBedrijf Bedrijf;
    mutable TCalculation last_;
    mutable std::optional<unsigned long long> calculatedRevision_;

    std::string fileName_;
    bool loading_ = false;  // while a file's items are put into the fields
    int programVersionNumber_ = 0;

    // The edit in progress: how deep, and what it has said.
    int editDepth_ = 0;
    TMessages messages_;
};
