// The engine over the built data, loaded once for a benchmark program (null
// when the data is not there).
#pragma once
#include <benchmark/benchmark.h>

#include <memory>

#include "kelvo/kelvo.h"

namespace kelvo::bench {

inline std::shared_ptr<const Engine> engine() {
  static std::shared_ptr<const Engine> e = [] {
    EngineConfig config;
    config.data_dir = KELVO_BENCH_DATA_DIR;
    auto r = Engine::load(config);
    return r ? *r : nullptr;
  }();
  return e;
}

// A translator of its own for one timed pass, made (and the last pass's
// dropped) with the clock stopped: a translator's memory of words lasts from
// text to text, and each pass should read its text as a first one.
inline Translator& fresh_translator(benchmark::State& state, std::unique_ptr<Translator>& slot,
                                    const TranslationOptions& options, const RunOutputs& outputs) {
  state.PauseTiming();
  slot = std::make_unique<Translator>(engine(), options);
  slot->set_outputs(outputs);
  state.ResumeTiming();
  return *slot;
}

}  // namespace kelvo::bench
