// What `kelvo spell` and `kelvo search` share: the inputs read and analysed,
// shared among threads, each input's sentences handed over as they come, then
// each input's text, in input order, for the places ("file:line:col") of what
// was found in it.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_engine.h"
#include "kelvo/kelvo.h"

namespace kelvo::cli {

struct AnalysedInput {
  std::string name;  // as printed: the file name, or "(standard input)"
  std::string text;  // the bytes as read
  bool utf8 = false; // the text is UTF-8 (else 8-bit)
};

// Analyses `inputs` (the command line's, from input_names) with the loaded
// engine, word analysis only, on `jobs` threads with a translator each.
// `each_sentence(i, s)` gets the sentences of input i on the thread reading
// it, so that what it gathers for input i is that input's own;
// `after_input(i, input)` runs on the caller's thread, in input order, once
// input i is read. Returns 1 when an input could not be read or is not text,
// else 0; stops after an input that Ctrl-C interrupted.
int analyse_inputs(Loaded& loaded, const std::vector<std::string>& inputs, unsigned jobs,
                   const std::function<void(std::size_t, const Sentence&)>& each_sentence,
                   const std::function<void(std::size_t, const AnalysedInput&)>& after_input);

// Bytes of the input for printing: UTF-8 as they are, 8-bit text converted.
std::string printable(std::string_view bytes, bool utf8);

}  // namespace kelvo::cli
