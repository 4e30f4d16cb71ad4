// Fuzz target: a whole text through Translator::analyse and ::translate.
// The first byte chooses the options (see options_from_byte) and the
// outputs: bit 6 the parse log (and the word-by-word listing when the run is
// not overlapped), bit 7 the overlapped run on threads (texts of at least
// kMinOverlappedText bytes). The rest is the text, read as the commands read
// a file (UTF-16 behind its mark rewritten as UTF-8).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_common.h"
#include "text/input_text.h"

namespace {
std::shared_ptr<const kelvo::Engine> g_engine;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_engine = kelvo::fuzz::load_engine(kelvo::fuzz::starter_home("text"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  std::string read(reinterpret_cast<const char*>(data + 1), size - 1);
  kelvo::text::settle_read_text(read);
  const std::string_view text = read;

  kelvo::Translator tr(g_engine, kelvo::fuzz::options_from_byte(flags));
  kelvo::RunOutputs out;
  out.log = (flags & 0x40) != 0;
  out.overlap = (flags & 0x80) != 0 && text.size() >= kelvo::kMinOverlappedText;
  out.overlap_threads = 2;
  out.listing = out.log && !out.overlap;
  tr.set_outputs(out);

  auto analysis = tr.analyse(text);
  for (const auto& s : analysis.sentences)
    for (const auto& t : s.tokens)
      if (t.end < t.begin || t.end > text.size()) __builtin_trap();  // offsets outside the text
  auto translation = tr.translate(text);
  (void)translation;
  return 0;
}
