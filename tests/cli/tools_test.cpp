// kelvo spell, kelvo lookup and kelvo search, run as the user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_kelvo.h"
#include "common/requirements.h"
#include "common/test_files.h"
#include "kelvo/kelvo.h"
#include "shell/text_lines.h"

namespace fs = std::filesystem;
using kelvo::testing::Ran;
using kelvo::testing::read_file;
using kelvo::testing::run_kelvo;
using kelvo::testing::TempDir;
using kelvo::testing::write_file;

namespace {

// Added to every command so each run reads the built test data; the single quotes keep a folder
// path with spaces as one shell word.
const std::string kData = std::string(" --data '") + KELVO_TEST_DATA_DIR + "'";

// Splits on '\n' with std::getline, so a trailing newline yields no empty last element and empty
// text yields no lines at all.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// "file:line:col: rest" taken apart.
struct Located {
  std::string file;
  // Both start at zero; parse_located fills them from the two numbers between the last two colons
  // before the first ": ".
  std::size_t line = 0, column = 0;
  std::string rest;
};

Located parse_located(const std::string& line) {
  Located l;
  const std::size_t rest = line.find(": ");
  const std::size_t col = line.rfind(':', rest - 1);
  const std::size_t ln = line.rfind(':', col - 1);
  l.file = line.substr(0, ln);
  l.line = std::stoul(line.substr(ln + 1, col - ln - 1));
  l.column = std::stoul(line.substr(col + 1, rest - col - 1));
  l.rest = line.substr(rest + 2);
  return l;
}

// The text of `file` from `line`:`column` on.
std::string text_at(const std::string& text, const Located& at) {
  // The whole line numbered at.line; the column is then turned into a byte offset within it.
  std::string line(kelvo::shell::LineIndex(text).line(at.line));
  std::size_t byte = 0;
  // Each step passes one lead byte and then any UTF-8 continuation bytes (10xxxxxx). For
  // "R\xC4\x93x xqzt", column 5 passes R, the two bytes of the long e, x and the space, landing on
  // byte 5. A column past the line's end stops at its size, giving "".
  for (std::size_t col = 1; col < at.column && byte < line.size(); ++col) {
    ++byte;
    while (byte < line.size() && (static_cast<unsigned char>(line[byte]) & 0xC0) == 0x80) ++byte;
  }
  return line.substr(byte);
}

// With the error_code overload, a missing corpus folder leaves the list empty instead of throwing.
// The sort fixes the order, since directory iteration has none.
std::vector<std::string> corpus_texts() {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(fs::path(KELVO_SHARED_DIR) / "corpus", ec))
    if (e.path().extension() == ".txt") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(KelvoSpell, EachUnreadWordWhereEditorsFindIt) {
  TempDir home;
  write_file(home.file("a.txt"), "R\xC4\x93x xqzt amat.\nQuo vadis, pqrwv? (uiuus)\n");
  write_file(home.file("good.txt"), "Gallia est omnis divisa in partes tres.\n");
  Ran r = run_kelvo(home.path(), "spell" + kData + " '" + home.file("a.txt") + "' '" +
                                     home.file("good.txt") + "'");
  EXPECT_EQ(r.status, 1) << r.err;
  // Columns count characters: the long e is one.
  EXPECT_EQ(r.out, home.file("a.txt") + ":1:5: xqzt\n" + home.file("a.txt") + ":2:12: pqrwv\n");
  r = run_kelvo(home.path(), "spell" + kData + " '" + home.file("good.txt") + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // With no file named, the text comes in on standard input, and messages then name it "(standard
  // input)".
  r = run_kelvo(home.path(), "spell" + kData, home.file("a.txt"));
  EXPECT_TRUE(r.out.starts_with("(standard input):1:5: xqzt\n")) << r.out << r.err;
  r = run_kelvo(home.path(), "spell" + kData + " '" + home.file("absent.txt") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Cannot open file"), std::string::npos) << r.err;
  r = run_kelvo(home.path(), "spell --data '" + home.file("nodata") + "' '" + home.file("a.txt") + "'");
  // A data folder that cannot be loaded is status 2, apart from the 1 that reports unread words or
  // unopenable files.
  EXPECT_EQ(r.status, 2);
}

// With -j the files are shared among threads, and what each file gives is
// printed in the files' order, its messages with it, as one thread prints it.
TEST(KelvoSpell, FilesSharedAmongThreadsKeepTheirOrder) {
  TempDir home;
  // Two digits, so the names f00 to f11 sort in the same order as their numbers.
  auto name_of = [&](int i) {
    std::string name = "f00.txt";
    name[1] = static_cast<char>('0' + i / 10);
    name[2] = static_cast<char>('0' + i % 10);
    return home.file(name);
  };
  std::string files;
  for (int i = 0; i < 12; ++i) {
    const std::string name = name_of(i);
    // Files of different lengths, so that the threads finish out of turn.
    std::string line = "Rex regem vidit, xqztaa.\n";
    // Index 21 is the fifth letter of "xqztaa", so file 3 gets "xqztda" and each file's unread
    // word differs.
    line[21] = static_cast<char>('a' + i);  // an unread word of this file's own
    std::string text;
    // Repeat counts run 1, 41, 81, 121, then start over with i % 4.
    for (int k = 0; k < (i % 4) * 40 + 1; ++k) text += line;
    write_file(name, text);
    files += " '" + name + "'";
    // The absent file sits between f05 and f06, so its error must come out at the same point in
    // stderr with one thread or three.
    if (i == 5) files += " '" + home.file("absent.txt") + "'";
  }
  for (const std::string command : {"spell", "search --forms rex"}) {
    const Ran one = run_kelvo(home.path(), command + " -j 1" + kData + files);
    const Ran three = run_kelvo(home.path(), command + " -j 3" + kData + files);
    EXPECT_EQ(three.out, one.out) << command;
    EXPECT_EQ(three.err, one.err) << command;
    EXPECT_EQ(three.status, one.status) << command;
    EXPECT_NE(one.err.find("absent.txt"), std::string::npos) << command << one.err;
    // Each file's lines come in a block of their own, in the files' order.
    std::vector<std::string> order;
    for (const auto& line : lines_of(one.out)) {
      const std::string file = parse_located(line).file;
      // A new entry starts only when the file changes, so a file whose lines were split into two
      // blocks would push the count past 12.
      if (order.empty() || order.back() != file) order.push_back(file);
    }
    ASSERT_EQ(order.size(), 12u) << command;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], name_of(i));
  }
  // Zero threads is a usage error.
  EXPECT_EQ(run_kelvo(home.path(), "spell -j 0" + kData + files).status, 2);
}

// On every corpus text: each word listed stands where it is said to, and
// the analysis has no reading for it on its own either.
TEST(KelvoSpell, TheCorpusListsOnlyWordsTheAnalysisCannotRead) {
  const auto files = corpus_texts();
  KELVO_REQUIRE_SHARED(!files.empty(), "../shared/corpus");
  auto engine = kelvo::Engine::load({KELVO_TEST_DATA_DIR, "", false, true});
  ASSERT_TRUE(engine) << engine.error().message;
  kelvo::Translator tr(*engine, {});
  TempDir home;
  std::size_t listed = 0;
  for (const auto& file : files) {
    Ran r = run_kelvo(home.path(), "spell" + kData + " '" + file + "'");
    // A status of 2 would mean the command itself failed, so this file's check stops there.
    ASSERT_LE(r.status, 1) << file << r.err;
    const std::string text = read_file(file);
    for (const auto& line : lines_of(r.out)) {
      const Located at = parse_located(line);
      EXPECT_EQ(at.file, file);
      // The listed word must be exactly what the file holds at the reported line and column.
      EXPECT_TRUE(text_at(text, at).starts_with(at.rest)) << line;
      std::string lower = at.rest;
      // std::tolower folds ASCII letters only; bytes of other letters pass through unchanged.
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(tr.lookup(lower).empty()) << line;
      ++listed;
    }
    // The status is 1 exactly when at least one word was listed.
    EXPECT_EQ(r.status, r.out.empty() ? 0 : 1) << file;
  }
  EXPECT_GT(listed, 0u);
}

TEST(KelvoSearch, EveryFormOfTheLemmaOnTheCorpus) {
  const auto files = corpus_texts();
  KELVO_REQUIRE_SHARED(!files.empty(), "../shared/corpus");
  TempDir home;
  std::string args = "search --forms rex" + kData;
  for (const auto& f : files) args += " '" + f + "'";
  Ran r = run_kelvo(home.path(), args);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::set<std::string> forms = {"rex", "regis", "regi", "regem", "rege",
                                       "reges", "regum", "regibus"};
  std::set<std::string> seen;
  for (const auto& line : lines_of(r.out)) {
    const Located at = parse_located(line);
    // The column is a form's; the line is the file's own.
    std::string word;
    // The word is read from the reported column up to the first byte that is not an ASCII letter,
    // so trailing punctuation is dropped before the form is checked.
    for (char c : text_at(read_file(at.file), at)) {
      if (!std::isalpha(static_cast<unsigned char>(c))) break;
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(forms.count(word)) << line.substr(0, 200);
    seen.insert(word);
    // The message part of a search line is the whole source line, not the text from the column on.
    EXPECT_EQ(std::string(kelvo::shell::LineIndex(read_file(at.file)).line(at.line)), at.rest);
  }
  // Only these five of the eight forms must occur in the corpus.
  for (const char* form : {"rex", "regis", "regem", "reges", "rege"})
    EXPECT_TRUE(seen.count(form)) << form;
}

TEST(KelvoSearch, LinesOnceAndTheExitStatusOfGrep) {
  TempDir home;
  write_file(home.file("t.txt"), "Rex venit.\nReginam et regem vidi, rex.\nNihil.\n");
  Ran r = run_kelvo(home.path(), "search --forms regis" + kData + " '" + home.file("t.txt") + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, home.file("t.txt") + ":1:1: Rex venit.\n" + home.file("t.txt") +
                       ":2:12: Reginam et regem vidi, rex.\n");
  r = run_kelvo(home.path(), "search --forms amo" + kData + " '" + home.file("t.txt") + "'");
  // A lemma with no match is status 1 with empty output, as with grep.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  r = run_kelvo(home.path(), "search --forms xqztw" + kData + " '" + home.file("t.txt") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no reading"), std::string::npos) << r.err;
  // Leaving out --forms is a usage error, status 2.
  r = run_kelvo(home.path(), "search" + kData + " '" + home.file("t.txt") + "'");
  EXPECT_EQ(r.status, 2);
}

TEST(KelvoLookup, StemsAndEnglishWords) {
  TempDir home;
  Ran r = run_kelvo(home.path(), "lookup rex" + kData);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("rex                  NOUN  3 1 MASC      A:0 rex regis: king\n"),
            std::string::npos)
      << r.out;
  r = run_kelvo(home.path(), "lookup am" + kData);
  // Fifty stems and then one closing line saying the list was cut.
  EXPECT_EQ(lines_of(r.out).size(), 51u);
  EXPECT_TRUE(r.out.ends_with("Too many stems found (>50): give more of the stem.\n"));
  r = run_kelvo(home.path(), "lookup xqzt" + kData);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("No matching stems found."), std::string::npos);
  r = run_kelvo(home.path(), "lookup --english king" + kData);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("rex regis                        NOUN  king\n")) << r.out;
  r = run_kelvo(home.path(), "lookup --english xqztw" + kData);
  EXPECT_EQ(r.status, 1);
  r = run_kelvo(home.path(), "lookup" + kData);
  EXPECT_EQ(r.status, 2);
  // Data without the English index: the lookup says what to do.
  const std::string data = home.file("data");
  // Without copy options, copying a folder takes only the files at its top level; english.dat is
  // then removed so that only the English index is missing.
  fs::copy(KELVO_TEST_DATA_DIR, data);
  fs::remove(fs::path(data) / "english.dat");
  r = run_kelvo(home.path(), "lookup --english king --data '" + data + "'");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("kelvo-mkdata"), std::string::npos) << r.err;
}

}  // namespace
