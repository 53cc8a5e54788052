/*
 * Converts between Qt strings and filesystem paths through UTF-16, so names outside ASCII come
 * through whole. It also collects the optional override, the executable's folder and the per-user
 * folder for chooseDataRoot, which decides among them with isFolderWritable.
 */
#include "platform/AppDataRoot.h"

#include "core/DataFolders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace krn {

std::filesystem::path toPath(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}

QString toQString(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

std::filesystem::path resolveDataRoot(const std::optional<QString>& dataDirOption) {
    DataRootSources sources;
    if (dataDirOption)
        sources.overrideFolder = toPath(*dataDirOption);
    sources.executableFolder = toPath(QCoreApplication::applicationDirPath());
    sources.userDataFolder =
        toPath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    return chooseDataRoot(sources, isFolderWritable);
}

} // namespace krn
