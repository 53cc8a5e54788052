#pragma once

#include <cstdint>
#include <string_view>

namespace krn {

// The console speaks Russian (0) and English (1); the number is what the settings files store.
enum class Language : std::uint8_t { Russian = 0, English = 1 };

// Settings store the language as a number; anything but 1 means Russian.
constexpr Language languageFromSetting(long value) {
    return value == 1 ? Language::English : Language::Russian;
}

constexpr long languageSetting(Language language) { return static_cast<long>(language); }

// One text of the message catalogue in both languages (UTF-8). Catalogue texts are built at
// compile time only, and an empty text refuses to compile: a missing translation is a build error.
struct TextPair {
    std::string_view ru;
    std::string_view en;

    consteval TextPair(std::string_view russian, std::string_view english)
        : ru(russian)
        , en(english) {
        if (russian.empty() || english.empty())
            throw "a catalogue text is empty"; // not a constant expression: fails the build
    }

    constexpr std::string_view in(Language language) const {
        return language == Language::English ? en : ru;
    }
};

} // namespace krn
