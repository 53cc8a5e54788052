/*
 * The temporary file is kept only if open, the full write and flush all succeed; otherwise m_file
 * stays null, written() is false and path() is empty.
 */
#include "platform/TemporaryWaveFile.h"

#include <QDir>

namespace krn {

TemporaryWaveFile::TemporaryWaveFile(const std::string& wave, const QString& name) {
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/" + name + "-XXXXXX.wav");
    const auto size = static_cast<qint64>(wave.size());
    if (file->open() && file->write(wave.data(), size) == size && file->flush())
        m_file = std::move(file);
}

std::filesystem::path TemporaryWaveFile::path() const {
    if (!m_file)
        return {};
    return std::filesystem::path(m_file->fileName().toStdU16String());
}

} // namespace krn
