// Unicode text as the UTF-8 that every reader of text takes.
#pragma once
#include <string>
#include <string_view>

namespace kelvo {

// Appends the UTF-8 bytes of a code point.
void append_utf8(char32_t cp, std::string& out);

// Whether `bytes` begin with a UTF-16 byte-order mark, in either order.
inline bool has_utf16_mark(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// Text saved as UTF-16 behind its byte-order mark (FF FE or FE FF, what
// editors on Windows save as "Unicode") rewritten as UTF-8, without the mark,
// so that it reads as any UTF-8 file. False, the bytes left as they are, for
// any other text. A lone surrogate, or an odd last byte, becomes U+FFFD.
bool utf16_to_utf8(std::string& bytes);

}  // namespace kelvo
