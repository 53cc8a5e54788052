#pragma once

#include <QString>
#include <filesystem>
#include <optional>

namespace krn {

// The console's program folder on this machine: the --data-dir folder when given, else the
// executable's folder when writable, else the per-user application data folder.
std::filesystem::path resolveDataRoot(const std::optional<QString>& dataDirOption);

std::filesystem::path toPath(const QString& text);
QString toQString(const std::filesystem::path& path);

} // namespace krn
