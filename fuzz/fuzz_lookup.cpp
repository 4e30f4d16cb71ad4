// Fuzz target: Translator::lookup of one short word. The first byte chooses
// the options (see options_from_byte); the rest is the word.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_common.h"

namespace {
std::shared_ptr<const kelvo::Engine> g_engine;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_engine = kelvo::fuzz::load_engine(kelvo::fuzz::starter_home("lookup"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  kelvo::Translator tr(g_engine, kelvo::fuzz::options_from_byte(data[0]));
  std::string_view word(reinterpret_cast<const char*>(data + 1), size - 1);
  auto readings = tr.lookup(word);
  (void)readings;
  return 0;
}
