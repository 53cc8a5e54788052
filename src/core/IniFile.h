#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace krn {

// The private-profile (INI) text format the console's settings and program files use, held in
// memory. Section and key names compare case-insensitively (ASCII and Cyrillic); order and
// unrelated lines (comments, lines without '=') are kept. Text is UTF-8 here; see IniFile for
// the bytes on disk.
//
// As the Windows profile functions do, reading trims blanks around keys and values and strips one
// pair of double quotes around a value. Writing quotes a value that would otherwise lose blanks or
// quotes, so every value reads back exactly as written; a line break inside a value becomes a
// blank because the format cannot hold it. Where several lines carry the same key, the first wins.
class IniDocument {
public:
    using Entry = std::pair<std::string, std::string>; // key, value

    static IniDocument parse(std::string_view utf8Text);
    // CR LF line ends; the text is UTF-8, the caller encodes it.
    std::string serialize() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Entries of a section in file order; empty when the section is missing.
    std::vector<Entry> section(std::string_view section) const;
    std::vector<std::string> sectionNames() const;
    bool hasSection(std::string_view section) const;

    // A key or section name that cannot be stored (see isStorableKey) is not written.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    void removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);
    // Replaces a whole section with the given entries, in order.
    void setSection(std::string_view section, const std::vector<Entry>& entries);

    // Whether a name reads back unchanged as a key: not empty, no blank at either end, no '=',
    // no line break, and not starting with '[' or ';' (the file would read it as a section or a
    // comment). Program files use mass names as keys, so the editor checks names with this.
    static bool isStorableKey(std::string_view key);
    // Whether a name reads back unchanged as a section name: no blank at either end, no ']',
    // no line break.
    static bool isStorableSection(std::string_view section);

    // Binary structures: upper-case hex of the bytes followed by the checksum byte (the sum of
    // the data bytes mod 256). A value of the wrong length or checksum reads as nothing.
    static std::string encodeStruct(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> decodeStruct(std::string_view text,
                                                                 std::size_t size);

private:
    struct Line {
        std::string text; // the line as it stands in the file, without its line end
        bool isEntry = false;
        Entry entry;           // key and value as read, when the line is an entry
        std::string foldedKey; // the key in the form names are compared in
    };
    struct Section {
        std::string name;
        std::string foldedName;
        std::string header; // the header line as found; empty for lines before the first header
        std::vector<Line> lines;
    };
    std::vector<Section> m_sections;
    static Line entryLine(std::string text, Entry entry);
    static Section headedSection(std::string name, std::string header);
    Section* find(std::string_view name);
    const Section* find(std::string_view name) const;
    Section& findOrAppend(std::string_view name);
};

// A settings file on disk, read and written key by key at the moment a value is needed, as the
// Windows profile functions do. A missing file or key gives the default; bad content never
// throws. Files are written in Windows-1251 with CR LF; reading also accepts UTF-8 (with or
// without BOM) and UTF-16LE with BOM. Writes replace the file atomically.
//
// Encoding on rewrite: a file read as UTF-16LE stays UTF-16LE with BOM (Windows keeps such a file
// in Unicode too). Any other file is written in Windows-1251, unless some text in it has no
// Windows-1251 form: then the whole file is written as UTF-16LE with BOM, which Windows and this
// class both read, rather than turning those characters into '?'.
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);
    const std::filesystem::path& path() const { return m_path; }

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Leading decimal number of the value (blanks, an optional sign, then digits), else the
    // default.
    long readInt(std::string_view section, std::string_view key, long defaultValue) const;
    std::vector<IniDocument::Entry> readSection(std::string_view section) const;
    std::optional<std::vector<std::uint8_t>>
    readStruct(std::string_view section, std::string_view key, std::size_t size) const;

    // Each write keeps the rest of the file and creates it when missing.
    // Returns false when the file could not be written.
    bool writeString(std::string_view section, std::string_view key, std::string_view value);
    bool writeInt(std::string_view section, std::string_view key, long value);
    bool writeStruct(std::string_view section, std::string_view key,
                     std::span<const std::uint8_t> bytes);

    // Whole-document access for files written in one go (program files).
    IniDocument load() const;
    bool store(const IniDocument& document) const;

private:
    std::filesystem::path m_path;
};

// Writes bytes to a temporary file beside the target, flushes it and renames it over the target,
// so an interrupted write never leaves a partial file. Returns false on any failure.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

} // namespace krn
