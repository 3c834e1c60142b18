#pragma once

#include <cstddef>
#include <sys/types.h>

namespace qm {

// The memory that the outputs of runs hold at once, kept within a budget: the
// files in memory that running children write into, and those their counts
// still read. Each count may write up to its own largest output, and several
// run at once (a launch starts four); should their outputs together pass the
// budget, the running child that holds the most is ended. They are measured
// every 20 ms, so the sum stays within the budget but for what a child writes
// meanwhile.
namespace outputBudget {

// The most all outputs hold together (4 GiB unless set).
std::size_t budget();
void setBudget(std::size_t bytes);

// The files of a running child: measured until it ends.
void watchChild(pid_t child, int output, int errors);
// The child has ended (and is not reaped yet): whether it was ended for the budget.
bool forgetChild(pid_t child);

// The file of an output read after its child ended: measured until let go.
void holdOutput(int file);
void releaseOutput(int file);

} // namespace outputBudget

} // namespace qm
