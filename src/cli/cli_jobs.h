// -j N, the number of threads a command shares its inputs among.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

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

// Items 0 .. count - 1 shared among `jobs` threads and handed back in order,
// `batch` at a time so that the results waiting for their turn stay few.
// work(k, i, result) does item i on thread k, which takes the next item as it
// comes free (dealt out in turn, a text of paragraphs between blank lines
// gave one thread every paragraph and the other every blank line); false
// from it begins no further item. emit(i, result) then runs on the caller's
// thread for each item begun, in order; false from it ends the whole.
template <typename Result, typename Work, typename Emit>
void share_in_order(std::size_t count, unsigned jobs, std::size_t batch, Work work, Emit emit) {
  for (std::size_t first = 0; first < count; first += batch) {
    const std::size_t last = std::min(count, first + batch);
    std::vector<Result> results(last - first);
    std::atomic<std::size_t> next{first};
    std::atomic<bool> stopped{false};
    run_jobs(jobs, [&](unsigned k) {
      for (std::size_t i; !stopped && (i = next.fetch_add(1)) < last;)
        if (!work(k, i, results[i - first])) stopped = true;
    });
    const std::size_t begun = std::min(last, next.load());
    for (std::size_t i = first; i < begun; ++i)
      if (!emit(i, results[i - first])) return;
    if (begun < last) return;
  }
}

}  // namespace kelvo::cli
