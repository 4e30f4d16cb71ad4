/*
 * Turns bytes into the window's text and back again. decode_text and decode_file_text first pass a
 * copy of the bytes through settle_read_text. They then read the result as UTF-8 when
 * is_valid_utf8 accepts it, and otherwise one byte at a time as Windows-1252 through kHigh.
 * to_latin_8bit goes the other way for a word looked up in the dictionary. utf16_positions turns
 * the core's UTF-8 byte offsets into the positions a pane counts.
 */
#include "app/text_codec.h"

#include <array>

#include "base/unicode.h"
#include "text/input_text.h"

namespace kelvo::app {

namespace {

// Windows-1252 0x80-0x9F; 0 where the code page leaves a hole.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    auto c = static_cast<unsigned char>(bytes[i]);
    // `extra` is the number of continuation bytes the lead byte announces: 0xC3 gives 1, 0xE2
    // gives 2, 0xF0 gives 3. A stray continuation byte (0x80-0xBF) or a byte from 0xF8 up gives
    // -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so they are refused like any other
    // bad lead byte.
    if (extra < 0 || (extra == 1 && c < 0xC2)) return false;
    // A sequence cut off by the end of the text is refused before its continuation bytes are read.
    if (extra > 0 && i + static_cast<std::size_t>(extra) >= bytes.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
        return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

namespace {

// Text that settle_read_text has already seen.
QString decode_settled(std::string_view bytes) {
  if (is_valid_utf8(bytes))
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char ch : bytes) {
    auto c = static_cast<unsigned char>(ch);
    // Only 0x80-0x9F differ from Latin-1. A hole in kHigh gives 0, and the byte's own value is
    // then used.
    char16_t u = c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : c;
    out.append(QChar(u ? u : c));
  }
  return out;
}

}  // namespace

QString decode_text(std::string_view raw) {
  std::string settled(raw);
  text::settle_read_text(settled);
  return decode_settled(settled);
}

std::optional<QString> decode_file_text(std::string_view raw) {
  std::string settled(raw);
  text::settle_read_text(settled);
  if (settled.find('\0') != std::string::npos) return std::nullopt;
  return decode_settled(settled);
}

bool starts_binary(std::string_view first_bytes) {
  return !has_utf16_mark(first_bytes) &&
         first_bytes.find('\0') != std::string_view::npos;
}

QString not_text_message(const QString& path) {
  return QString::fromStdString(text::not_text_file_message(path.toStdString())).trimmed();
}

std::string to_utf8(const QString& text) { return text.toUtf8().toStdString(); }

std::string to_latin_8bit(const QString& word) {
  std::string out;
  // Decomposing first and then dropping the non-spacing marks strips the accents: "ā" becomes "a"
  // followed by a mark, and the mark is skipped.
  for (QChar ch : word.normalized(QString::NormalizationForm_D)) {
    if (ch.category() == QChar::Mark_NonSpacing) continue;
    char16_t u = ch.unicode();
    if (u < 0x100) {
      out += static_cast<char>(u);
      continue;
    }
    char mapped = 0;
    // A letter found in kHigh at index k becomes the byte 0x80 + k.
    for (std::size_t k = 0; k < kHigh.size(); ++k)
      if (kHigh[k] == u) mapped = static_cast<char>(0x80 + k);
    if (mapped) out += mapped;
  }
  return out;
}

// UTF-16 position of every byte offset of a UTF-8 text (offset size() too).
std::vector<int> utf16_positions(std::string_view text) {
  std::vector<int> pos(text.size() + 1);
  int units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    pos[i] = units;
    auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;  // inside a letter: same position as its lead byte
    // A lead byte of 0xF0 or more starts a four-byte letter, which a pane counts as a surrogate
    // pair.
    units += c >= 0xF0 ? 2 : 1;        // four-byte letters take two UTF-16 units
  }
  pos[text.size()] = units;
  return pos;
}

}  // namespace kelvo::app
