/*
 * Runs a command mode with two temporary files as its output and message streams, then reads each
 * file back from its start and closes it, so the caller gets the status and both texts.
 */
#include "support/CommandRun.h"

std::string ContentsOf(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    std::fclose(file);
    return text;
}

TCommandRun RunCommandMode(TCommandMode mode, const TCommandArguments& arguments)
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    TCommandRun run;
    run.status = mode(arguments, out, err);
    run.out = ContentsOf(out);
    run.err = ContentsOf(err);
    return run;
}
