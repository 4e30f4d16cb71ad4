/*
 * Encodes code points as UTF-8 and rewrites UTF-16 text that has a byte-order mark as UTF-8, in
 * place. utf16_to_utf8 reads two-byte units in the order the mark gives, joins surrogate pairs
 * into code points and hands each code point to append_utf8.
 */
#include "base/unicode.h"

#include <cstddef>

namespace kelvo {

// Picks the shortest form by range: one byte below 0x80, two below 0x800, three below 0x10000,
// else four. For example, U+00E6 gives 0xC3 0xA6.
void append_utf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool utf16_to_utf8(std::string& bytes) {
  if (!has_utf16_mark(bytes)) return false;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // FF FE means low byte first; has_utf16_mark has already ensured that the first two bytes are
  // one of the two marks.
  const bool little = byte(0) == 0xFF;
  const auto unit = [&](std::size_t i) -> char32_t {
    return little ? byte(i) | (byte(i + 1) << 8) : (byte(i) << 8) | byte(i + 1);
  };
  std::string out;
  out.reserve(bytes.size());
  constexpr char32_t kReplacement = 0xFFFD;
  // Starting past the two-byte mark keeps the mark out of the result.
  std::size_t i = 2;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t u = unit(i);
    // A high surrogate joins the next unit only when a whole unit follows it. For example, D83D
    // then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        append_utf8(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00), out);
        i += 2;
        continue;
      }
    }
    append_utf8(u >= 0xD800 && u <= 0xDFFF ? kReplacement : u, out);
  }
  // An odd byte count leaves one last byte that the loop condition skips.
  if (i < bytes.size()) append_utf8(kReplacement, out);
  bytes = std::move(out);
  return true;
}

}  // namespace kelvo
