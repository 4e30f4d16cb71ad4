/*
 * Tests loading a user folder into UserData and the LineReader that reads such files. They check
 * the counts and rejected-line report, and how LineReader splits a file into pieces no longer than
 * its limit, numbering each by its line, across line ends, a byte-order mark, 8 KB block ends and
 * UTF-16.
 */
#include "userdata/user_data.h"

#include <gtest/gtest.h>

#include "userdata/line_reader.h"
#include "userdata/temp_folder.h"

namespace u = kelvo::userdata;
using kelvo::testing::TempFolder;

TEST(UserData, SummaryNamesTheFolderAndCounts) {
  TempFolder dir;
  // The second line has fewer than three fields and is rejected; no abbreviation file is written,
  // so that count reads not loaded.
  dir.write("Userfile.txt", "amic amic / N 2 1 M P / friend\nbad line\n");
  dir.write("userphrases.txt", "ad hoc/for this\n");
  kelvo::RecordingHost host;
  kelvo::WarningGate gate(host);
  kelvo::ParseLog log;
  kelvo::TranslationOptions options;
  u::UserData data;
  u::load_user_data(data, dir.path(), options, log, gate);
  EXPECT_EQ(data.summary(), "user folder: " + dir.path() +
                                "\nuser words: 1 lines, 2 stems\nstandard phrases: 1\n"
                                "abbreviations: not loaded\nrejected user lines: 1\n");
  EXPECT_EQ(data.rejected_report(),
            dir.file("Userfile.txt") + ":2: rejected 'bad line' (fewer than three fields)\n");
}

TEST(LineReader, PiecesLineEndsAndNumbers) {
  TempFolder dir;
  dir.write("f", "abc\r\n" + std::string(12, 'x') + "\n\nlast");
  // With a limit of 5, "\r\n" is dropped, the 12 x's come as 5, 5 and 2 under one line number, and
  // the unterminated last line is still read.
  u::LineReader reader(std::fopen(dir.file("f").c_str(), "rb"), 5);
  std::vector<std::pair<std::string, int>> got;
  std::string piece;
  while (reader.next(piece) == u::LineReader::Next::piece)
    got.emplace_back(piece, reader.line_number());
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                     {"abc", 1}, {"xxxxx", 2}, {"xxxxx", 2}, {"xx", 2}, {"", 3}, {"last", 4}}));
  dir.write("bom", "\xEF\xBB\xBF-- comment\n");
  u::LineReader with_bom(std::fopen(dir.file("bom").c_str(), "rb"), 50);
  ASSERT_EQ(with_bom.next(piece), u::LineReader::Next::piece);
  EXPECT_EQ(piece, "-- comment");
  // The file is read in blocks of 8 KB: a line, and its "\r\n", across the first block's end.
  dir.write("long", std::string(8191, 'a') + "\r\nb\n");
  u::LineReader across(std::fopen(dir.file("long").c_str(), "rb"), 10'000);
  got.clear();
  while (across.next(piece) == u::LineReader::Next::piece)
    got.emplace_back(piece, across.line_number());
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{std::string(8191, 'a'), 1}, {"b", 2}}));
  // Saved as UTF-16: read as its UTF-8 copy, its first line past the first block.
  std::string wide = "\xFF\xFE";
  for (char c : std::string(9000, 'a') + "\xC4\xAB\r\nb\n") {
    if (static_cast<unsigned char>(c) == 0xC4) continue;
    // Each byte becomes a little-endian UTF-16 unit; the last letter's two UTF-8 bytes become its
    // one unit, 2B 01.
    wide += static_cast<unsigned char>(c) == 0xAB ? "\x2B\x01" : std::string{c, '\0'};
  }
  dir.write("utf16", wide);
  u::LineReader utf16(std::fopen(dir.file("utf16").c_str(), "rb"), 10'000);
  got.clear();
  while (utf16.next(piece) == u::LineReader::Next::piece)
    got.emplace_back(piece, utf16.line_number());
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                     {std::string(9000, 'a') + "\xC4\xAB", 1}, {"b", 2}}));
  // A null file gives an error, not an end.
  u::LineReader closed(nullptr, 5);
  EXPECT_EQ(closed.next(piece), u::LineReader::Next::error);
}
