// Decoded tokens kept for the room of their strings and readings, for the
// next sentences decoded: each is taken by the one whose count of readings
// is nearest its own, so that few readings are made or destroyed.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "kelvo/kelvo.h"

namespace kelvo::analysis {

class SpareTokens {
 public:
  void put(Token&& t);
  // The kept token whose count of readings is nearest n; a fresh one when
  // none is kept.
  Token take(std::size_t n);
  // Keeps no more than `most`, those with the fewest readings first.
  void trim(std::size_t most);
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  // A list per count of readings, the last for that many and more: a token
  // is found in a step or two, where a search of one list looked at every
  // token kept when none had the count sought.
  static constexpr std::size_t kLists = 32;
  static std::size_t list_of(std::size_t readings) {
    return readings < kLists - 1 ? readings : kLists - 1;
  }
  std::array<std::vector<Token>, kLists> by_count_;
  std::size_t size_ = 0;
};

}  // namespace kelvo::analysis
