#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Conversions between the console's internal UTF-8 text and the encodings found in its files.
namespace krn::encoding {

// Windows-1251 bytes to UTF-8. Every byte has a meaning (0x98 maps to U+FFFD).
std::string fromCp1251(std::string_view bytes);
// UTF-8 to Windows-1251; characters without a Windows-1251 form become '?'.
std::string toCp1251(std::string_view utf8);
// True when every character of the UTF-8 text has a Windows-1251 form.
bool fitsCp1251(std::string_view utf8);

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);
// UTF-16LE bytes (no byte-order mark) for a UTF-8 text.
std::string toUtf16LeBytes(std::string_view utf8);
std::string fromUtf16LeBytes(std::string_view bytes);

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

// The character starting at `pos`, advancing `pos` past it. A malformed sequence gives nothing
// and advances by one byte, so callers can resynchronise.
std::optional<char32_t> decodeUtf8(std::string_view utf8, std::size_t& pos);
void appendUtf8(std::string& out, char32_t codePoint);

// How a text file is stored on disk, as decodeTextFile recognises it.
enum class TextFileEncoding : std::uint8_t { Cp1251, Utf8, Utf8Bom, Utf16LeBom };
TextFileEncoding detectTextFileEncoding(std::string_view bytes);

// Decodes a whole text file as the console finds it: UTF-16LE with BOM, UTF-8 with BOM,
// UTF-8 without BOM when it is well-formed, else Windows-1251.
// The result is always well-formed UTF-8 (malformed parts become U+FFFD).
std::string decodeTextFile(std::string_view bytes);

} // namespace krn::encoding
