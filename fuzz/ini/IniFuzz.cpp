// Feeds arbitrary file bytes through the settings-file reader and checks that what it produces
// is stable: decoding gives valid UTF-8, parse and serialize reach a fixed point, structures
// re-encode to their text, and a written value reads back.
#include "core/IniFile.h"
#include "core/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

using krn::IniDocument;
namespace encoding = krn::encoding;

void require(bool condition) {
    if (!condition)
        std::abort();
}

void checkEncodings(const std::string& text) {
    require(encoding::isValidUtf8(text));
    require(encoding::utf16ToUtf8(encoding::utf8ToUtf16(text)) == text);
    require(encoding::fromUtf16LeBytes(encoding::toUtf16LeBytes(text)) == text);
    if (encoding::fitsCp1251(text))
        require(encoding::fromCp1251(encoding::toCp1251(text)) == text);
}

void checkStructure(const std::string& value) {
    if (value.size() < 2 || value.size() % 2 != 0)
        return;
    const auto bytes = IniDocument::decodeStruct(value, value.size() / 2 - 1);
    if (!bytes)
        return;
    std::string upper = value;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 32) : c; });
    require(IniDocument::encodeStruct(*bytes) == upper);
}

// The first line of the text as a key, the rest as its value.
void checkWriteReadsBack(const IniDocument& document, const std::string& text) {
    const std::size_t split = text.find('\n');
    const std::string key = text.substr(0, split);
    std::string value = split == std::string::npos ? std::string() : text.substr(split + 1);
    IniDocument edited = document;
    edited.setValue("Fuzz", key, value);
    if (!IniDocument::isStorableKey(key))
        return;
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    require(IniDocument::parse(edited.serialize()).value("fuzz", key) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = encoding::decodeTextFile(bytes);
    checkEncodings(text);

    const IniDocument document = IniDocument::parse(text);
    const std::string serialized = document.serialize();
    require(IniDocument::parse(serialized).serialize() == serialized);
    for (const std::string& name : document.sectionNames()) {
        for (const auto& [key, value] : document.section(name))
            checkStructure(value);
    }
    checkWriteReadsBack(document, text);
    return 0;
}
