// Files read ahead of a search that takes them in order, on threads of their
// own: each thread has a reader of its own (a translator is for one thread)
// and takes the next file as it comes free. The search, on the caller's thread
// with the first reader, reads files too while the one it needs is not ready,
// and waits only when no file may be begun. What a reader gives should be
// small (the findings, not the analysis): it crosses to the caller's thread.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kelvo::shell {

template <typename Found>
class ReadAhead {
 public:
  using Reader = std::function<Found(const std::string& path)>;

  // Starts a thread for each reader but the first, which is the caller's;
  // the files and readers must outlive this object.
  ReadAhead(const std::vector<std::string>& files, const std::vector<Reader>& readers)
      : files_(files), readers_(readers), ahead_(readers.size() * kFilesAheadPerThread) {
    threads_.reserve(readers.size());
    for (std::size_t k = 1; k < readers.size(); ++k) threads_.emplace_back([this, k] { work(k); });
  }

  // Stops taking files and waits for those begun.
  ~ReadAhead() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    room_.notify_all();
    for (auto& t : threads_) t.join();
  }
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // File n of the list (in order: n is one more than the last taken).
  Found take(std::size_t n) {
    std::unique_lock lock(mutex_);
    while (ready_.count(n) == 0) {
      if (next_ < files_.size() && (next_ == n || room())) {
        read_next(lock, 0);
      } else {
        wanted_ = n;
        done_.wait(lock, [&] { return ready_.count(n) != 0; });
        wanted_ = kNone;
      }
    }
    auto it = ready_.find(n);
    Found found = std::move(it->second);
    ready_.erase(it);
    taken_ = n + 1;
    // Sleeping threads are woken when half the files ahead are taken, not for
    // every file: short files would otherwise cost a wake-up each.
    const bool wake = sleeping_ > 0 && next_ <= taken_ + ahead_ / 2;
    lock.unlock();
    if (wake) room_.notify_all();
    return found;
  }

 private:
  // Enough files ahead that short ones rarely keep a thread waiting.
  static constexpr std::size_t kFilesAheadPerThread = 32;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  bool room() const { return next_ < taken_ + ahead_; }

  // Reads the next file with reader k, unlocking meanwhile.
  void read_next(std::unique_lock<std::mutex>& lock, std::size_t k) {
    const std::size_t n = next_++;
    lock.unlock();
    Found found = readers_[k](files_[n]);
    lock.lock();
    ready_.emplace(n, std::move(found));
    // Only the file the search waits for wakes it.
    if (n == wanted_) done_.notify_one();
  }

  void work(std::size_t k) {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (!stopping_ && next_ < files_.size() && !room()) {
        ++sleeping_;
        room_.wait(lock, [&] { return stopping_ || next_ >= files_.size() || room(); });
        --sleeping_;
      }
      if (stopping_ || next_ >= files_.size()) return;
      read_next(lock, k);
    }
  }

  const std::vector<std::string>& files_;
  const std::vector<Reader>& readers_;
  const std::size_t ahead_;  // files begun beyond the one the search waits for
  std::mutex mutex_;
  std::condition_variable done_, room_;
  std::size_t next_ = 0;   // the next file to begin
  std::size_t taken_ = 0;  // files the search has taken
  std::size_t wanted_ = kNone;  // the file the search waits for
  int sleeping_ = 0;            // threads waiting for room
  bool stopping_ = false;
  std::map<std::size_t, Found> ready_;
  std::vector<std::thread> threads_;
};

}  // namespace kelvo::shell
