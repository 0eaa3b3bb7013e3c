// Fuzz target for opening a scenario: the file reader, and the document that loads the file and
// calculates it. Only the codec's own errors are expected from the reader and only reported
// errors from the document; a crash, a sanitizer report, a hang or a failed round trip is a
// finding.

#include "files/ScenarioCodec.h"
#include "scenario/ReportValues.h"
#include "scenario/Scenario.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

class NullSink : public ScenarioSink { };

// A file that reads must write and read back to the same values. The writer always uses a
// version without the two old integers.
void CheckRoundTrip(std::string_view bytes)
{
    ScenarioFileSink first;
    ReadScenario(bytes, first);
    if (first.file.version < ScenarioVersionWithoutExtras)
        first.file.version = ScenarioFileVersion;
    ScenarioFileSink second;
    ReadScenario(WriteScenario(first.file), second);
    if (!(second.file == first.file))
        std::abort();
}

// What File > Open does with the bytes, then a turn to the Output sheet and the report's data:
// every error must come as a message or an exception with one, never as a crash.
void OpenInTheDocument(std::string_view bytes)
{
    static const TScenario start = TScenario::StartUp();
    TScenario scenario = start;
    try {
        scenario.LoadScenarioBytes(bytes);
    } catch (const std::exception&) {
        // A file that cannot be read or calculated: the fields keep what was read.
    }
    scenario.TurnToResultSheet();
    if (scenario.Calculation().ReadError)
        return;
    const TReportValues values = scenario.ReportValues();
    if (values.summaryTable.size() != 30)
        std::abort();
    if (!(scenario.Calculate().Results == scenario.Calculation().Results))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    NullSink sink;
    bool readable = true;
    try {
        ReadScenario(bytes, sink);
    } catch (const EScenarioError&) {
        readable = false;
    }
    if (readable)
        CheckRoundTrip(bytes);
    OpenInTheDocument(bytes);
    return 0;
}
