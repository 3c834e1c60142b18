/*
 * Writes the core's report lines to one stream, standard output unless setOutputStream gives
 * another, holding one mutex for each whole line so that lines from different threads never mix.
 * It also keeps the switch for printing the counter's output, and fatalError, which writes
 * straight to standard error and aborts.
 */
#include "core/Output.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <mutex>

namespace qm {

namespace {

std::ostream* output = nullptr;
std::atomic<bool> counterOutput{true};

std::mutex& outputMutex()
{
    static auto* mutex = new std::mutex; // never destroyed: worker threads may print during exit
    return *mutex;
}

} // namespace

void printLine(std::string_view line)
{
    printLine(line, {});
}

void printLine(std::string_view prefix, std::string_view text)
{
    printLine(prefix, text, {});
}

void printLine(std::string_view prefix, std::string_view text, const std::function<bool(std::size_t)>& printed)
{
    // Text goes out in 1 MiB parts. A 2.5 MiB text is three writes, and printed is told 1 MiB, 2
    // MiB, then 2.5 MiB.
    constexpr std::size_t part = std::size_t{1} << 20;
    std::lock_guard lock(outputMutex());
    std::ostream& out = output ? *output : std::cout;
    out << prefix;
    // A stream copies what it is given or writes it out before it returns.
    for (std::size_t done = 0; done < text.size();) {
        const std::size_t n = std::min(part, text.size() - done);
        out.write(text.data() + done, static_cast<std::streamsize>(n));
        done += n;
        // When printed says no, the rest is skipped, but the newline and flush below still end the
        // line.
        if (printed && !printed(done))
            break;
    }
    out << '\n';
    out.flush();
}

void setOutputStream(std::ostream* stream)
{
    std::lock_guard lock(outputMutex());
    output = stream;
}

void setCounterOutputPrinted(bool printed)
{
    counterOutput = printed;
}

bool counterOutputPrinted()
{
    return counterOutput;
}

void fatalError(std::string_view message)
{
    std::cerr << "Fatal error: " << message << std::endl;
    std::abort();
}

} // namespace qm
