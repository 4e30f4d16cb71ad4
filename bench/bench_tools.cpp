// The readers' tools: a directory list and the searches of a tree of 10,000
// text files, the spell-check of the corpus, and the dictionary lookups.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_corpus.h"
#include "bench_engine.h"
#include "kelvo/kelvo.h"
#include "shell/dictionary_search.h"
#include "shell/directory_list.h"
#include "shell/file_list_search.h"
#include "shell/forms_search.h"
#include "shell/spell_check.h"

namespace fs = std::filesystem;

namespace {

using kelvo::bench::engine;

// 10,000 short Latin texts in folders of 100, made once and removed at exit.
struct Tree {
  fs::path root;
  Tree() {
    root = fs::temp_directory_path() / ("kelvo-bench-tree-" + std::to_string(::getpid()));
    for (int i = 0; i < 10'000; ++i) {
      const fs::path dir = root / ("part" + std::to_string(i / 1000)) / ("sub" + std::to_string(i / 100 % 10));
      fs::create_directories(dir);
      std::ofstream(dir / ("text" + std::to_string(i) + ".txt"))
          << (i % 10 == 0 ? "Rex regem amat. Gallia est omnis divisa.\n" : "Puella rosam amat.\n");
    }
  }
  ~Tree() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

const Tree& tree() {
  static Tree t;
  return t;
}

kelvo::shell::DirectoryList tree_list() {
  const auto listing = kelvo::shell::list_text_files(tree().root.string(), {}, [] { return true; });
  return {tree().root.string(), listing.files, static_cast<long>(listing.files.size())};
}

void BM_ListTreeOf10000(benchmark::State& state) {
  const std::string root = tree().root.string();
  for (auto _ : state) {
    auto listing = kelvo::shell::list_text_files(root, {}, [] { return true; });
    benchmark::DoNotOptimize(listing.files.data());
  }
}
BENCHMARK(BM_ListTreeOf10000)->Unit(benchmark::kMillisecond);

// A word search as the window makes it: a translator for each of `threads`
// threads, the files read and analysed ahead on them.
std::int64_t search_list(benchmark::State& state, const kelvo::shell::DirectoryList& list,
                         const kelvo::shell::SearchSettings& settings, std::size_t threads) {
  kelvo::TranslationOptions options;
  options.batch_mode = true;
  kelvo::RunOutputs outputs;
  outputs.senses = false;
  outputs.choices = false;
  std::vector<kelvo::Translator> translators;
  std::int64_t hits = 0;
  for (auto _ : state) {
    // A search's translators last for its list; a new search starts afresh.
    state.PauseTiming();
    translators.clear();
    translators.reserve(threads);
    kelvo::shell::FileSearchHooks hooks;
    for (std::size_t k = 0; k < threads; ++k) {
      kelvo::Translator& t = translators.emplace_back(engine(), options);
      t.set_outputs(outputs);
      hooks.analysers.push_back([&t](std::string_view text) { return t.analyse(text); });
    }
    state.ResumeTiming();
    hits = kelvo::shell::search_file_list(settings, list, hooks).hits;
  }
  return hits;
}

// A text search, and a word search on one thread and on two.
void BM_SearchTreeOf10000(benchmark::State& state) {
  if (!engine()) return state.SkipWithError("no data");
  const bool word = state.range(0) == 1;
  kelvo::shell::SearchSettings settings;
  settings.item = word ? "reg" : "Rex";
  settings.kind = word ? kelvo::shell::SearchKind::word : kelvo::shell::SearchKind::text;
  search_list(state, tree_list(), settings, static_cast<std::size_t>(state.range(1)));
  state.SetLabel(word ? "word search" : "text search");
}
BENCHMARK(BM_SearchTreeOf10000)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A word search over the corpus files, on one thread and on two.
void BM_SearchCorpusFiles(benchmark::State& state) {
  if (!engine()) return state.SkipWithError("no data");
  kelvo::shell::DirectoryList list{kelvo::bench::corpus().dir.string(), {}, 0};
  for (const auto& t : kelvo::bench::corpus().texts)
    list.files.push_back((kelvo::bench::corpus().dir / t.name).string());
  list.declared = static_cast<long>(list.files.size());
  kelvo::shell::SearchSettings settings;
  settings.item = "reg";
  settings.kind = kelvo::shell::SearchKind::word;
  search_list(state, list, settings, static_cast<std::size_t>(state.range(0)));
  state.SetLabel(std::to_string(list.files.size()) + " files in " +
                 kelvo::bench::corpus().dir.string());
}
BENCHMARK(BM_SearchCorpusFiles)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// The word analysis of the whole corpus (spell and search --forms run no
// sentence analysis) and what they add to it.
void BM_CorpusSpellAndForms(benchmark::State& state) {
  const std::string text = kelvo::bench::corpus_text();
  if (!engine()) return state.SkipWithError("no data");
  kelvo::TranslationOptions options;
  options.batch_mode = true;
  const auto lemmas =
      kelvo::shell::lemmas_of(kelvo::Translator(engine(), options).lookup("rex"));
  std::vector<kelvo::shell::UnreadWord> unread;
  std::vector<kelvo::shell::FormHit> forms;
  kelvo::RunOutputs outputs;
  outputs.senses = false;
  outputs.choices = false;
  outputs.on_sentence = [&](kelvo::Sentence&& s) {
    kelvo::shell::append_unread_words(s, unread);
    kelvo::shell::append_form_hits(s, lemmas, forms);
  };
  std::unique_ptr<kelvo::Translator> translator;
  for (auto _ : state) {
    kelvo::Translator& t = kelvo::bench::fresh_translator(state, translator, options, outputs);
    unread.clear();
    forms.clear();
    auto analysis = t.analyse(text);
    auto lines = kelvo::shell::mark_words(text, unread);
    benchmark::DoNotOptimize(kelvo::shell::spell_check_rtf(text, lines).size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetLabel("running text of every corpus file in " + kelvo::bench::corpus().dir.string());
}
BENCHMARK(BM_CorpusSpellAndForms)->Unit(benchmark::kMillisecond);

void BM_Lookups(benchmark::State& state) {
  if (!engine()) return state.SkipWithError("no data");
  const bool english = state.range(0) == 1;
  for (auto _ : state) {
    if (english) {
      benchmark::DoNotOptimize(kelvo::shell::search_english(*engine(), "love").size());
    } else {
      benchmark::DoNotOptimize(kelvo::shell::search_stems(*engine(), "am", false).hits.size());
    }
  }
  state.SetLabel(english ? "--english love" : "stem am");
}
BENCHMARK(BM_Lookups)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

KELVO_BENCHMARK_MAIN_WITH_CORPUS();
