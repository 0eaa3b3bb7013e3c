// Fuzz target for the scenario file reader. Only the codec's own errors are expected; any other
// exception, a crash, a sanitizer report or a failed round trip is a finding.

#include "ScenarioCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

class NullSink : public ScenarioSink {
};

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    NullSink sink;
    try {
        ReadScenario(bytes, sink);
    } catch (const EScenarioError&) {
        return 0;
    }
    CheckRoundTrip(bytes);
    return 0;
}
