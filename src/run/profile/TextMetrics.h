#pragma once

#include <string_view>

namespace krn {

struct TextSize {
    int width = 0;
    int height = 0;
    bool operator==(const TextSize&) const = default;
};

// The size a text takes in the canvas font; the label boxes and the left margin follow it.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual TextSize measure(std::string_view text) const = 0;
};

// Every character 7 pixels wide and text 13 pixels high: a canvas without a font (the tool, the
// tests), close to the console's own.
class FixedTextMetrics final : public TextMetrics {
public:
    static constexpr int kCharWidth = 7;
    static constexpr int kHeight = 13;

    TextSize measure(std::string_view text) const override {
        return {static_cast<int>(text.size()) * kCharWidth, kHeight};
    }
};

} // namespace krn
