#pragma once

#include <filesystem>
#include <optional>

namespace krn {

// The operator's choice of a sound file (the program settings window's Browse).
class SoundFileDialog {
public:
    virtual ~SoundFileDialog() = default;

    // The chosen file, or nothing when the operator cancelled.
    virtual std::optional<std::filesystem::path> chooseSoundFile() = 0;

protected:
    SoundFileDialog() = default;
    SoundFileDialog(const SoundFileDialog&) = default;
    SoundFileDialog& operator=(const SoundFileDialog&) = default;
};

} // namespace krn
