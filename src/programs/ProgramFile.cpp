/*
 * Converts between the bytes of a private-profile program or telemetry file and
 * ProgramFileContent, and between that content and a ProgramLibrary. Reading decodes the text,
 * splits each [Mass] value into layer names and looks up each layer's parameter block in
 * [Parameter] by a running row number counted across all masses. [Delta] and [Telemetry] hold
 * little-endian 16-bit words. Writing builds the same sections with the same running numbering,
 * then picks Windows-1251 or UTF-16LE for the bytes. appendToLibrary and contentOf move masses and
 * layers into and out of a library in table row order.
 */
#include "programs/ProgramFile.h"

#include "core/IniFile.h"
#include "core/TextEncoding.h"
#include "programs/ProgramLibrary.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace krn {

namespace {

constexpr std::string_view kMassSection = "Mass";
constexpr std::string_view kParameterSection = "Parameter";
constexpr std::string_view kDeltaSection = "Delta";
constexpr std::string_view kTelemetrySection = "Telemetry";
// Key of the one [Delta] entry and of the sample words in [Telemetry]; [Telemetry] also holds the
// sample count under kLengthKey.
constexpr std::string_view kFirstKey = "0";
constexpr std::string_view kLengthKey = "Length";
// Layer names of a mass are joined with U+0001 in its value.
constexpr char kLayerSeparator = '\x01';

using Entries = std::vector<IniDocument::Entry>;

// The value's layer names; a separator at the very end starts no further name.
std::vector<std::string_view> splitLayerNames(std::string_view value) {
    std::vector<std::string_view> names;
    if (value.empty())
        return names;
    // Dropping one trailing separator makes "A\x01B\x01" split like "A\x01B" into A and B. Only
    // one is dropped, so "A\x01\x01" still yields A and an empty name.
    if (value.back() == kLayerSeparator)
        value.remove_suffix(1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = value.find(kLayerSeparator, start);
        // When no separator is left, find gives npos and substr takes the rest of the value as the
        // last name. A value that was only one separator yields a single empty name.
        names.push_back(value.substr(start, end - start));
        if (end == std::string_view::npos)
            return names;
        start = end + 1;
    }
}

// The first value of each key, as the profile functions find it.
std::unordered_map<std::string_view, std::string_view> firstValues(const Entries& entries) {
    std::unordered_map<std::string_view, std::string_view> values;
    values.reserve(entries.size());
    // emplace leaves an existing key untouched, so the first entry of a duplicated key wins. The
    // views point into entries, which must outlive the returned map.
    for (const auto& [key, value] : entries)
        values.emplace(key, value);
    return values;
}

ProgParam readParams(const std::unordered_map<std::string_view, std::string_view>& parameters,
                     int fileRow) {
    // Parameter keys are the decimal file row, "0" for the first layer in the file.
    const auto found = parameters.find(std::to_string(fileRow));
    // A missing key and an undecodable value both give a default-constructed ProgParam rather than
    // an error.
    if (found == parameters.end())
        return {};
    const auto bytes = IniDocument::decodeStruct(found->second, ProgParam::kBlockSize);
    if (!bytes)
        return {};
    return ProgParam::fromBlock(
        std::span<const std::uint8_t, ProgParam::kBlockSize>(bytes->data(), ProgParam::kBlockSize));
}

void readMasses(const IniDocument& document, ProgramFileContent& content) {
    // Kept in a named local because the map built from it holds views into its strings.
    const Entries parameterEntries = document.section(kParameterSection);
    const auto parameters = firstValues(parameterEntries);
    // fileRow counts every layer of every mass in file order, kept or not, so it stays in step
    // with the Parameter numbering that libraryEntries writes.
    int fileRow = 0;
    for (const auto& [name, value] : document.section(kMassSection)) {
        ProgramFileContent::Mass mass{name, {}};
        for (const std::string_view layerName : splitLayerNames(value)) {
            // Layers past the library's limit are counted but not stored. For example, a first
            // mass with 13 layers keeps rows 0–10 and skips 11 and 12 (skippedLayers += 2), and
            // the next mass's first layer reads key "13".
            if (mass.layers.size() < ProgramLibrary::kMaxLayersPerMass)
                mass.layers.push_back({std::string(layerName), readParams(parameters, fileRow)});
            else
                ++content.skippedLayers;
            ++fileRow;
        }
        // A mass with an empty value is kept with no layers and does not advance fileRow.
        content.masses.push_back(std::move(mass));
    }
}

std::uint16_t le16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // Little-endian: bytes 0x2C then 0x01 give 300. Reads positions at and at + 1, which the
    // caller must hold.
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

ProgramFileContent::ZoneDelta readDelta(const IniDocument& document) {
    ProgramFileContent::ZoneDelta delta{};
    const auto text = document.value(kDeltaSection, kFirstKey);
    // Nine words, 18 bytes. When the key is missing or does not decode, delta stays all zeros.
    const auto bytes = text ? IniDocument::decodeStruct(*text, 2 * delta.size()) : std::nullopt;
    if (bytes) {
        for (std::size_t i = 0; i < delta.size(); ++i)
            delta[i] = static_cast<std::int16_t>(le16(*bytes, 2 * i));
    }
    return delta;
}

std::vector<std::uint16_t> readSamples(const IniDocument& document) {
    const auto lengthText = document.value(kTelemetrySection, kLengthKey);
    // The count is one 16-bit word, so a file can give at most 65535 samples.
    const auto length = lengthText ? IniDocument::decodeStruct(*lengthText, 2) : std::nullopt;
    const std::size_t count = length ? le16(*length, 0) : 0;
    const auto samplesText = document.value(kTelemetrySection, kFirstKey);
    // A zero or unreadable count, or a missing sample key, gives no samples. parseProgramFile
    // still marks telemetry present whenever the section exists.
    if (count == 0 || !samplesText)
        return {};
    const auto bytes = IniDocument::decodeStruct(*samplesText, 2 * count);
    if (!bytes)
        return {};
    std::vector<std::uint16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = le16(*bytes, 2 * i);
    return samples;
}

template <typename Values> std::string encodeWords(const Values& words, std::size_t count) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        // Narrowing to 16 bits keeps the low word: an int16 of -1 is written as 0xFF 0xFF. The
        // sample count fits because the caller clips it to 65535.
        const auto word = static_cast<std::uint16_t>(words[i]);
        bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return IniDocument::encodeStruct(bytes);
}

// An empty name could not be told from no layer at the end of a value, so none is written.
bool isStorableInValue(std::string_view layerName) {
    // CR or LF would end the profile line, and U+0001 would split the name into two layers on
    // reading.
    return !layerName.empty() && layerName.find_first_of("\r\n\x01") == std::string_view::npos;
}

// The "Mass" and "Parameter" entries; nothing when a name cannot be stored.
std::optional<std::pair<Entries, Entries>> libraryEntries(const ProgramFileContent& content) {
    Entries masses;
    Entries parameters;
    for (const ProgramFileContent::Mass& mass : content.masses) {
        if (!IniDocument::isStorableKey(mass.name))
            return std::nullopt;
        std::string value;
        for (std::size_t i = 0; i < mass.layers.size(); ++i) {
            const ProgramFileContent::Layer& layer = mass.layers[i];
            if (!isStorableInValue(layer.name))
                return std::nullopt;
            // Separators go only between names. A mass without layers gets an empty value, which
            // splitLayerNames reads back as no layers.
            if (i != 0)
                value += kLayerSeparator;
            value += layer.name;
            const ProgParam::Block block = layer.params.toBlock();
            // The key is the number of blocks written so far across all masses, the same running
            // row that readMasses uses: masses with 2 and 3 layers get keys 0–1 and 2–4.
            parameters.emplace_back(std::to_string(parameters.size()),
                                    IniDocument::encodeStruct(block));
        }
        masses.emplace_back(mass.name, std::move(value));
    }
    return std::pair{std::move(masses), std::move(parameters)};
}

void writeTelemetrySections(IniDocument& document, const ProgramFileContent& content) {
    // Only present sections are written; with neither delta nor telemetry, the result is an
    // ordinary program file.
    if (content.delta) {
        const Entries delta{
            {std::string(kFirstKey), encodeWords(*content.delta, content.delta->size())}};
        document.setSection(kDeltaSection, delta);
    }
    if (!content.telemetry)
        return;
    // Length is a 16-bit word, so more than 65535 samples are clipped to the first 65535.
    const std::size_t count =
        std::min<std::size_t>(content.telemetry->size(), std::numeric_limits<std::uint16_t>::max());
    const std::array<std::size_t, 1> length{count};
    Entries entries{{std::string(kLengthKey), encodeWords(length, 1)}};
    // A zero count writes only Length, which readSamples reads back as no samples.
    if (count != 0)
        entries.emplace_back(std::string(kFirstKey), encodeWords(*content.telemetry, count));
    document.setSection(kTelemetrySection, entries);
}

} // namespace

ProgramFileContent parseProgramFile(std::string_view bytes) {
    const IniDocument document = IniDocument::parse(encoding::decodeTextFile(bytes));
    ProgramFileContent content;
    content.hasMassSection = document.hasSection(kMassSection);
    readMasses(document, content);
    // Delta and telemetry are set whenever their section exists, even when it is damaged. Their
    // content then falls back to zeros or to no samples.
    if (document.hasSection(kDeltaSection))
        content.delta = readDelta(document);
    if (document.hasSection(kTelemetrySection))
        content.telemetry = readSamples(document);
    return content;
}

ProgramFileRead readProgramFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overloads report failure instead of throwing. A status that fails for any
    // reason other than not-found has no regular-file type, so it ends up as Unreadable.
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return {FileReadStatus::Missing, {}};
    if (!std::filesystem::is_regular_file(status))
        return {FileReadStatus::Unreadable, {}};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return {FileReadStatus::Unreadable, {}};
    // The size is checked before readWholeFile, so an oversized file is rejected without reading
    // its bytes.
    if (size > kMaxProgramFileBytes)
        return {FileReadStatus::TooLarge, {}};
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return {FileReadStatus::Unreadable, {}};
    return {FileReadStatus::Ok, parseProgramFile(*bytes)};
}

std::optional<std::string> serializeProgramFile(const ProgramFileContent& content) {
    auto entries = libraryEntries(content);
    if (!entries)
        return std::nullopt;
    // Sections without entries are left out, as the profile functions never write them.
    IniDocument document;
    // Content with no masses writes neither [Mass] nor [Parameter], so a reader finds no Mass
    // section.
    if (!entries->first.empty())
        document.setSection(kMassSection, entries->first);
    if (!entries->second.empty())
        document.setSection(kParameterSection, entries->second);
    writeTelemetrySections(document, content);
    const std::string text = document.serialize();
    if (encoding::fitsCp1251(text)) {
        // Windows-1251 bytes that also form UTF-8 would be read back as UTF-8: such rare text
        // goes to a Unicode file instead.
        std::string ansi = encoding::toCp1251(text);
        // ansi == text covers text whose bytes do not change, such as plain ASCII, which reads
        // back the same under either encoding.
        if (ansi == text || !encoding::isValidUtf8(ansi))
            return ansi;
    }
    // FF FE is the UTF-16LE byte order mark.
    return "\xFF\xFE" + encoding::toUtf16LeBytes(text);
}

FileWriteStatus writeProgramFile(const std::filesystem::path& path,
                                 const ProgramFileContent& content) {
    const auto bytes = serializeProgramFile(content);
    if (!bytes)
        return FileWriteStatus::UnstorableName;
    return writeFileAtomically(path, *bytes) ? FileWriteStatus::Ok : FileWriteStatus::WriteFailed;
}

void appendToLibrary(ProgramLibrary& library, const ProgramFileContent& content) {
    // Masses are appended after the library's own, so the new rows start at the current row count
    // and only they are renumbered.
    const int firstRow = library.rowCount();
    for (const ProgramFileContent::Mass& mass : content.masses) {
        const int index = library.addMass(mass.name);
        for (const ProgramFileContent::Layer& layer : mass.layers)
            library.insertLayer(index, layer.name, layer.params);
    }
    library.numberRowsFrom(firstRow);
}

ProgramFileContent contentOf(const ProgramLibrary& library) {
    ProgramFileContent content;
    content.masses.reserve(library.masses().size());
    // The mass list is copied first so that masses without rows are kept.
    for (const std::string& name : library.masses())
        content.masses.push_back({name, {}});
    // Rows are ordered by mass and in layer order within a mass, so appending row by row rebuilds
    // each mass's layers in order. at() throws on a mass index outside the list.
    for (int row = 0; row < library.rowCount(); ++row) {
        auto& layers = content.masses.at(static_cast<std::size_t>(library.massIndexOf(row))).layers;
        layers.push_back({library.layerNameOf(row), library.params(row)});
    }
    return content;
}

} // namespace krn
