#include "analysis/spare_tokens.h"

#include <algorithm>
#include <utility>

namespace kelvo::analysis {

void SpareTokens::put(Token&& t) {
  by_count_[list_of(t.readings.size())].push_back(std::move(t));
  ++size_;
}

Token SpareTokens::take(std::size_t n) {
  if (size_ == 0) return Token{};
  const std::size_t want = list_of(n);
  // The nearest list that holds a token, the smaller count first at one
  // distance (its readings are all reused).
  for (std::size_t d = 0; d < kLists; ++d) {
    for (std::size_t k : {want - d, want + d}) {
      if (k >= kLists || by_count_[k].empty()) continue;  // want - d wraps past 0
      Token t = std::move(by_count_[k].back());
      by_count_[k].pop_back();
      --size_;
      return t;
    }
  }
  return Token{};
}

void SpareTokens::trim(std::size_t most) {
  for (std::size_t k = kLists; k-- > 0 && size_ > most;) {
    auto& list = by_count_[k];
    const std::size_t drop = std::min(list.size(), size_ - most);
    list.resize(list.size() - drop);
    size_ -= drop;
  }
}

}  // namespace kelvo::analysis
