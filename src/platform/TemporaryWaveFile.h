#pragma once

#include <QTemporaryFile>
#include <filesystem>
#include <memory>
#include <string>

namespace krn {

// A sound the console made itself, written to a private temporary file for as long as this
// object lives: the sound player plays files only.
class TemporaryWaveFile {
public:
    // `wave`: a complete WAVE file. `name`: the start of the file's name, for recognising it.
    TemporaryWaveFile(const std::string& wave, const QString& name);

    // False when the file could not be written; path() is then empty.
    bool written() const { return m_file != nullptr; }
    std::filesystem::path path() const;

private:
    std::unique_ptr<QTemporaryFile> m_file;
};

} // namespace krn
