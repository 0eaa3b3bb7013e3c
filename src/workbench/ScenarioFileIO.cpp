// Saving the sheets to a scenario file and loading them back.

#include "MainWindow.h"

#include "Arith.h"
#include "ScenarioCodec.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "DayMonthEdit.h"
#include "RecentFilesMenu.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSaveFile>

#include <charconv>

namespace {

// A scenario file is a few kilobytes; anything beyond this is not read.
constexpr qint64 MaxScenarioBytes = 1 << 20;

// Whole-number items are stored as RoundEven of the field's value.
std::int64_t rounded(const TSpinEdit* edit)
{
    return RoundEven(edit->value());
}

ScenarioGrid gridBlock(const TStringGrid* grid)
{
    ScenarioGrid block;
    // Cells from (1,1) up to ScenarioGrid::Size in each direction, skipping the header row and
    // column and stopping at the grid's edge, as Latin-1.
    for (int c = 1; c <= ScenarioGrid::Size && c <= grid->columnCount() - 1; ++c)
        for (int r = 1; r <= ScenarioGrid::Size && r <= grid->rowCount() - 1; ++r)
            block.setCell(c, r, grid->cell(c, r).toLatin1().toStdString());
    return block;
}

void applyGrid(TStringGrid* grid, const ScenarioGrid& block)
{
    // Mirrors gridBlock: block cells beyond the grid are ignored and header cells are never
    // written.
    for (int c = 1; c <= ScenarioGrid::Size && c <= grid->columnCount() - 1; ++c)
        for (int r = 1; r <= ScenarioGrid::Size && r <= grid->rowCount() - 1; ++r)
            grid->setCell(c, r, QString::fromLatin1(block.cell(c, r)));
}

void selectItem(QComboBox* box, std::int64_t index)
{
    // An index outside the list gives no selection rather than a clamped one; e.g. 7 in a
    // three-item list gives -1.
    box->setCurrentIndex(index >= 0 && index < box->count() ? static_cast<int>(index) : -1);
}

QString shortestText(double value)
{
    char buffer[400];
    // Without a precision, to_chars gives the shortest text that reads back as the same double, in
    // fixed notation, e.g. 12.5 or 100000; 400 chars hold any double in this form, and on failure
    // the text is empty.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc() ? QString::fromLatin1(buffer, static_cast<int>(end - buffer)) : QString();
}

} // namespace

void TFrmHoofdFormulier::SaveScenario(const QString& fileName)
{
    ScenarioFile file;
    file.version = ProgramVersionNumber;
    // Items the sink reads as reals are stored unrounded: cows, paddock size, previous grazing
    // days, the two pat areas and the alternative values.
    file.cows = SpenKoe->value();
    file.milkLevel = rounded(SpeMelknivo);
    file.heiferPct = rounded(SpePercPar1);
    file.secondParityPct = rounded(SpePercPar2);
    file.olderCowPct = rounded(SpePercPar3);
    file.hfPct = rounded(SpePercRas1);
    file.dualPurposePct = rounded(SpePercRas2);
    file.calvingInterval = rounded(SpeTkt);
    file.weight = rounded(SpeGewicht);
    file.productionGrid = gridBlock(GrdProductie);
    file.concentrateGrid = gridBlock(GrdKrachtvoer);
    file.feedsGrid = gridBlock(GrdVoeders);
    // The first grazing day is kept as the field's text, not as a number.
    file.firstGrazingDay = Cbxdatum->text().toLatin1().toStdString();
    file.grazingHours = rounded(SpeUrenWeidegang);
    file.drainage = CbxOntwatering->currentIndex();
    file.paddockSize = SpePerceelOpp->value();
    file.soilType = CbxGrondsoort->currentIndex();
    file.grazingSystem = CbxSysteem->currentIndex();
    file.tillerDensity = CbxZode->currentIndex();
    file.ryegrass = CbxEngelsraai->currentIndex();
    file.nitrogen = CbxJaargift->currentIndex();
    file.grassAllowance = rounded(SpeGrasaanbod);
    file.biomass05 = rounded(SpeBiomassa05);
    file.regrowthDays = rounded(SpeHergroei);
    file.previousUse = CbxVorigGebruik->currentIndex();
    file.topping = CbxBloten->currentIndex();
    file.previousGrazingDays = SpeVorigDagen->value();
    file.previousResidual = rounded(SpeVorigRest);
    file.dungPats = rounded(SpenMestflat);
    file.urinations = rounded(SpenUrlozing);
    file.dungPatArea = SpeOppMestflat->value();
    file.urinePatchArea = SpeOppUrplek->value();
    file.grassGrid = gridBlock(GrdGras);
    file.alternative1Kind = CbxAlt1->currentIndex();
    file.alternative2Kind = CbxAlt2->currentIndex();
    file.alternative1Value = SpeAlt1->value();
    file.alternative2Value = SpeAlt2->value();
    const std::string bytes = WriteScenario(file);

    // Written beside the target and put in its place only when complete: a failed save
    // leaves the old file as it was.
    QSaveFile out(fileName);
    // Open, full write and commit must each succeed; any failure throws before FileName, the
    // caption and Saved change.
    if (!out.open(QIODevice::WriteOnly)
        || out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
        || !out.commit())
        throw Exception(QStringLiteral("Cannot create file %1").arg(fileName).toStdString());

    FileName = fileName;
    UpdateCaption(fileName);
    Saved = true;
}

namespace {

// Puts each item into its control as soon as it is read, running the change rules that
// setting that control runs.
class TControlSink : public ScenarioSink {
public:
    // ReadScenario calls these per item as it reads; items of another kind or number fall to the
    // defaults and are ignored.
    explicit TControlSink(TFrmHoofdFormulier& window) : w(window) {}

    void real(int item, double value) override
    {
        switch (item) {
        case ItemCows:
            w.SpenKoe->setValue(value);
            break;
        case ItemPaddockSize:
            w.SpePerceelOpp->setValue(value);
            break;
        case ItemPreviousGrazingDays:
            w.SpeVorigDagen->setValue(value);
            break;
        case ItemDungPatArea:
            w.SpeOppMestflat->setValue(value);
            break;
        case ItemUrinePatchArea:
            w.SpeOppUrplek->setValue(value);
            break;
        case ItemAlternative1Value:
            alternativeValue(w.SpeAlt1, value);
            break;
        case ItemAlternative2Value:
            alternativeValue(w.SpeAlt2, value);
            break;
        default:
            break;
        }
    }

    void integer(int item, std::int64_t value) override
    {
        // Spin edits take the value as a double; list items use the integer directly through
        // selectItem.
        const auto number = static_cast<double>(value);
        switch (item) {
        case ItemMilkLevel: w.SpeMelknivo->setValue(number); break;
        case ItemHeiferPct: w.SpePercPar1->setValue(number); break;
        case ItemSecondParityPct: w.SpePercPar2->setValue(number); break;
        case ItemOlderCowPct: w.SpePercPar3->setValue(number); break;
        case ItemHfPct: w.SpePercRas1->setValue(number); break;
        case ItemDualPurposePct: w.SpePercRas2->setValue(number); break;
        case ItemCalvingInterval: w.SpeTkt->setValue(number); break;
        case ItemWeight: w.SpeGewicht->setValue(number); break;
        case ItemGrazingHours: w.SpeUrenWeidegang->setValue(number); break;
        case ItemDrainage: selectItem(w.CbxOntwatering, value); break;
        case ItemSoilType: selectItem(w.CbxGrondsoort, value); break;
        case ItemGrazingSystem:
            selectItem(w.CbxSysteem, value);
            // The tiller list depends on the system; without it the stored index would be
            // read in the wrong list.
            w.CbxZode->clear();
            // System index 1 picks list 1, and any other index, no selection included, picks list
            // 0; the system item must be read before the tiller item.
            w.CbxZode->addItems(TFrmHoofdFormulier::TillerDensities(w.CbxSysteem->currentIndex() == 1 ? 1 : 0));
            break;
        case ItemTillerDensity: selectItem(w.CbxZode, value); break;
        case ItemRyegrass: selectItem(w.CbxEngelsraai, value); break;
        case ItemNitrogen: selectItem(w.CbxJaargift, value); break;
        case ItemGrassAllowance: w.SpeGrasaanbod->setValue(number); break;
        case ItemBiomass05: w.SpeBiomassa05->setValue(number); break;
        case ItemRegrowthDays: w.SpeHergroei->setValue(number); break;
        case ItemPreviousUse: selectItem(w.CbxVorigGebruik, value); break;
        case ItemTopping: selectItem(w.CbxBloten, value); break;
        case ItemPreviousResidual: w.SpeVorigRest->setValue(number); break;
        case ItemDungPats: w.SpenMestflat->setValue(number); break;
        case ItemUrinations: w.SpenUrlozing->setValue(number); break;
        case ItemAlternative1Kind: selectItem(w.CbxAlt1, value); break;
        case ItemAlternative2Kind: selectItem(w.CbxAlt2, value); break;
        default: break;
        }
    }

    void text(int item, const std::string& value) override
    {
        // The first grazing day is the only text item.
        if (item == ItemFirstGrazingDay)
            w.Cbxdatum->setText(QString::fromLatin1(value.data(), static_cast<int>(value.size())));
    }

    void grid(int item, const ScenarioGrid& value) override
    {
        switch (item) {
        case ItemProductionGrid: applyGrid(w.GrdProductie, value); break;
        case ItemConcentrateGrid: applyGrid(w.GrdKrachtvoer, value); break;
        case ItemFeedsGrid: applyGrid(w.GrdVoeders, value); break;
        case ItemGrassGrid: applyGrid(w.GrdGras, value); break;
        default: break;
        }
    }

private:
    // The file's value is kept whatever the kind's own limits: they are applied afterwards.
    static void alternativeValue(TSpinEdit* field, double value)
    {
        // The range is widened to 0..100000 with two decimals before setting, so the field's
        // 1..100 one-decimal setup does not apply to the file's value; the text is then set to the
        // shortest form of that value.
        field->setValueType(TSpinEdit::Float);
        field->setMinValue(0);
        field->setMaxValue(100000);
        field->setDecimals(2);
        field->setValue(value);
        field->setText(shortestText(value));
    }

    TFrmHoofdFormulier& w;
};

// Loading ends with Loading false, also after an error.
class TLoadingFlag {
public:
    // Sets the flag on construction and clears it on destruction, so every exit from LoadScenario,
    // throwing ones included, ends with it false.
    explicit TLoadingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~TLoadingFlag() { flag_ = false; }
    TLoadingFlag(const TLoadingFlag&) = delete;
    TLoadingFlag& operator=(const TLoadingFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

void TFrmHoofdFormulier::LoadScenario(const QString& fileName)
{
    // Defaults come first, so items the file lacks keep standard values; the previous file goes to
    // the history, where AddFile ignores an empty or missing name.
    SetAllStandards();
    if (FhmBestandHistorie)
        FhmBestandHistorie->AddFile(FileName);
    // FileName and the caption name the new file before reading starts.
    FileName = fileName;
    UpdateCaption(fileName);

    // Loading stays true through Calculate and TabMorvaneChange below, so the loaded alternative
    // values are not reset to reference values.
    TLoadingFlag loading(Loading);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file %1").arg(fileName).toStdString());
    // At most 1 << 20 = 1048576 bytes are read; a longer file is passed on cut off.
    const QByteArray bytes = file.read(MaxScenarioBytes);
    file.close();
    TControlSink sink(*this);
    // On any exception the rotation fields are still brought in line with the lists already set,
    // and the exception goes on to the caller.
    try {
        ReadScenario(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), sink);
    } catch (...) {
        ShowPreviousRotationFields();
        throw;
    }
    // The list choices were set without their rules; show the fields that belong to them.
    ShowPreviousRotationFields();

    // The results of the loaded scenario are computed before summary sheet 4 is shown.
    Calculate();
    ShowSheet(4);
    // Called directly with SpeAlt2 as sender, so ShowUsedAlternativeValues is skipped and the
    // loaded texts stay; SetRxSpinEdit then applies each kind's own limits.
    TabMorvaneChange(SpeAlt2);
    SetRxSpinEdit(CbxAlt1->currentIndex(), SpeAlt1);
    SetRxSpinEdit(CbxAlt2->currentIndex(), SpeAlt2);
}
