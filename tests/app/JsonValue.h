/*
 * Reads back one JSON document that a tool printed, so a test can check its shape.
 * JsonReader::read is the only entry point: it builds a reader over the text and asks value() for
 * one value. value() looks at the first non-blank character and calls object, array, string or
 * number, and these call value() again for nested members. All of them share one cursor, m_at,
 * which only moves forward. A parse counts only when that cursor ends at the text's end after
 * trailing blanks, so the line feed after a printed document is allowed but any further text is
 * not.
 */
#pragma once

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace krn::test {

// A JSON value as a tool printed it, read back so that a test can check its shape: objects keep
// their keys in the order printed. Numbers are whole (the tool prints no fractions).
struct JsonValue {
    // Tells which of the fields below holds the value: boolean, number, text, items for an array,
    // or keys and values for an object.
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

    // A default-built value is null, which is also what the reader returns for the word null.
    Kind kind = Kind::Null;
    bool boolean = false;
    long long number = 0;
    std::string text;
    // An array's elements, in order; empty for every other kind.
    std::vector<JsonValue> items;
    // An object's members: their names in order, and their values.
    std::vector<std::string> keys;
    // Kept parallel to keys: values[i] belongs to keys[i].
    std::vector<JsonValue> values;

    // The member named `key`; a null value when there is none.
    const JsonValue& operator[](std::string_view key) const {
        // One shared null value is returned by reference for a missing key, so the result never
        // dangles. A value that is not an object has no keys, so every lookup on it gives this
        // null. With duplicate keys the first one printed wins.
        static const JsonValue kNone;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key)
                return values[i];
        return kNone;
    }
    // Takes the number field of each item whatever its kind, so a non-number item adds 0 and a
    // non-array value gives an empty list.
    std::vector<long long> numbers() const {
        std::vector<long long> out;
        for (const JsonValue& item : items)
            out.push_back(item.number);
        return out;
    }
};

// Reads one JSON document (with a line feed after it, as printed); nothing when it is not valid.
class JsonReader {
public:
    static std::optional<JsonValue> read(std::string_view text) {
        JsonReader reader(text);
        std::optional<JsonValue> value = reader.value();
        // Skips the line feed after the document, so that the end check below accepts it.
        reader.skipBlanks();
        if (!value || reader.m_at != text.size())
            return std::nullopt;
        return value;
    }

private:
    explicit JsonReader(std::string_view text)
        : m_text(text) {}

    // isspace gets the byte as unsigned char, so bytes above 0x7F, such as UTF-8 text, are never
    // passed as negative values.
    void skipBlanks() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    // Skips blanks before it compares, so callers can use it between tokens without skipping
    // first.
    bool take(char c) {
        skipBlanks();
        if (m_at >= m_text.size() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }
    // Unlike take, this does not skip blanks; value() has already skipped them before it calls it.
    bool takeWord(std::string_view word) {
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    std::optional<JsonValue> value() {
        skipBlanks();
        if (m_at >= m_text.size())
            return std::nullopt;
        // Stays null unless one of the branches below sets a kind.
        JsonValue result;
        const char c = m_text[m_at];
        if (c == '{')
            return object();
        if (c == '[')
            return array();
        if (c == '"') {
            std::optional<std::string> text = string();
            if (!text)
                return std::nullopt;
            result.kind = JsonValue::Kind::String;
            result.text = std::move(*text);
            return result;
        }
        if (takeWord("null"))
            return result;
        if (takeWord("true") || takeWord("false")) {
            result.kind = JsonValue::Kind::Bool;
            // takeWord has just moved the cursor past the word, so the text read so far ends with
            // either true or false.
            result.boolean = m_text.substr(0, m_at).ends_with("true");
            return result;
        }
        return number();
    }

    // Accepts an optional minus and then digits only. For 1.5 it stops at the dot, and the caller
    // then fails, because a dot cannot follow a value.
    std::optional<JsonValue> number() {
        const std::size_t start = m_at;
        if (m_at < m_text.size() && m_text[m_at] == '-')
            ++m_at;
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
        const std::string digits(m_text.substr(start, m_at - start));
        // This refuses no digits at all, and also a lone minus such as the one in "-x".
        if (digits.empty() || digits == "-")
            return std::nullopt;
        JsonValue result;
        result.kind = JsonValue::Kind::Number;
        result.number = std::stoll(digits);
        return result;
    }

    std::optional<std::string> string() {
        if (!take('"'))
            return std::nullopt;
        std::string out;
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            const char c = m_text[m_at++];
            // A raw byte below 0x20, such as a real line feed inside the quotes, refuses the whole
            // string.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt; // a control character must be escaped
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last byte of the text leaves nothing to escape.
            if (m_at >= m_text.size())
                return std::nullopt;
            const char escaped = m_text[m_at++];
            if (escaped == 'u') {
                if (m_at + 4 > m_text.size())
                    return std::nullopt;
                const unsigned long code =
                    std::stoul(std::string(m_text.substr(m_at, 4)), nullptr, 16);
                m_at += 4;
                if (code >= 0x80)
                    return std::nullopt; // the tool escapes control characters only
                // The code is below 0x80, so it fits in one char as plain ASCII.
                out += static_cast<char>(code);
            } else if (escaped == 'n') {
                out += '\n';
            } else {
                out += escaped;
            }
        }
        // The loop also stops at the end of the text, and this catches a string that was never
        // closed.
        if (!take('"'))
            return std::nullopt;
        return out;
    }

    std::optional<JsonValue> array() {
        // value() has already seen the '[' here, so the result of this take is not needed.
        take('[');
        JsonValue result;
        result.kind = JsonValue::Kind::Array;
        // An empty array: a ']' right after '[' gives no items. A trailing comma, as in [1,],
        // fails, because value() cannot read a ']'.
        if (take(']'))
            return result;
        do {
            std::optional<JsonValue> item = value();
            if (!item)
                return std::nullopt;
            result.items.push_back(std::move(*item));
        } while (take(','));
        return take(']') ? std::optional<JsonValue>(std::move(result)) : std::nullopt;
    }

    std::optional<JsonValue> object() {
        take('{');
        JsonValue result;
        result.kind = JsonValue::Kind::Object;
        if (take('}'))
            return result;
        do {
            // Member names must be quoted strings, because string() takes the opening quote
            // itself.
            skipBlanks();
            std::optional<std::string> key = string();
            if (!key || !take(':'))
                return std::nullopt;
            std::optional<JsonValue> member = value();
            if (!member)
                return std::nullopt;
            result.keys.push_back(std::move(*key));
            result.values.push_back(std::move(*member));
        } while (take(','));
        return take('}') ? std::optional<JsonValue>(std::move(result)) : std::nullopt;
    }

    std::string_view m_text;
    // The offset of the next byte to read. It only moves forward, and it is shared by every step
    // of the parse.
    std::size_t m_at = 0;
};

} // namespace krn::test
