// The document to and from the scenario file's items.

#include "scenario/Scenario.h"
#include "scenario/ScenarioOperation.h"

#include "files/FileBytes.h"
#include "files/Latin1.h"
#include "files/SafeFile.h"
#include "files/ScenarioCodec.h"
#include "model/Arith.h"
#include "scenario/InputFieldTable.h"

#include <charconv>

using enum TNumberId;
using enum TListId;
using enum TGridId;

namespace {

// A scenario file is a few kilobytes; anything beyond this is not read.
constexpr std::size_t MaxScenarioBytes = 1 << 20;

ScenarioGrid gridBlock(const TTextGrid& grid)
{
    ScenarioGrid block;
    for (int c = 1; c <= ScenarioGrid::Size && c <= grid.Columns() - 1; ++c)
        for (int r = 1; r <= ScenarioGrid::Size && r <= grid.Rows() - 1; ++r)
            block.setCell(c, r, Utf8ToLatin1(grid.Cell(c, r)));
    return block;
}

std::string shortestText(double value)
{
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

ScenarioFile TScenario::ToFile() const
{
    ScenarioFileSink file;
    file.real(ItemVersion, programVersionNumber_);
    for (const TNumberFieldRow& row : NumberFieldRows) {
        if (ScenarioItemKind(row.Item) == ScenarioKind::Real)
            file.real(row.Item, value(row.Id));
        else
            file.integer(row.Item, RoundEven(value(row.Id)));
    }
    for (const TListFieldRow& row : ListFieldRows)
        file.integer(row.Item, List(row.Id).Index);
    for (const TGridRow& row : GridRows)
        file.grid(row.Item, gridBlock(Grid(row.Id)));
    file.text(DayFieldRow.Item, Cbxdatum().Text());
    return file.file;
}

// Puts each item into its field as soon as it is read, running the change rules that setting
// that field runs.
class TScenarioFileSink : public ScenarioSink {
public:
    explicit TScenarioFileSink(TScenario& scenario) : s(scenario) { }

    void real(int item, double value) override { number(item, value); }

    void integer(int item, std::int64_t value) override
    {
        if (number(item, static_cast<double>(value)))
            return;
        for (const TListFieldRow& row : ListFieldRows)
            if (row.Item == item) {
                s.selectItem(row.Id, value);
                // The tiller list depends on the system; without it the stored index would be
                // read in the wrong list.
                if (row.Id == CbxSysteem)
                    s.setItems(CbxZode, TScenario::TillerDensities(s.List(CbxSysteem).Index == 1 ? 1 : 0));
            }
    }

    void text(int item, const std::string& value) override
    {
        if (item == DayFieldRow.Item)
            s.setDayText(Latin1ToUtf8(value));
    }

    void grid(int item, const ScenarioGrid& value) override
    {
        for (const TGridRow& row : GridRows)
            if (row.Item == item)
                applyGrid(row.Id, value);
    }

private:
    // True when the item is a number field's.
    bool number(int item, double value)
    {
        for (const TNumberFieldRow& row : NumberFieldRows)
            if (row.Item == item) {
                if (row.Id == SpeAlt1 || row.Id == SpeAlt2)
                    alternativeValue(row.Id, value);
                else
                    s.setValue(row.Id, value);
                return true;
            }
        return false;
    }

    void applyGrid(TGridId id, const ScenarioGrid& block)
    {
        const TTextGrid& grid = s.Grid(id);
        for (int c = 1; c <= ScenarioGrid::Size && c <= grid.Columns() - 1; ++c)
            for (int r = 1; r <= ScenarioGrid::Size && r <= grid.Rows() - 1; ++r)
                s.setCell(id, c, r, Latin1ToUtf8(block.cell(c, r)));
    }

    // The file's value is kept whatever the kind's own limits: they are applied afterwards.
    void alternativeValue(TNumberId id, double value)
    {
        s.setRange(id, TNumberField::Float, 0, 100000, 2, s.Number(id).Step);
        s.setValue(id, value);
        s.setText(id, shortestText(value));
    }

    TScenario& s;
};

namespace {

// Loading ends with Loading false, also after an error.
class TLoadingFlag {
public:
    explicit TLoadingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~TLoadingFlag() { flag_ = false; }
    TLoadingFlag(const TLoadingFlag&) = delete;
    TLoadingFlag& operator=(const TLoadingFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

void TScenario::readScenarioItems(std::string_view bytes, bool standardsInPlace)
{
    if (!standardsInPlace)
        SetAllStandards();
    TLoadingFlag loading(loading_);
    TScenarioFileSink sink(*this);
    try {
        ReadScenario(bytes, sink);
    } catch (...) {
        showPreviousRotationFields();
        throw;
    }
    // The list choices were set without their rules; show the fields that belong to them.
    showPreviousRotationFields();
}

void TScenario::calculateLoaded()
{
    TLoadingFlag loading(loading_);
    const TCalculation& calculation = Calculation();
    AddOnce(messages_, calculation.Said(TMessageKind::Error));
    if (calculation.ReadError)
        return;
    // The result sheet these results go to: no putting back of the alternatives while loading,
    // and the values read stay in their fields.
    inputs_.ShownReference = referenceColumn();
    const std::array<std::string, SummaryRows> reference = *inputs_.ShownReference;
    SetRxSpinEdit(List(CbxAlt1).Index, SpeAlt1, reference);
    SetRxSpinEdit(List(CbxAlt2).Index, SpeAlt2, reference);
    // A kind's limits may change what a value read reads as: the results follow the fields.
    AddOnce(messages_, Calculation().Said(TMessageKind::Error));
}

TMessages TScenario::LoadScenarioBytes(std::string_view bytes)
{
    messages_.clear();
    readScenarioItems(bytes);
    calculateLoaded();
    history_.Clear();
    return std::exchange(messages_, {});
}

const TScenario& TScenario::Standards()
{
    static const TScenario standards = [] {
        TScenario document;
        document.SetAllStandards();
        document.messages_.clear();
        document.history_.Clear();
        return document;
    }();
    return standards;
}

TMessages TScenario::LoadScenario(const std::string& path)
{
    return LoadScenario(path, false);
}

TMessages TScenario::LoadScenario(const std::string& path, bool standardsInPlace)
{
    std::string bytes;
    try {
        bytes = ReadRegularFile(path, MaxScenarioBytes);
    } catch (const std::exception& error) {
        throw EScenarioFileError(error.what());
    }
    // Read into a document of its own, taken only when the whole file was read: a file that
    // fails leaves the scenario, its name, its modified state and its results as they were.
    // A batch's document is a copy of the standards already, and is dropped after a failure.
    std::optional<TScenario> loaded;
    if (!standardsInPlace)
        loaded.emplace(Standards());
    TScenario& target = loaded ? *loaded : *this;
    target.messages_.clear();
    try {
        target.readScenarioItems(bytes, true);
    } catch (const EScenarioError& error) {
        if (!bytes.empty() && !BeginsAsScenarioFile(bytes))
            throw EScenarioFileError(path + " is not a Morvane scenario file (" + error.what() + ")");
        throw EScenarioFileError(std::string(error.what()) + " in " + path);
    }
    if (loaded)
        adopt(std::move(*loaded));
    fileName_ = path;
    calculateLoaded();
    history_.Clear();
    return std::exchange(messages_, {});
}

void TScenario::adopt(TScenario&& loaded)
{
    // Its revisions keep counting up, so that whoever follows them sees the change.
    const unsigned long long revision = revision_;
    *this = std::move(loaded);
    revision_ = std::max(revision, revision_) + 1;
    calculatedRevision_.reset();
}

void TScenario::Save(const std::string& path)
{
    const std::string bytes = WriteScenario(ToFile());
    // Written beside the target and put in its place only when read back whole: a failed save
    // leaves the old file as it was, and the name and the saved state as they were; its
    // message says why.
    try {
        WriteFileSafely(path, bytes);
    } catch (const std::exception& error) {
        throw EScenarioFileError(error.what());
    }
    fileName_ = path;
    history_.MarkClean();
}
