#include "core/OutputBudget.h"

#include "core/RunProcess.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace qm::outputBudget {

namespace {

struct Held {
    pid_t child = 0; // none for an output whose child has ended
    int output = -1, errors = -1;
    bool overBudget = false;
};

struct Budget {
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t bytes = defaultLargestOutput;
    std::vector<Held> held;
    bool watching = false;
};

Budget& state()
{
    static auto* b = new Budget; // never destroyed: the watcher may still run at exit
    return *b;
}

// What a file in memory holds: its pages, not its length (room for the largest output).
std::size_t allocated(int fd)
{
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return 0;
    return static_cast<std::size_t>(info.st_blocks) * 512;
}

bool anyRunning(const Budget& b)
{
    return std::any_of(b.held.begin(), b.held.end(), [](const Held& h) { return h.child > 0 && !h.overBudget; });
}

// While a child runs: the outputs measured every 20 ms, and the running child that holds the
// most ended while together they hold more than the budget.
void watch()
{
    Budget& b = state();
    std::unique_lock lock(b.mutex);
    while (anyRunning(b)) {
        std::size_t total = 0;
        Held* largest = nullptr;
        std::size_t largestBytes = 0;
        for (Held& h : b.held) {
            const std::size_t bytes = allocated(h.output) + (h.errors != h.output ? allocated(h.errors) : 0);
            total += bytes;
            if (h.child > 0 && !h.overBudget && bytes >= largestBytes) {
                largest = &h;
                largestBytes = bytes;
            }
        }
        if (total > b.bytes && largest) {
            largest->overBudget = true;
            ::kill(-largest->child, SIGKILL); // its group, as every run is ended
        }
        b.changed.wait_for(lock, std::chrono::milliseconds(20));
    }
    b.watching = false;
}

} // namespace

std::size_t budget()
{
    std::lock_guard lock(state().mutex);
    return state().bytes;
}

void setBudget(std::size_t bytes)
{
    std::lock_guard lock(state().mutex);
    state().bytes = bytes;
}

void watchChild(pid_t child, int output, int errors)
{
    Budget& b = state();
    std::lock_guard lock(b.mutex);
    b.held.push_back(Held{child, output, errors});
    if (b.watching)
        return;
    try {
        std::thread(watch).detach();
        b.watching = true;
    } catch (const std::system_error&) {
        // No thread to spare: each output still stops at its own largest.
    }
}

bool forgetChild(pid_t child)
{
    Budget& b = state();
    std::lock_guard lock(b.mutex);
    bool over = false;
    std::erase_if(b.held, [&](const Held& h) {
        if (h.child != child)
            return false;
        over = h.overBudget;
        return true;
    });
    b.changed.notify_all();
    return over;
}

void holdOutput(int file)
{
    std::lock_guard lock(state().mutex);
    state().held.push_back(Held{0, file, file});
}

void releaseOutput(int file)
{
    Budget& b = state();
    std::lock_guard lock(b.mutex);
    std::erase_if(b.held, [file](const Held& h) { return h.child == 0 && h.output == file; });
}

} // namespace qm::outputBudget
