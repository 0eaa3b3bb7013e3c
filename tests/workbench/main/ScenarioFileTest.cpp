#include "WorkbenchFixture.h"

#include "Extended80.h"
#include "ScenarioCodec.h"

#include <QFile>
#include <QLabel>

namespace {

class ScenarioFiles : public WorkbenchTest {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static ScenarioFile decoded(const QByteArray& bytes)
    {
        ScenarioFileSink sink;
        ReadScenario(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), sink);
        return sink.file;
    }
    QStringList sheetTexts() const
    {
        QStringList texts;
        for (TSpinEdit* edit : {w->SpenKoe, w->SpeMelknivo, w->SpePercPar1, w->SpePercPar2, w->SpePercPar3, w->SpePercRas1,
                                w->SpePercRas2, w->SpeTkt, w->SpeGewicht, w->SpePerceelOpp, w->SpeHergroei, w->SpeGrasaanbod,
                                w->SpeUrenWeidegang, w->SpeBiomassa05, w->SpeVorigDagen, w->SpeVorigRest, w->SpenMestflat,
                                w->SpenUrlozing, w->SpeOppMestflat, w->SpeOppUrplek, w->SpeAlt1, w->SpeAlt2})
            texts << edit->text();
        for (QComboBox* box : {w->CbxSysteem, w->CbxZode, w->CbxOntwatering, w->CbxEngelsraai, w->CbxGrondsoort,
                               w->CbxJaargift, w->CbxVorigGebruik, w->CbxBloten, w->CbxAlt1, w->CbxAlt2})
            texts << box->currentText();
        for (TStringGrid* grid : {w->GrdProductie, w->GrdKrachtvoer, w->GrdVoeders, w->GrdGras})
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    texts << grid->cell(c, r);
        texts << w->Cbxdatum->text();
        return texts;
    }
};

TEST_F(ScenarioFiles, TheReferenceFileGivesTheReferenceSheetsAndResults)
{
    w->LoadScenario(TestDataPath("standard.mvz").c_str());
    EXPECT_EQ(w->LastInput, StandardInput());
    EXPECT_EQ(DifferencesFromGolden(w->LastResults), std::vector<std::string>{});
    EXPECT_EQ(w->TabMorvane->currentIndex(), 4);
    EXPECT_FALSE(w->Loading);
    EXPECT_EQ(w->windowTitle(), "Morvane - standard.mvz");
    EXPECT_EQ(w->SpeAlt1->text(), "0");     // the file's value as read...
    EXPECT_EQ(w->SpeAlt1->decimals(), 1);  // ...and the kind's own form, applied afterwards
    EXPECT_TRUE(testSeam().messages.isEmpty()) << testSeam().messageTexts().join('\n').toStdString();
}

TEST_F(ScenarioFiles, SavingTheStartUpStateMatchesTheReferenceFile)
{
    const QString file = path("start.mvz");
    w->SaveScenario(file);
    const QByteArray saved = bytesOf(file);
    const QByteArray reference = bytesOf(TestDataPath("standard.mvz").c_str());
    EXPECT_EQ(saved.size(), reference.size());
    EXPECT_EQ(decoded(saved), decoded(reference));
    EXPECT_TRUE(w->Saved);
    EXPECT_EQ(w->FileName, file);
    // The same inputs give the same bytes.
    w->SaveScenario(path("again.mvz"));
    EXPECT_EQ(bytesOf(path("again.mvz")), saved);
}

TEST_F(ScenarioFiles, SaveThenLoadReproducesSheetsAndResults)
{
    show();
    pickSheet(2);
    choose(w->CbxSysteem, 1);   // permanent grazing...
    choose(w->CbxZode, 1);      // ...on a dense sward, stored as an index of the short list
    typeInto(w->SpeBiomassa05, "1800");
    choose(w->CbxVorigGebruik, 1);
    choose(w->CbxBloten, 1);
    typeInto(w->SpeVorigRest, "450");
    typeInto(w->SpePerceelOpp, "3.7");
    pickSheet(4);
    choose(w->CbxAlt1, 1);
    typeInto(w->SpeAlt1, "3.1");
    choose(w->CbxAlt2, 6);
    typeInto(w->SpeAlt2, "5.25");
    pickSheet(5);
    const QStringList sheets = sheetTexts();
    const TMvInvoer input = w->LastInput;
    const TMvUitvoer results = w->LastResults;

    const QString file = path("Weide1.MVZ");
    w->SaveScenario(file);
    w->NewScenario();
    EXPECT_NE(sheetTexts(), sheets);
    w->LoadScenario(file);

    EXPECT_EQ(w->CbxZode->currentText(), "Dense");
    EXPECT_EQ(w->SpeBiomassa05->text(), "1800");  // the file's value, not the sward's default
    EXPECT_FALSE(w->SpeVorigRest->isHidden());
    EXPECT_EQ(w->SpeVorigRest->text(), "450");
    EXPECT_EQ(w->SpeAlt2->text(), "5.25");
    EXPECT_EQ(w->LastInput, input);
    EXPECT_EQ(w->LastResults, results);
    EXPECT_EQ(sheetTexts(), sheets);
    EXPECT_EQ(w->windowTitle(), "Morvane - weide1.mvz");
}

TEST_F(ScenarioFiles, AFileOfAnOlderVersionHasTwoExtraIntegers)
{
    // The reference file as an older version wrote it: its version, and two integers after
    // the grass grid (the alternatives take the last 26 bytes).
    QByteArray bytes = bytesOf(TestDataPath("standard.mvz").c_str());
    std::uint8_t version[10];
    DoubleToExtended(200700, version);
    bytes.replace(1, 10, QByteArray(reinterpret_cast<const char*>(version), 10));
    bytes.insert(bytes.size() - 26, QByteArray("\x02\x07\x03\x10\x27", 5));
    write(path("old.mvz"), bytes);
    w->LoadScenario(path("old.mvz"));
    EXPECT_TRUE(testSeam().messages.isEmpty()) << testSeam().messageTexts().join('\n').toStdString();
    EXPECT_EQ(w->CbxAlt1->currentText(), "Intake DM maize silage");
    EXPECT_EQ(DifferencesFromGolden(w->LastResults), std::vector<std::string>{});
}

TEST_F(ScenarioFiles, MalformedFilesEndTheLoadKeepingWhatWasRead)
{
    const QByteArray reference = bytesOf(TestDataPath("standard.mvz").c_str());
    QByteArray edited = reference;
    edited[11 + 1] = 2;  // cows as integer 8000 would be valid; make the milk level a real instead
    edited[22] = 5;

    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"truncated.mvz", reference.left(reference.size() / 2), "Stream read error"},
        {"empty.mvz", QByteArray(), "Stream read error"},
        {"wrongtag.mvz", edited, "Invalid property value"},
        {"garbage.mvz", QByteArray(5000, '\xff'), "Invalid property value"},
    };
    for (const auto& c : cases) {
        const QString file = path(c.name);
        write(file, c.bytes);
        w->NewScenario();
        w->SpenKoe->setValue(120);
        try {
            w->LoadScenario(file);
            ADD_FAILURE() << c.name;
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.error) << c.name;
        }
        EXPECT_FALSE(w->Loading);
        EXPECT_EQ(w->FileName, file);
    }
    // Half a file: the herd sheet was read before the error, the rest keeps the standard values.
    write(path("half.mvz"), reference.left(2200));
    w->SpenKoe->setValue(120);
    EXPECT_FALSE(w->OpenScenario(path("half.mvz")));
    EXPECT_EQ(testSeam().messages.last().text, "Stream read error");
    EXPECT_EQ(w->SpenKoe->text(), "50");
    EXPECT_EQ(w->SpeMelknivo->text(), "8000");

    EXPECT_FALSE(w->OpenScenario(path("missing.mvz")));
    EXPECT_EQ(testSeam().messages.last().text, "Cannot open file " + path("missing.mvz"));
}

TEST_F(ScenarioFiles, AFailedSaveLeavesTheNameAndTheOldFile)
{
    const QString file = path("kept.mvz");
    w->SaveScenario(file);
    const QByteArray before = bytesOf(file);
    const QString blocked = path("kept.mvz/inside.mvz");  // its folder is a file
    try {
        w->SaveScenario(blocked);
        ADD_FAILURE();
    } catch (const std::exception& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), "Cannot create file " + blocked);
    }
    EXPECT_EQ(w->FileName, file);
    EXPECT_EQ(bytesOf(file), before);
}

} // namespace
