#include "ScenarioTestSupport.h"

#include "files/Extended80.h"
#include "files/FileBytes.h"
#include "files/ScenarioCodec.h"
#include "support/TestFolder.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

std::string referenceBytes()
{
    return ReadRegularFile(TestDataPath("standard.mvz"), 1 << 20);
}

ScenarioFile decoded(const std::string& bytes)
{
    ScenarioFileSink sink;
    ReadScenario(bytes, sink);
    return sink.file;
}

using ScenarioFiles = ScenarioTest;

TEST_F(ScenarioFiles, TheReferenceFileGivesTheReferenceInputsAndResults)
{
    s.NewScenario();
    messages = s.LoadScenarioBytes(referenceBytes());
    EXPECT_EQ(s.Calculation().Input, StandardInput());
    EXPECT_EQ(DifferencesFromGolden(s.Calculation().Results), std::vector<std::string> {});
    EXPECT_EQ(text(SpeAlt1), "0");             // the file's value as read...
    EXPECT_EQ(s.Number(SpeAlt1).Decimals, 1);  // ...and the kind's own form, applied afterwards
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScenarioFiles, TheStartUpStateIsWhatTheReferenceFileHolds)
{
    EXPECT_EQ(s.ToFile(), decoded(referenceBytes()));
    EXPECT_EQ(WriteScenario(s.ToFile()).size(), referenceBytes().size());
}

TEST_F(ScenarioFiles, SaveThenLoadReproducesFieldsAndResults)
{
    s.PickItem(CbxSysteem, 1);  // permanent grazing...
    s.PickItem(CbxZode, 1);     // ...on a dense sward, stored as an index of the short list
    s.SetText(SpeBiomassa05, "1800");
    s.PickItem(CbxVorigGebruik, 1);
    s.PickItem(CbxBloten, 1);
    s.SetText(SpeVorigRest, "450");
    s.SetText(SpePerceelOpp, "3.7");
    s.TurnToResultSheet();  // the user turns to the Output sheet
    s.PickItem(CbxAlt1, 1);
    s.SetText(SpeAlt1, "3.1");
    s.PickItem(CbxAlt2, 6);
    s.SetText(SpeAlt2, "5.25");
    const TScenario saved = s;

    const std::string bytes = WriteScenario(s.ToFile());
    s.NewScenario();
    s.LoadScenarioBytes(bytes);
    EXPECT_EQ(s.List(CbxZode).Text(), "Dense");
    EXPECT_EQ(text(SpeBiomassa05), "1800");  // the file's value, not the sward's default
    EXPECT_TRUE(s.ResidualVisible());
    EXPECT_EQ(text(SpeVorigRest), "450");
    EXPECT_EQ(text(SpeAlt2), "5.25");
    EXPECT_EQ(s.Calculation().Input, saved.Calculation().Input);
    EXPECT_EQ(s.Calculation().Results, saved.Calculation().Results);
    for (TGridId grid : {GrdProductie, GrdKrachtvoer, GrdVoeders, GrdGras})
        for (int r = 1; r < s.Grid(grid).Rows(); ++r)
            for (int c = 1; c < s.Grid(grid).Columns(); ++c)
                EXPECT_EQ(cell(grid, c, r), saved.Grid(grid).Cell(c, r));
    // The same inputs give the same bytes.
    EXPECT_EQ(WriteScenario(s.ToFile()), bytes);
}

TEST_F(ScenarioFiles, AFileOfAnOlderVersionHasTwoExtraIntegers)
{
    // The reference file as an older version wrote it: its version, and two integers after
    // the grass grid (the alternatives take the last 26 bytes).
    std::string bytes = referenceBytes();
    std::uint8_t version[10];
    DoubleToExtended(200700, version);
    bytes.replace(1, 10, std::string(reinterpret_cast<const char*>(version), 10));
    bytes.insert(bytes.size() - 26, std::string("\x02\x07\x03\x10\x27", 5));
    messages = s.LoadScenarioBytes(bytes);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(s.List(CbxAlt1).Text(), "Intake DM maize silage");
    EXPECT_EQ(DifferencesFromGolden(s.Calculation().Results), std::vector<std::string> {});
}

TEST_F(ScenarioFiles, MalformedFilesEndTheLoadKeepingWhatWasRead)
{
    const std::string reference = referenceBytes();
    std::string edited = reference;
    edited[22] = 5;  // the milk level, an integer field, given a real's tag
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"truncated", reference.substr(0, reference.size() / 2), "Stream read error"},
        {"empty", std::string(), "Stream read error"},
        {"wrong tag", edited, "Invalid property value"},
        {"garbage", std::string(5000, '\xff'), "Invalid property value"},
    };
    for (const auto& c : cases) {
        s.NewScenario();
        s.SetText(SpenKoe, "120");
        try {
            s.LoadScenarioBytes(c.bytes);
            ADD_FAILURE() << c.name;
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.error) << c.name;
        }
    }
    // Half a file: the herd sheet was read before the error, the rest keeps the standard values.
    s.SetText(SpenKoe, "120");
    EXPECT_THROW(s.LoadScenarioBytes(reference.substr(0, 2200)), std::exception);
    EXPECT_EQ(texts({SpenKoe, SpeMelknivo}), Texts({"50", "8000"}));
}

// A file whose calculation fails shows its message once, however the fields were set while
// reading it.
TEST_F(ScenarioFiles, AFailingCalculationOfAFileIsShownOnce)
{
    s.GrdSetEditText(GrdGras, 7, 2, "0");  // grass fill value
    s.PickItem(CbxAlt1, 1);
    s.PickItem(CbxAlt2, 6);
    const std::string bytes = WriteScenario(s.ToFile());
    for (int repeat = 0; repeat < 2; ++repeat) {
        messages = s.LoadScenarioBytes(bytes);
        EXPECT_EQ(messageTexts(), Texts({"Floating point division by zero"}));
        EXPECT_EQ(s.Calculation().Error.value_or(""), "Floating point division by zero");
    }
}

// A batch loads each file into a copy of the standard document instead of applying the
// standard values anew: every file must load as into a new document, failures included.
TEST_F(ScenarioFiles, LoadingOntoTheStandardsCopyIsLoadingIntoANewDocument)
{
    const std::filesystem::path folder = NewTestFolder("morvane-standards");
    TScenario varied = TScenario::StartUp();
    varied.SetText(SpePerceelOpp, "1.4");
    varied.PickItem(CbxSysteem, 1);
    varied.PickItem(CbxVorigGebruik, 1);
    varied.PickItem(CbxAlt1, 0);
    varied.PickItem(CbxAlt2, 5);
    varied.SetText(SpeAlt2, "900");
    TScenario dividing = TScenario::StartUp();
    dividing.GrdSetEditText(GrdGras, 7, 2, "0");
    ScenarioFile noDay = TScenario::StartUp().ToFile();
    noDay.firstGrazingDay.clear();
    const std::string reference = referenceBytes();
    const std::pair<const char*, std::string> files[] = {
        {"reference", reference},
        {"varied", WriteScenario(varied.ToFile())},
        {"division", WriteScenario(dividing.ToFile())},
        {"no day", WriteScenario(noDay)},
        {"truncated", reference.substr(0, 2200)},
        {"no scenario", "notes\n"},
    };
    struct TOutcome {
        TScenario document;
        std::vector<std::string> messages;
        std::string error;
    };
    const auto load = [](TScenario document, const std::string& path, bool standardsInPlace) {
        TOutcome outcome {std::move(document), {}, {}};
        try {
            for (const TMessage& message : outcome.document.LoadScenario(path, standardsInPlace))
                outcome.messages.push_back(message.Text);
        } catch (const std::exception& error) {
            outcome.error = error.what();
        }
        return outcome;
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string path = (folder / "file.mvz").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        const TOutcome fresh = load(TScenario(), path, false);
        const TOutcome batch = load(TScenario::Standards(), path, true);
        EXPECT_EQ(batch.error, fresh.error);
        EXPECT_EQ(batch.messages, fresh.messages);
        // A file that cannot be read whole leaves the document as it was; a batch drops its copy.
        const bool read = fresh.document.FileName() == path;
        EXPECT_EQ(read, !std::string_view(name).starts_with("truncated")
                            && !std::string_view(name).starts_with("no scenario"));
        const TScenario untouched;
        const TScenario& a = read ? batch.document : untouched;
        const TScenario& b = fresh.document;
        for (int id = 0; id < NumberFieldCount; ++id)
            EXPECT_EQ(a.Number(TNumberId(id)), b.Number(TNumberId(id))) << "number field " << id;
        for (int id = 0; id < ListFieldCount; ++id)
            EXPECT_EQ(a.List(TListId(id)), b.List(TListId(id))) << "list " << id;
        for (int id = 0; id < GridCount; ++id)
            EXPECT_EQ(a.Grid(TGridId(id)), b.Grid(TGridId(id))) << "grid " << id;
        EXPECT_EQ(a.Cbxdatum(), b.Cbxdatum());
        EXPECT_EQ(a.ToppingVisible(), b.ToppingVisible());
        EXPECT_EQ(a.ResidualVisible(), b.ResidualVisible());
        EXPECT_EQ(a.FileName(), b.FileName());
        EXPECT_EQ(a.Calculation().Error, b.Calculation().Error);
        EXPECT_EQ(a.Calculation().ReadError, b.Calculation().ReadError);
        EXPECT_TRUE(a.Calculation().Results == b.Calculation().Results);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

// The document writes itself and only then takes the file as its own.
TEST_F(ScenarioFiles, SavingWritesTheFileAndOnlyThenMakesItTheCurrentOne)
{
    const std::filesystem::path folder = NewTestFolder("morvane-save");
    const std::string path = (folder / "farm.mvz").string();
    s.SetText(SpenKoe, "80");
    ASSERT_TRUE(s.Modified());
    s.Save(path);
    EXPECT_EQ(s.FileName(), path);
    EXPECT_FALSE(s.Modified());
    EXPECT_EQ(ReadRegularFile(path, 1 << 20), WriteScenario(s.ToFile()));

    const std::string unwritable = (folder / "missing" / "farm.mvz").string();
    try {
        s.Save(unwritable);
        ADD_FAILURE() << "saved into a folder that does not exist";
    } catch (const EScenarioFileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + unwritable + ": " + std::strerror(ENOENT));
    }
    EXPECT_EQ(s.FileName(), path);
    std::filesystem::remove_all(folder);
}
