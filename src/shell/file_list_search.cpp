/*
 * Searches a list of files for a Latin item, either as plain text line by line or as words whose
 * analysed readings pass a part-of-speech and case/tense filter, and writes everything into one
 * report string. search_file_list normalises the settings, writes the header, then reads each file
 * in list order, through ReadAhead when a word search has several analysers. Unopened and binary
 * files are skipped, and the lines or hits of the rest go to one FileListSearch, whose counter
 * numbers the hits across all files. keep_going is asked before each file, and search_report turns
 * the resulting counts into the closing message.
 */
#include "shell/file_list_search.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "shell/read_ahead.h"
#include "shell/whole_file.h"
#include "text/input_preparation.h"
#include "text/input_text.h"
#include "text/translation_run.h"

namespace kelvo::shell {

namespace {

// The codes, not the positions, are what a reading's part of speech is compared against and what
// indexes kSpeechHeaderNames: Verb is listed fourth but has code 7, the header table's eighth
// entry.
constexpr NamedCode kSpeechFilters[] = {
    {"Any", 0},     {"Noun", 1},    {"Pronoun", 2},     {"Verb", 7},         {"Adjective", 4},
    {"VPAR", 8},    {"Tack-on", 13}, {"Supine", 9},     {"Adverb", 6},       {"Conjunction", 11},
    {"Preposition", 10}, {"Numeral", 5}, {"UNKnown", kUnknownSpeech}};

// Each name pairs a case with a tense because case_or_tense compares a verb's tense with the same
// code: "GEN / FUT", code 3, matches a genitive noun or a future verb.
constexpr NamedCode kCaseFilters[] = {
    {"Any", 0},       {"NOM / PRES", 1}, {"VOC / IMPERF", 2}, {"ACC / -", 7},
    {"GEN / FUT", 3}, {"DAT / PLUP", 5}, {"ABL / FUTP", 6},   {"- / PERF", 4},
    {"UNKnown", kUnknownCase}};

// The names fails.txt gives the filters, by code.
constexpr const char* kSpeechHeaderNames[] = {
    "ANY",  "Noun",   "Pronoun",     "UNKnown",     "Adjective", "Numeral", "Adverb",
    "Verb", "VPAR",   "Supine",      "Preposition", "Conjunction", "SADJ",  "Tack-on"};
constexpr const char* kCaseHeaderNames[] = {"ANY",  "Nom/Pres",    "Voc/Imperf",  "Gen/Fut",
                                            "Perf", "Dat/Pluperf", "Abl/FutPerf", "Acc"};

// Two codes outside 0 to 13 are mapped to fixed entries; any other code out of range gives ANY.
const char* speech_header_name(int code) {
  if (code == 36) return kSpeechHeaderNames[12];
  if (code == kUnknownSpeech) return kSpeechHeaderNames[3];
  return code >= 0 && code <= 13 ? kSpeechHeaderNames[code] : "ANY";
}

// Under the unknown-speech filter the case filter plays no part, so the header shows ANY whatever
// the code.
const char* case_header_name(int speech, int code) {
  if (speech == kUnknownSpeech) return "ANY";
  return code >= 0 && code <= 7 ? kCaseHeaderNames[code] : "ANY";
}

// Only spaces and tabs are removed, so a line's '\n' stays on the result.
std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

// An exclude or and item with no lower-case letter of its own says nothing.
bool says_something(std::string_view item) {
  // Letters j and v do not count: an item whose only lower-case letters are j and v, such as "jv",
  // is cleared as if empty.
  return std::any_of(item.begin(), item.end(),
                     [](char c) { return is_ascii_lower(c) && c != 'j' && c != 'v'; });
}

// The code the case filter compares: a verb's tense, any other word's case.
int case_or_tense(const Reading& r) {
  return r.part_of_speech == PartOfSpeech::verb ? static_cast<int>(r.tense)
                                                : static_cast<int>(r.grammatical_case);
}

// Tokens are joined with single spaces, punctuation included, to give the sentence shown beside
// each hit.
std::string joined_tokens(const Sentence& s) {
  std::string out;
  for (const Token& t : s.tokens) {
    if (!out.empty()) out += ' ';
    out += t.text;
  }
  return out;
}

// Every dot is removed from a reading's form before the prefix comparisons of find_in_sentence.
std::string without_dot(std::string_view form) {
  std::string out;
  for (char c : form)
    if (c != '.') out += c;
  return out;
}

}  // namespace

// Prepared with default options; a failed preparation gives an empty string, which search_text
// then passes over.
std::string prepared_sentences(std::string_view text) {
  text::InputPreparation preparation(TranslationOptions{}, nullptr);
  std::string out;
  if (!preparation.prepare_memory(text, out)) return {};
  return out;
}

std::span<const NamedCode> speech_filters() { return kSpeechFilters; }
std::span<const NamedCode> case_filters() { return kCaseFilters; }

// Gives the first problem as the message to show, or an empty string when the settings can run. An
// exclude must begin with the item: with item "am", the exclude "amo" passes and "bam" fails, as
// does one shorter than the item.
std::string validate_search(const SearchSettings& s) {
  if (trimmed(s.item).size() < 2 && s.speech != kUnknownSpeech)
    return "Must enter something to search for!";
  if (s.kind != SearchKind::word) return {};
  if (!s.exclude.empty() && s.exclude.compare(0, s.item.size(), s.item) != 0)
    return "For a word-search:\nExclusion item must have same stem as search item, with extra "
           "character(s)!";
  if (s.speech == kVerbSpeech && s.case_tense == kAccusativeCase)
    return "Illegal combination of verb and case";
  if (s.speech != kVerbSpeech && s.case_tense == kPerfectTense)
    return "Illegal combination of non-verb and tense";
  return {};
}

// Everything goes through latin_spelling, as each line does in search_text, so the two compare
// alike; an extra that says nothing is cleared and then skipped by both searches.
SearchSettings normalise_search(SearchSettings s) {
  s.item = latin_spelling(trimmed(s.item));
  for (std::string* extra : {&s.exclude, &s.and_item}) {
    const std::string t = trimmed(*extra);
    *extra = says_something(t) ? latin_spelling(t) : std::string();
  }
  return s;
}

// The header opens the report; a word search names its filters, a text search its and-item.
std::string search_header(const SearchSettings& s) {
  if (s.kind == SearchKind::word) {
    return "--Search items = " + s.item + " Exclude = " + s.exclude + " (Speechtype = " +
           speech_header_name(s.speech) + ". Case/tense type = " +
           case_header_name(s.speech, s.case_tense) + ".)\n--Word Search.\n";
  }
  return "--Search items = " + s.item + " Exclude = " + s.exclude + " And = " + s.and_item +
         ".\n--Text Search.\n";
}

// A line is kept when its trimmed, respelled copy holds the item and the and-item but not the
// exclude; the unchanged line is written, numbered by a counter that runs on across files.
void FileListSearch::search_text(std::string_view path, std::string_view prepared,
                                 std::string& out) {
  while (!prepared.empty()) {
    const std::size_t nl = prepared.find('\n');
    // Each line keeps its '\n', so the written lines stay separate; a last line without one takes
    // the rest of the text.
    const std::string_view line = prepared.substr(0, nl == std::string_view::npos ? nl : nl + 1);
    prepared.remove_prefix(line.size());
    const std::string copy = latin_spelling(trimmed(line));
    if (copy.find(s_.item) == std::string::npos) continue;
    if (!s_.and_item.empty() && copy.find(s_.and_item) == std::string::npos) continue;
    if (!s_.exclude.empty() && copy.find(s_.exclude) != std::string::npos) continue;
    out += "\n--Searching file...";
    out += path;
    out += '\n';
    out += std::to_string(++hits_);
    out += "***";
    out += line;
  }
}

// Each non-punctuation token gives at most one hit. A token with no readings is a hit, bracketed
// and unnumbered, only under the unknown-speech filter; a filter code of 0 lets any reading
// through, and an empty item matches none. With item "am" and exclude "amo", the form "amor" is
// skipped and "amat" is a hit.
void find_in_sentence(const SearchSettings& s, const Sentence& sentence,
                      std::vector<WordHit>& hits) {
  for (const Token& t : sentence.tokens) {
    if (t.punctuation) continue;
    if (t.readings.empty()) {
      if (s.speech == kUnknownSpeech) hits.push_back({false, "[" + t.text + "]\n"});
      continue;
    }
    for (const Reading& r : t.readings) {
      if (s.speech != 0 && s.speech != static_cast<int>(r.part_of_speech)) continue;
      if (s.case_tense != 0 && s.case_tense != case_or_tense(r)) continue;
      const std::string form = without_dot(r.form);
      if (!s.exclude.empty() && starts_with_nocase(form, s.exclude)) continue;
      if (s.item.empty() || !starts_with_nocase(form, s.item)) continue;
      hits.push_back({true, "*** " + form + ": " + joined_tokens(sentence) + "\n"});
      break;  // each word once
    }
  }
}

void FileListSearch::search_sentence(const Sentence& sentence, std::string& out) {
  std::vector<WordHit> hits;
  find_in_sentence(s_, sentence, hits);
  write_hits(hits, out);
}

// Every hit moves the counter, numbered or not, so after a bracketed unknown word the next
// matching word is shown as 2.
void FileListSearch::write_hits(std::span<const WordHit> hits, std::string& out) {
  for (const WordHit& h : hits) {
    ++hits_;
    if (h.numbered) out += std::to_string(hits_);
    out += h.text;
  }
}

namespace {

using Analyse = std::function<TextAnalysis(std::string_view)>;

// What the search found in one file, on whichever thread read it: a word
// search's hits, or a text search's sentences to search.
struct FileFindings {
  bool opened = false;
  bool longer = false;     // only its start was read
  bool cancelled = false;  // Escape stopped its analysis
  bool not_text = false;   // it holds NUL bytes: a binary file named .txt
  std::vector<WordHit> hits;
  std::string prepared;  // a text search's sentences, one a line
};

// Runs on a ReadAhead thread or on the loop's own. A binary file stops before any search, and a
// text search only prepares its sentences here: search_text runs later in list order, so its
// numbering follows the list.
FileFindings read_file(const SearchSettings& s, const std::string& path,
                       const FileSearchHooks& hooks, const Analyse& analyse) {
  FileFindings f;
  auto raw = read_whole_file(path, kSearchedFileLimit, &f.longer);
  if (!raw) return f;
  f.opened = true;
  text::settle_read_text(*raw);
  if (raw->find('\0') != std::string::npos) {
    f.not_text = true;
    return f;
  }
  if (s.kind == SearchKind::text) {
    f.prepared = hooks.prepare ? hooks.prepare(*raw) : prepared_sentences(*raw);
    return f;
  }
  const TextAnalysis analysis = analyse(*raw);
  for (const Sentence& sentence : analysis.sentences) find_in_sentence(s, sentence, f.hits);
  f.cancelled = analysis.status == RunStatus::cancelled;
  return f;
}

}  // namespace

FileListOutcome search_file_list(const SearchSettings& settings, const DirectoryList& list,
                                 const FileSearchHooks& hooks) {
  const SearchSettings s = normalise_search(settings);
  FileListOutcome outcome;
  outcome.fails = search_header(s);
  FileListSearch search(s);
  // The message is added, but the loop still runs over any files the list holds.
  if (list.files.empty() || list.declared == 0) outcome.fails += std::string(kNoTextFiles) + "\n";
  // A word search on several threads: each file read, analysed and searched
  // by whichever comes free, and only its hits handed back.
  const std::vector<Analyse> one{hooks.analyse};
  const std::vector<Analyse>& analysers = hooks.analysers.empty() ? one : hooks.analysers;
  std::vector<ReadAhead<FileFindings>::Reader> readers;
  for (const Analyse& analyse : analysers)
    readers.push_back([&s, &hooks, &analyse](const std::string& path) {
      return read_file(s, path, hooks, analyse);
    });
  std::optional<ReadAhead<FileFindings>> ahead;
  // A text search always reads on this thread; only a word search with two or more analysers reads
  // ahead.
  if (s.kind == SearchKind::word && readers.size() > 1) ahead.emplace(list.files, readers);
  for (std::size_t n = 0; n < list.files.size(); ++n) {
    // keep_going gets the one-based number of the file about to be read; false stops before it,
    // and it is not counted as searched.
    if (hooks.keep_going && !hooks.keep_going(n + 1)) {
      outcome.cancelled = true;
      outcome.fails += text::kEscapeMessage;
      break;
    }
    const std::string& path = list.files[n];
    // Whichever thread read it, the findings are taken and written in list order.
    const FileFindings found = ahead ? ahead->take(n) : readers.front()(path);
    if (!found.opened) {
      outcome.fails += "Cannot open file " + path + ".\n";
      continue;
    }
    // Said, and counted as searched: the list is not out of date.
    if (found.not_text) {
      outcome.fails += text::not_text_file_message(path);
      ++outcome.searched;
      continue;
    }
    if (found.longer)
      outcome.fails += "File " + path + " is longer than " + std::to_string(kSearchedFileLimit) +
                       " bytes: only its start was searched.\n";
    if (s.kind == SearchKind::text)
      search.search_text(path, found.prepared, outcome.fails);
    else
      search.write_hits(found.hits, outcome.fails);
    // A cancelled file's hits are still written, but the file is not counted as searched.
    if (found.cancelled) {
      outcome.cancelled = true;
      outcome.fails += text::kEscapeMessage;
      break;
    }
    ++outcome.searched;
  }
  outcome.fails += "--Search complete.\n";
  outcome.hits = search.hits();
  return outcome;
}

// With 5 files declared and one unopened, 4 are searched and the discrepancy message is given; a
// negative declared count falls back to the number of files listed, and a list of none gives an
// empty report.
std::string search_report(const FileListOutcome& outcome, const DirectoryList& list,
                          std::int64_t elapsed_ms) {
  if (outcome.cancelled)
    return "Escape pressed. Only " + std::to_string(outcome.searched) +
           " files fully searched and exit.";
  const std::size_t listed = list.declared >= 0 ? static_cast<std::size_t>(list.declared)
                                                : list.files.size();
  if (outcome.searched != listed)
    return "Discrepancy between files saved " + std::to_string(listed) + " and files searched " +
           std::to_string(outcome.searched) + ".\nProbably need to re-make sub-directories.";
  if (listed == 0) return {};
  return "Search complete.\nNo. of files searched was " + std::to_string(outcome.searched) +
         ".\nNo. of search-hits found was " + std::to_string(outcome.hits) +
         ".\nTime taken for search was " + text::elapsed_time_text(elapsed_ms) +
         "\nResults saved to file 'fails.txt' in application directory.";
}

}  // namespace kelvo::shell
