// -j N, the number of threads a command shares its inputs among.
#pragma once
#include <functional>

#include "cli/cli_options.h"

namespace kelvo::cli {

// One thread a core (at least one).
unsigned default_jobs();

// -j N into `jobs` (left as it is without the option); false, with the
// message printed, when N is not a number of threads.
bool read_jobs(const Arguments& args, unsigned& jobs, const char* command);

// Runs work(0) .. work(jobs - 1), each on a thread of its own (one job on the
// caller's thread), and returns when all are done.
void run_jobs(unsigned jobs, const std::function<void(unsigned)>& work);

}  // namespace kelvo::cli
