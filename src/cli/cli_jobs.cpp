/*
 * Chooses how many worker threads a command uses and runs its work on them. read_jobs overwrites
 * the caller's count only for a valid --jobs value and otherwise leaves it as it is. run_jobs
 * calls work once with each index from 0 to jobs-1 and waits for all of them.
 */
#include "cli/cli_jobs.h"

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "cli/commands.h"

namespace kelvo::cli {

unsigned default_jobs() {
  unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : n;
}

bool read_jobs(const Arguments& args, unsigned& jobs, const char* command) {
  const std::string* value = args.value("--jobs");
  if (!value) return true;
  char* end = nullptr;
  unsigned long n = std::strtoul(value->c_str(), &end, 10);
  // Trailing text fails the *end check, and 0 or an empty value fails as well.
  if (value->empty() || *end != '\0' || n == 0 || n > 256) {
    usage_error(command, "-j takes a number from 1 to 256");
    return false;
  }
  jobs = static_cast<unsigned>(n);
  return true;
}

void run_jobs(unsigned jobs, const std::function<void(unsigned)>& work) {
  // A single job runs on the calling thread, and no thread is created.
  if (jobs <= 1) {
    work(0);
    return;
  }
  std::vector<std::thread> threads;
  for (unsigned k = 0; k < jobs; ++k) threads.emplace_back(work, k);
  for (auto& t : threads) t.join();
}

}  // namespace kelvo::cli
