#pragma once
// TScenario: the scenario document. It holds everything the four input sheets and the
// alternative controls hold, as the user sees it; runs the input rules, the standard values,
// the alternative rules and the calculation driver on itself; owns the last calculation;
// maps itself to and from the scenario file and gives the report its data. No widgets: the
// window is a view of it and the command line uses it without one.
//
// A change of a field's text runs that field's change rule, as a control's change event
// does; a choice in a list or an edit of a grid cell runs its rule only when the user makes
// it (PickItem, GrdSetEditText), not when set from code. The rules and the state of the last
// calculation and of the file are the document's own: others read results only through
// Calculation() or CurrentResults(), both of which belong to the fields as they are now.

#include "model/FarmModel.h"
#include "model/Records.h"
#include "scenario/DayField.h"
#include "scenario/InputFields.h"
#include "scenario/ResultTexts.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ScenarioFile;
struct TReportValues;

enum class TMessageKind { Plain, Information, Warning, Error };

// Who asked for fresh results: the change of a result sheet or of an alternative's kind
// (the alternative value fields then show the values used), or typing in a value field
// (they keep what the user typed).
enum class TRefreshSender { Sheet, ValueField };

class TScenario {
public:
    // Empty fields with their limits and list entries, the grid headers, no standard values.
    TScenario();
    // The state the program starts in: the standard values, the first calculation and both
    // alternatives on "Intake DM maize silage" at the reference value.
    static TScenario StartUp();

    // Every message the rules and the calculation show (boxes in the window, standard error
    // on the command line). Within one operation the same message is shown once.
    std::function<void(TMessageKind kind, const std::string& text)> OnMessage;

    // ---- The fields --------------------------------------------------------------------
    const TNumberField& Number(TNumberId id) const { return numbers_[static_cast<std::size_t>(id)]; }
    const TListField& List(TListId id) const { return lists_[static_cast<std::size_t>(id)]; }
    const TTextGrid& Grid(TGridId id) const { return grids_[static_cast<std::size_t>(id)]; }
    const TDayField& Cbxdatum() const { return day_; }
    // The previous-rotation fields shown: topping and grazing days; the residual.
    bool ToppingVisible() const { return toppingVisible_; }
    bool ResidualVisible() const { return residualVisible_; }
    // Counts every change of an input; equal counts mean equal inputs.
    unsigned long long Revision() const { return revision_; }

    // ---- Edits, as the user makes them ---------------------------------------------------
    // A new text (typed or stepped); runs the field's change rule when the text changed.
    void SetText(TNumberId id, std::string text);
    // A value set as the program sets it: clamped, rounded or formatted; runs the change rule.
    void SetValue(TNumberId id, double value);
    // The field is left (or Enter pressed): it shows what it counts as, the minimum for a text
    // that is no number, the limit for a number beyond it.
    void LeaveNumber(TNumberId id);
    // The user chose an entry (also the one already chosen): runs the list's rule.
    void PickItem(TListId id, int index);
    // The user changed a cell's text (GrdSetEditText): a comma counts as the decimal point; a
    // text that is no number a cell can hold is refused with a message and the cell keeps
    // its text.
    void GrdSetEditText(TGridId grid, int col, int row, std::string text);
    // The characters of a cell the scenario file keeps.
    static constexpr std::size_t MaxCellLength = 20;
    static bool IsCellNumber(const std::string& text);
    // The user left the first-grazing-day field with this value (already checked): a new day
    // sets the allowance of its month and the grass composition.
    void CbxdatumExit(double value);

    // Grid cell selection advice (GrdSelectCell): whether the cell may be edited (nothing:
    // leave the grid's setting as it is) and the hint text (empty: none).
    std::optional<bool> CellEditable(TGridId grid, int col, int row) const;
    std::string CellHint(TGridId grid, int col, int row) const;

    // ---- Standard values: the sheets' "Standard" buttons ---------------------------------
    void BtnVeestapelClick();
    void BtvVoedingClick();
    void BtnGraslandClick();
    void BtnOverigClick();
    // File > New: the standard values, no file name, not modified.
    void NewScenario();

    // ---- Calculation -------------------------------------------------------------------
    // What one calculation made of the fields.
    struct TCalculation {
        TMvInvoer Input;                   // the input record read from the fields
        TMvUitvoer Results;                // after a simulation error, what was written before it
        std::optional<std::string> Error;  // the simulation error's message
    };
    // The fields read into an input record; raises when a field cannot be read (the first
    // grazing day). List texts that are no known entry are reported and read as they are.
    TMvInvoer ReadInput() const;
    // Reads the fields and simulates the three situations, also when nothing changed. A
    // simulation error is shown and kept with the results written before it; a reading error
    // is raised and leaves the last calculation as it was. True when it ran to its end.
    bool Calculate();
    // The calculation of the fields as they are now: calculated first when an input changed
    // since the last one. Raises the reading error of fields that cannot be read.
    const TCalculation& Calculation();
    // What may be shown without calculating: the last calculation when it belongs to the
    // fields as they are now, otherwise nothing; its results, otherwise empty texts.
    const TCalculation* CurrentCalculation() const { return ResultsCurrent() ? &last_ : nullptr; }
    const TMvUitvoer& CurrentResults() const;
    // The last calculation was made from the fields as they are now.
    bool ResultsCurrent() const { return calculatedRevision_ && *calculatedRevision_ == revision_; }
    // What a result sheet shows when it becomes current or an alternative changes: the
    // calculation; when the reference column changed, the alternative values put back to the
    // new reference and a second calculation; the values used in the alternative fields
    // (unless a value field asked); until the results belong to the fields. Errors are shown
    // (a reading error as a warning); the results are then not current.
    void RefreshResults(TRefreshSender sender);
    // A rule asked for fresh results since the last call (as a change of an alternative does);
    // cleared by the call.
    std::optional<TRefreshSender> TakeRefreshRequest();

    // ---- The scenario file -------------------------------------------------------------
    // The current file (in the file system's encoding); empty when new.
    const std::string& FileName() const { return fileName_; }
    // An edit changed an input since the last New, Open or save.
    bool Modified() const { return modified_; }
    // While a file's items are put into the fields.
    bool Loading() const { return loading_; }
    int ProgramVersionNumber() const { return programVersionNumber_; }
    // The values the file holds, as the fields show them.
    ScenarioFile ToFile() const;
    // Writes the scenario to a file (the path in the file system's encoding) whole or not at
    // all; only then is it the current file, and not modified. Raises EScenarioFileError ("Cannot
    // create file ...") and changes nothing when the file cannot be written.
    void Save(const std::string& path);
    // Opens a scenario file (the path in the file system's encoding) as File > Open does: the
    // inputs replaced by the file's, the file the current one, the results calculated. A file
    // that cannot be opened or read whole changes nothing and raises EScenarioFileError with
    // the file's name in the message. A calculation that cannot read the inputs read raises its
    // own error; the file is then the current one.
    void LoadScenario(const std::string& path);
    // The document loading starts from: a new one with the standard values. A batch copies it
    // for each file and loads with standardsInPlace, which skips applying them again (on a
    // copy with nothing changed since, that would change nothing).
    static const TScenario& Standards();
    void LoadScenario(const std::string& path, bool standardsInPlace);
    // Replaces the inputs by those of a file's bytes and calculates. Raises the file's error;
    // the fields then keep the standard values and what was read before it.
    void LoadScenarioBytes(std::string_view bytes);

    // ---- The report --------------------------------------------------------------------
    // Everything the printed report shows of the scenario, calculated first when an input
    // changed since the last calculation (raising its reading error).
    TReportValues ReportValues();

    // The entries of the tiller-density list for a grazing system (item index).
    static std::vector<std::string> TillerDensities(int grazingSystem);

private:
    class TOperation;
    friend class TOperation;
    class TEdit;
    friend class TEdit;
    friend class TScenarioFileSink;

    TNumberField& number(TNumberId id) { return numbers_[static_cast<std::size_t>(id)]; }
    TListField& list(TListId id) { return lists_[static_cast<std::size_t>(id)]; }
    TTextGrid& grid(TGridId id) { return grids_[static_cast<std::size_t>(id)]; }
    double value(TNumberId id) const { return Number(id).Value(); }
    const std::string& cell(TGridId id, int col, int row) const { return Grid(id).Cell(col, row); }
    std::string code(TListId id) const;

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
    void showPreviousRotationFields();
    void requestRefresh(TRefreshSender sender);
    void report(TMessageKind kind, const std::string& text);
    // Calculate with its reading error shown as a warning; false when it raised.
    bool calculateShowingErrors();
    void calculateIfChanged();
    // The two halves of loading: the items into the fields, then their calculation.
    void readScenarioItems(std::string_view bytes, bool standardsInPlace = false);
    void calculateLoaded();
    // Becomes a document that was loaded on its own.
    void adopt(TScenario&& loaded);
    std::array<std::string, SummaryRows> referenceColumn() const;

    // ---- The rules (the names are those of the controls' events) -------------------------
    void SetAllStandards();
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
    void SetRxSpinEdit(int kind, TNumberId field);
    void ResetAlternativeValues();
    void ShowUsedAlternativeValues();

    std::array<TNumberField, NumberFieldCount> numbers_;
    std::array<TListField, ListFieldCount> lists_;
    std::array<TTextGrid, GridCount> grids_;
    TDayField day_;
    bool toppingVisible_ = true;
    bool residualVisible_ = true;

    TBedrijf Bedrijf;
    // LastInput, LastResults and the error of the last calculation.
    TCalculation last_;
    unsigned long long revision_ = 0;
    std::optional<unsigned long long> calculatedRevision_;
    std::optional<TRefreshSender> refreshRequest_;
    // The reference column the alternatives were last put back against: the one on screen.
    std::optional<std::array<std::string, SummaryRows>> shownReference_;

    std::string fileName_;
    bool modified_ = false;
    bool loading_ = false;
    int programVersionNumber_ = 0;

    // The operation in progress: messages already shown in it.
    int operationDepth_ = 0;
    std::vector<std::string> shownMessages_;
};
