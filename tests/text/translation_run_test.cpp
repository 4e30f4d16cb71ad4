/*
 * Tests TranslationRun by feeding it Latin text in memory and checking what the Recorder handler
 * sees, what the log holds and what RunOutcome reports. RunFixture joins a RecordingHost behind a
 * WarningGate, a ParseLog opened in memory, a banner that writes "BANNER" and a clock reading 1000
 * plus the chosen milliseconds. Because the run starts at 1000, it reports exactly that elapsed
 * time. The host's escape polls and OK answers steer cancellation.
 */
#include "text/translation_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "base/text.h"
#include "grammar/codes.h"
#include "common/test_files.h"

namespace a = kelvo::text;
using kelvo::TranslationOptions;

namespace {

// Counts the words, keeps each sentence, and can ask for one repeat.
class Recorder : public a::SentenceHandler {
 public:
  std::vector<std::string> analysed, translated;
  bool ask_rerun_once = false;
  // Counts a word for every token whose punctuation code is negative, so "Caesar venit." has three
  // tokens but two words.
  void analyse(a::SentenceWords& w, a::RunContext& run) override {
    analysed.push_back(run.sentence);
    for (int i = 0; i < run.token_count; ++i)
      if (kelvo::grammar::punctuation_token_code(w.token(i)) < 0) run.count_word();
  }
  // Overwrites token 0 with "changed" after recording it: a repeat that still records the original
  // word shows the run restored the tokens.
  void translate(a::SentenceWords& w, a::RunContext& run) override {
    translated.push_back(std::string(w.token(0)) + (run.rerun ? " (again)" : ""));
    w.set_token(0, "changed");
    // Asks for one repeat only, on the first pass; clearing the flag keeps later sentences from
    // repeating.
    if (ask_rerun_once && !run.rerun) {
      run.rerun_requested = true;
      ask_rerun_once = false;
    }
  }
};

struct RunFixture {
  kelvo::testing::TempDir dir;
  kelvo::RecordingHost host;
  kelvo::WarningGate gate{host};
  kelvo::ParseLog log;
  Recorder handler;
  a::RunOutcome outcome;
  std::string prepared;

  // Each call reopens and clears the log, so one fixture can run several times; keep hands the run
  // to the caller instead of deleting it.
  std::string run(const std::string& latin, TranslationOptions o = {}, std::int64_t elapsed = 0,
                  a::TranslationRun** keep = nullptr) {
    log.open_memory();
    log.clear_text();
    auto* r = new a::TranslationRun(nullptr, o, gate, log);
    r->set_banner([](kelvo::ParseLog& l, const TranslationOptions&) { l.write("BANNER\n"); });
    r->set_clock([elapsed] { return 1000 + elapsed; });
    outcome = r->run(latin, 1000, handler);
    prepared = r->prepared_text();
    if (keep) *keep = r; else delete r;
    return log.text();
  }
};

}  // namespace

TEST(TranslationRun, ElapsedTimeText) {
  // 75,500 ms is 75.5 s, so 1 minute, 15 seconds and 50 hundredths; 3,723,250 ms is 1 h 2 min 3.25
  // s.
  EXPECT_EQ(a::elapsed_time_text(75'500), "00:01:15.50");
  EXPECT_EQ(a::elapsed_time_text(0), "00:00:00.00");
  EXPECT_EQ(a::elapsed_time_text(3'723'250), "01:02:03.25");
}

TEST(TranslationRun, WordAnalysisOnlyWritesCountAndTime) {
  RunFixture f;
  std::string log = f.run("Gallia est omnis divisa. Caesar venit.\n", {}, 75'500);
  // Without translate, only the count and time follow the banner: 4 plus 2 words, the two stops
  // not counted though total_tokens holds 5 plus 3.
  EXPECT_EQ(log, "BANNER\nDone. No. of words translated in file = 6.\n\nTime taken = 00:01:15.50.\n");
  EXPECT_EQ(f.handler.analysed.size(), 2u);
  EXPECT_TRUE(f.handler.translated.empty());
  EXPECT_EQ(f.outcome.total_tokens, 8);
  // The prepared text breaks the line after each stop and keeps the blank that followed it.
  EXPECT_EQ(f.prepared, "Gallia est omnis divisa.\n Caesar venit.\n");
  // The run works in memory: it leaves no file behind.
  EXPECT_TRUE(std::filesystem::is_empty(f.dir.path()));
}

TEST(TranslationRun, TranslationSkipsLoneStopsAndWarnsOnSingleWords) {
  RunFixture f;
  TranslationOptions o;
  o.translate = true;
  o.joint = true;
  // The lone ". " is not handed on as a sentence; Veni, one word, gets a warning yet still reaches
  // translate, where its tokens show v as u.
  std::string log = f.run("Veni. . Vidi vici.\n", o);
  EXPECT_NE(log.find("Veni.\nCannot safely sentence-translate one word!\n"), std::string::npos);
  EXPECT_NE(log.find(" Vidi vici.\n"), std::string::npos);
  EXPECT_EQ(f.handler.translated, (std::vector<std::string>{"Ueni", "Uidi"}));
}

TEST(TranslationRun, EscapeEndsAfterTheCurrentSentence) {
  RunFixture f;
  // Escape on the first poll ends the run after the first sentence, with its one word counted.
  f.host.escape_after_polls = 1;
  std::string log = f.run("Una. Duo. Tres.\n");
  EXPECT_EQ(f.outcome.status, a::RunStatus::cancelled);
  EXPECT_EQ(f.handler.analysed.size(), 1u);
  EXPECT_NE(log.find("Escape Pressed. Ending translation.\nDone. No. of words translated in file = 1.\n"
                     "\nTime taken = "),
            std::string::npos);
}

TEST(TranslationRun, CancelAtTooManyWordsEndsTheRun) {
  RunFixture f;
  // Declining the too-many-words prompt ends the run as Escape does, leaving only Primum analysed.
  f.host.ok_answer = false;
  std::string many;
  for (int i = 0; i < 450; ++i) many += "a ";
  std::string log = f.run("Primum. " + many + ". Ultimum.\n");
  EXPECT_EQ(f.outcome.status, a::RunStatus::cancelled);
  EXPECT_EQ(f.handler.analysed.size(), 1u);
  EXPECT_NE(log.find("Too many words/punctuation. Truncated at 398.\nEscape Pressed."), std::string::npos);
}

TEST(TranslationRun, ARepeatRestoresTheTokensAndDoesNotCountTwice) {
  RunFixture f;
  TranslationOptions o;
  o.translate = true;
  o.auto_adjusting = true;
  f.handler.ask_rerun_once = true;
  // Four words in all: the repeated sentence is counted once.
  std::string log = f.run("Caesar venit. Roma manet.\n", o);
  EXPECT_EQ(f.handler.translated,
            (std::vector<std::string>{"Caesar", "Caesar (again)", "Roma"}));
  EXPECT_NE(log.find("in file = 4."), std::string::npos);
}

TEST(TranslationRun, LatinTextBufferStopsAtItsLimit) {
  RunFixture f;
  std::string text;
  while (text.size() < 300'000) text += "Caesar in Galliam venit et vicit.\n";
  a::TranslationRun* r = nullptr;
  f.run(text, {}, 0, &r);
  std::unique_ptr<a::TranslationRun> owner(r);
  // The stored text stops just short of kLatinTextBufferSize and flags the overflow, yet every
  // sentence is still analysed.
  EXPECT_TRUE(r->latin_text_overflow());
  EXPECT_LT(r->latin_text().size(), a::kLatinTextBufferSize);
  EXPECT_GT(r->latin_text().size(), a::kLatinTextBufferSize - 100);
  EXPECT_EQ(f.handler.analysed.size(), 300'000u / 34u + 1);
}

// Text that is not text is refused as bad input, and nothing is analysed;
// a word cut at its limit is reported in the outcome.
TEST(TranslationRun, BadInputAndCutWordsAreStatuses) {
  RunFixture f;
  // The explicit length keeps the embedded NUL.
  f.run(std::string("Veni\0vidi.\n", 11));
  EXPECT_EQ(f.outcome.status, a::RunStatus::bad_input);
  EXPECT_EQ(f.outcome.error.kind, kelvo::ErrorKind::corrupt);
  EXPECT_TRUE(f.handler.analysed.empty());

  f.run("Veni " + std::string(150, 'x') + " vici.\n");
  EXPECT_EQ(f.outcome.status, a::RunStatus::limit_reached);
  f.run("Veni vidi vici.\n");
  EXPECT_EQ(f.outcome.status, a::RunStatus::complete);
}

// A word past its limit costs the rest of its sentence, never the sentences
// after it; each cut is kept with the input line its sentence begins on. A
// word longer than the sentence buffer is one cut: its tail past the buffer,
// and the words after it, are not read as a sentence of their own.
TEST(TranslationRun, CutsNameTheirLineAndTheRunGoesOn) {
  RunFixture f;
  std::string text = "Veni.\n" + std::string(150, 'x') + " vidi.\n";
  text += std::string(3000, 'z') + ".\nVici.\nEt ";
  text += std::string(a::kSentenceBuffer + 20, 'y') + " post.\nVale.\n";
  f.run(text);
  EXPECT_EQ(f.outcome.status, a::RunStatus::limit_reached);
  EXPECT_EQ(f.handler.analysed, (std::vector<std::string>{"Veni.\n", "Vici.\n", "Et ", "Vale.\n"}));
  std::vector<std::uint32_t> lines;
  for (const auto& c : f.outcome.cuts) lines.push_back(c.line);
  EXPECT_EQ(lines, (std::vector<std::uint32_t>{2, 3, 5}));
  ASSERT_FALSE(f.outcome.cuts.empty());
  const std::string& m = f.outcome.cuts[0].message;
  // The message quotes the first kQuoteLimit letters of the cut word, then "...".
  EXPECT_NE(m.find("'" + std::string(kelvo::kQuoteLimit, 'x') + "...'"), std::string::npos) << m;
  EXPECT_NE(m.find("left out"), std::string::npos) << m;
}

TEST(TranslationRun, LongSentenceLinesAreCutAtABlank) {
  RunFixture f;
  std::string text;
  for (int i = 0; i < 400; ++i) text += "uerbum ";  // 2,800 bytes without a stop
  f.run(text);
  // With no stop, the 2,800 bytes split at a blank before kSentenceBuffer fills, so the second
  // part begins on a whole word.
  ASSERT_EQ(f.handler.analysed.size(), 2u);
  EXPECT_LT(f.handler.analysed[0].size(), a::kSentenceBuffer);
  EXPECT_EQ(f.handler.analysed[0].back(), ' ');
  EXPECT_EQ(f.handler.analysed[1].substr(0, 6), "uerbum");
}
