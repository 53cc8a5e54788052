/*
 * Reads and parses the whole file on every call. Each write loads the file again, changes one
 * value and stores it, so no state is kept between calls. loadFile detects the encoding, and
 * storeFile keeps UTF-16LE files in UTF-16LE.
 */
#include "core/IniFile.h"

#include "core/TextEncoding.h"

#include <charconv>
#include <limits>

namespace krn {

namespace {

struct LoadedFile {
    IniDocument document;
    bool unicode = false; // the file on disk is UTF-16LE
};

LoadedFile loadFile(const std::filesystem::path& path) {
    const auto bytes = readWholeFile(path);
    // A file that cannot be read acts as an empty document marked not Unicode, so the first write
    // creates it.
    if (!bytes)
        return {};
    const bool unicode =
        encoding::detectTextFileEncoding(*bytes) == encoding::TextFileEncoding::Utf16LeBom;
    return {IniDocument::parse(encoding::decodeTextFile(*bytes)), unicode};
}

bool storeFile(const std::filesystem::path& path, const IniDocument& document, bool unicode) {
    const std::string text = document.serialize();
    if (!unicode && encoding::fitsCp1251(text))
        return writeFileAtomically(path, encoding::toCp1251(text));
    // FF FE is the UTF-16LE byte order mark that loadFile detects.
    return writeFileAtomically(path, "\xFF\xFE" + encoding::toUtf16LeBytes(text));
}

std::optional<long> leadingNumber(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('\t'))
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    // std::from_chars accepts no '+' and reads no '-' into an unsigned value, so the sign is
    // removed here and applied after the range check.
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    unsigned long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end == text.data())
        return std::nullopt;
    const auto limit = static_cast<unsigned long>(std::numeric_limits<long>::max());
    // Reading stops at the first non-digit, so " -12x" gives -12. A value beyond long's range, or
    // no digit after the sign, gives nothing.
    if (magnitude > limit + (negative ? 1UL : 0UL))
        return std::nullopt;
    if (negative)
        return magnitude == limit + 1UL ? std::numeric_limits<long>::min()
                                        : -static_cast<long>(magnitude);
    return static_cast<long>(magnitude);
}

} // namespace

IniFile::IniFile(std::filesystem::path path)
    : m_path(std::move(path)) {}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    return load().value(section, key).value_or(std::string(defaultValue));
}

long IniFile::readInt(std::string_view section, std::string_view key, long defaultValue) const {
    const auto text = load().value(section, key);
    return text ? leadingNumber(*text).value_or(defaultValue) : defaultValue;
}

std::vector<IniDocument::Entry> IniFile::readSection(std::string_view section) const {
    return load().section(section);
}

std::optional<std::vector<std::uint8_t>>
IniFile::readStruct(std::string_view section, std::string_view key, std::size_t size) const {
    const auto text = load().value(section, key);
    return text ? IniDocument::decodeStruct(*text, size) : std::nullopt;
}

bool IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    // Names are checked before the file is read, so an unstorable name leaves the file untouched
    // and returns false.
    if (!IniDocument::isStorableSection(section) || !IniDocument::isStorableKey(key))
        return false;
    LoadedFile file = loadFile(m_path);
    file.document.setValue(section, key, value);
    return storeFile(m_path, file.document, file.unicode);
}

bool IniFile::writeInt(std::string_view section, std::string_view key, long value) {
    return writeString(section, key, std::to_string(value));
}

bool IniFile::writeStruct(std::string_view section, std::string_view key,
                          std::span<const std::uint8_t> bytes) {
    return writeString(section, key, IniDocument::encodeStruct(bytes));
}

IniDocument IniFile::load() const {
    return loadFile(m_path).document;
}

bool IniFile::store(const IniDocument& document) const {
    // The file is read again only to learn its current encoding.
    return storeFile(m_path, document, loadFile(m_path).unicode);
}

} // namespace krn
