#include "cli/analysed_inputs.h"

#include <algorithm>

#include "cli/cli_host.h"
#include "cli/cli_jobs.h"
#include "cli/cli_run.h"
#include "text/input_text.h"

namespace kelvo::cli {

namespace {

// One input on its way: read and analysed on a worker, printed in order.
struct InputRun {
  Result<std::string> raw = std::string();
  TextAnalysis analysis;
};

}  // namespace

int analyse_inputs(Loaded& loaded, const std::vector<std::string>& inputs, unsigned jobs,
                   const std::function<void(std::size_t, const Sentence&)>& each_sentence,
                   const std::function<void(std::size_t, const AnalysedInput&)>& after_input) {
  TranslationOptions options = loaded.options;
  options.translate = false;
  options.batch_mode = true;
  jobs = std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(inputs.size())));
  // A translator and a host for each thread; the first thread's host is the
  // command's own.
  std::vector<CliHost> hosts(jobs - 1);
  std::vector<Translator> translators;
  translators.reserve(jobs);
  for (unsigned k = 0; k < jobs; ++k)
    translators.emplace_back(loaded.engine, options, k == 0 ? &loaded.host : &hosts[k - 1]);
  install_interrupt_handler();
  int status = 0;
  // Inputs go in batches, whose texts wait in memory for their turn; no
  // input is begun after Ctrl-C.
  share_in_order<InputRun>(
      inputs.size(), jobs, std::size_t{jobs} * 4,
      [&](unsigned k, std::size_t i, InputRun& run) {
        run.raw = read_input(inputs[i]);
        if (!run.raw) return true;
        RunOutputs outputs;
        outputs.senses = false;
        outputs.on_sentence = [&](Sentence&& s) { each_sentence(i, s); };
        // The callers look at each word's readings alone: the sentence
        // analysis, most of a run's time, is not run.
        outputs.choices = false;
        translators[k].set_outputs(std::move(outputs));
        run.analysis = translators[k].analyse(*run.raw);
        return run.analysis.status != RunStatus::cancelled;
      },
      [&](std::size_t i, InputRun& run) {
        const std::string& input = inputs[i];
        if (!run.raw) {
          loaded.host.warning(run.raw.error().message);
          status = 1;
          return true;
        }
        if (!run.analysis.ok()) {
          loaded.host.warning(not_text_message(input));
          status = 1;
          return true;
        }
        // Words past a limit were never read: said, as the other commands
        // say it, so that a clean result is not taken for the whole text's.
        if (!run.analysis.cuts.empty()) {
          report_cuts(input, run.analysis.cuts);
          status = 1;
        }
        text::EncodingDetector detector;
        detector.feed(*run.raw);
        AnalysedInput done{input == "-" ? "(standard input)" : input, std::move(*run.raw),
                           detector.encoding() == text::TextEncoding::utf8};
        after_input(i, done);
        if (run.analysis.status != RunStatus::cancelled) return true;
        status = 1;
        return false;
      });
  return status;
}

std::string printable(std::string_view bytes, bool utf8) {
  if (utf8) return std::string(bytes);
  // 8-bit Latin: its few letters beyond ASCII (ae, e with diaeresis) are
  // where Latin-1 has them.
  std::string out;
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace kelvo::cli
