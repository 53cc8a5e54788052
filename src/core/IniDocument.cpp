/*
 * Holds INI text as sections of lines that keep their original text, so serialize reproduces
 * untouched lines exactly and rewrites only edited ones. parse opens a section at each line
 * starting with '[' and marks lines with a key before '=' as entries, storing keys and section
 * names also in folded case. Every lookup and edit goes through find, which compares folded names
 * and returns the first headed section that matches. encodeStruct and decodeStruct turn byte
 * blocks into hex text with a trailing checksum byte and back.
 */
#include "core/IniFile.h"
#include "core/TextCase.h"

#include <algorithm>

namespace krn {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isQuoted(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

std::string_view unquote(std::string_view text) {
    return isQuoted(text) ? text.substr(1, text.size() - 2) : text;
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Splits at CR LF, a lone CR or a lone LF. A final break adds no empty line, so "a\r\n\r\nb\n"
// gives "a", "" and "b", and empty text gives no lines.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

std::string sectionNameOf(std::string_view headerLine) {
    // Drops the '[' and cuts at the first ']', or keeps the rest when there is none; "[ Net ] x"
    // gives "Net".
    std::string_view inside = trim(headerLine).substr(1);
    inside = inside.substr(0, inside.find(']'));
    return std::string(trim(inside));
}

// A value as it must be written so that reading (trim, unquote) gives it back unchanged.
std::string storedValue(std::string_view value) {
    // " a" is written with quotes around it, and a value already in quotes gets a second pair, so
    // unquote strips only the added pair; an empty value is written bare.
    const bool needsQuotes =
        !value.empty() && (isBlank(value.front()) || isBlank(value.back()) || isQuoted(value));
    return needsQuotes ? '"' + std::string(value) + '"' : std::string(value);
}

std::string withoutLineBreaks(std::string_view value) {
    std::string out(value);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}

bool isBlankLine(std::string_view line) {
    return trim(line).empty();
}

} // namespace

IniDocument::Line IniDocument::entryLine(std::string text, Entry entry) {
    std::string folded = foldCase(entry.first);
    return Line{std::move(text), true, std::move(entry), std::move(folded)};
}

IniDocument::Section IniDocument::headedSection(std::string name, std::string header) {
    std::string folded = foldCase(name);
    return Section{std::move(name), std::move(folded), std::move(header), {}};
}

IniDocument IniDocument::parse(std::string_view utf8Text) {
    IniDocument document;
    auto& sections = document.m_sections;
    for (const std::string_view text : splitLines(utf8Text)) {
        const std::string_view trimmed = trim(text);
        // A line is a header once its first non-blank character is '[', even without a closing
        // ']'.
        if (trimmed.starts_with('[')) {
            sections.push_back(headedSection(sectionNameOf(text), std::string(text)));
            continue;
        }
        if (sections.empty())
            sections.emplace_back(); // lines before the first section are kept as they are
        const std::size_t equals = text.find('=');
        const std::string_view key = trim(text.substr(0, equals));
        // Lines without '=', with nothing before it, or starting with ';' are kept only as text
        // and never match a key.
        if (equals == std::string_view::npos || key.empty() || trimmed.starts_with(';')) {
            sections.back().lines.push_back(Line{std::string(text), false, {}, {}});
            continue;
        }
        // The value is trimmed before one pair of quotes is removed, so blanks inside the quotes
        // survive.
        Entry entry{std::string(key), std::string(unquote(trim(text.substr(equals + 1))))};
        sections.back().lines.push_back(entryLine(std::string(text), std::move(entry)));
    }
    return document;
}

std::string IniDocument::serialize() const {
    std::string out;
    for (const Section& section : m_sections) {
        // The headerless section holding lines before the first header writes no header line.
        if (!section.header.empty())
            out.append(section.header).append(kLineEnd);
        for (const Line& line : section.lines)
            out.append(line.text).append(kLineEnd);
    }
    return out;
}

IniDocument::Section* IniDocument::find(std::string_view name) {
    const auto& constThis = *this;
    // The non-const overload reuses the const search, and the cast only restores the access *this
    // already has.
    return const_cast<Section*>(constThis.find(name));
}

const IniDocument::Section* IniDocument::find(std::string_view name) const {
    const std::string folded = foldCase(trim(name));
    for (const Section& section : m_sections) {
        // Only headed sections match. Among sections with the same name the first wins.
        if (!section.header.empty() && section.foldedName == folded)
            return &section;
    }
    return nullptr;
}

IniDocument::Section& IniDocument::findOrAppend(std::string_view name) {
    if (Section* existing = find(name))
        return *existing;
    // A new section goes at the end, with the name spelled as the caller gave it.
    m_sections.push_back(headedSection(std::string(name), '[' + std::string(name) + ']'));
    return m_sections.back();
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    const Section* found = find(section);
    if (found == nullptr)
        return std::nullopt;
    const std::string folded = foldCase(trim(key));
    for (const Line& line : found->lines) {
        // The first entry with the key wins; later duplicates are ignored.
        if (line.isEntry && line.foldedKey == folded)
            return line.entry.second;
    }
    return std::nullopt;
}

std::vector<IniDocument::Entry> IniDocument::section(std::string_view section) const {
    std::vector<Entry> entries;
    if (const Section* found = find(section)) {
        for (const Line& line : found->lines) {
            if (line.isEntry)
                entries.push_back(line.entry);
        }
    }
    return entries;
}

std::vector<std::string> IniDocument::sectionNames() const {
    std::vector<std::string> names;
    for (const Section& section : m_sections) {
        // A name repeated by later sections is listed once, at its first section, because find
        // returns only that one.
        if (!section.header.empty() && find(section.name) == &section)
            names.push_back(section.name);
    }
    return names;
}

bool IniDocument::hasSection(std::string_view section) const {
    return find(section) != nullptr;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    if (!isStorableSection(section) || !isStorableKey(key))
        return;
    const std::string stored = withoutLineBreaks(value);
    Section& target = findOrAppend(section);
    const std::string folded = foldCase(key);
    for (Line& line : target.lines) {
        // Only the first matching line changes; other lines with the same key stay as they were.
        if (line.isEntry && line.foldedKey == folded) {
            line.entry.second = stored;
            line.text = line.entry.first + '=' + storedValue(stored); // the key keeps its spelling
            return;
        }
    }
    // New keys go after the last non-blank line, so a blank line before the next section stays.
    auto insertAt = target.lines.end();
    // Example: with lines "a=1", "" and "", the new key goes right after "a=1" and both blank
    // lines stay at the end.
    while (insertAt != target.lines.begin() && isBlankLine(std::prev(insertAt)->text))
        --insertAt;
    target.lines.insert(insertAt, entryLine(std::string(key) + '=' + storedValue(stored),
                                            Entry{std::string(key), stored}));
}

void IniDocument::removeKey(std::string_view section, std::string_view key) {
    Section* found = find(section);
    if (found == nullptr)
        return;
    const std::string folded = foldCase(trim(key));
    // Every line with the key is removed, duplicates included, so no later duplicate shows through
    // afterwards.
    std::erase_if(found->lines,
                  [&folded](const Line& line) { return line.isEntry && line.foldedKey == folded; });
}

void IniDocument::removeSection(std::string_view section) {
    const std::string folded = foldCase(trim(section));
    // Every headed section with this name goes, with its header and all its lines.
    std::erase_if(m_sections, [&folded](const Section& candidate) {
        return !candidate.header.empty() && candidate.foldedName == folded;
    });
}

void IniDocument::setSection(std::string_view section, const std::vector<Entry>& entries) {
    if (!isStorableSection(section))
        return;
    Section& target = findOrAppend(section);
    std::vector<Line> lines;
    for (const auto& [key, value] : entries) {
        if (!isStorableKey(key))
            continue;
        const std::string stored = withoutLineBreaks(value);
        lines.push_back(entryLine(key + '=' + storedValue(stored), Entry{key, stored}));
    }
    // Blank lines that separate this section from the next one stay.
    auto trailing = target.lines.end();
    while (trailing != target.lines.begin() && isBlankLine(std::prev(trailing)->text))
        --trailing;
    // Everything before the trailing blank lines, comments included, is replaced. Only those blank
    // lines are carried over after the new entries.
    lines.insert(lines.end(), trailing, target.lines.end());
    target.lines = std::move(lines);
}

bool IniDocument::isStorableKey(std::string_view key) {
    return !key.empty() && trim(key).size() == key.size() &&
           key.find('=') == std::string_view::npos && !hasLineBreak(key) && !key.starts_with('[') &&
           !key.starts_with(';');
}

bool IniDocument::isStorableSection(std::string_view section) {
    return trim(section).size() == section.size() && section.find(']') == std::string_view::npos &&
           !hasLineBreak(section);
}

std::string IniDocument::encodeStruct(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2 + 2);
    unsigned sum = 0;
    const auto appendByte = [&out, kDigits](unsigned byte) {
        out.push_back(kDigits[(byte >> 4) & 0x0F]);
        out.push_back(kDigits[byte & 0x0F]);
    };
    for (const std::uint8_t byte : bytes) {
        appendByte(byte);
        sum += byte;
    }
    // The checksum is the low byte of the sum: bytes 01 and FF sum to 0x100, giving "01FF00". An
    // empty span gives "00".
    appendByte(sum & 0xFF);
    return out;
}

std::optional<std::vector<std::uint8_t>> IniDocument::decodeStruct(std::string_view text,
                                                                   std::size_t size) {
    // The first test keeps 2 * (size + 1) from wrapping for huge sizes. The text must hold exactly
    // size bytes plus the checksum, so size 2 needs 6 characters.
    if (size >= text.size() || text.size() != 2 * (size + 1))
        return std::nullopt;
    // Lower-case hex digits are accepted too, although encodeStruct writes upper case.
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size + 1);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = nibble(text[i]);
        const int low = nibble(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    const std::uint8_t checksum = bytes.back();
    bytes.pop_back();
    unsigned sum = 0;
    for (const std::uint8_t byte : bytes)
        sum += byte;
    // Example: "01FF00" decodes to 01 and FF with checksum 00. Since (0x01 + 0xFF) & 0xFF is 0,
    // the two bytes are returned.
    if ((sum & 0xFF) != checksum)
        return std::nullopt;
    return bytes;
}

} // namespace krn
