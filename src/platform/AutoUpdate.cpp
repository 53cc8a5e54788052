/*
 * Names the platform's updater executable in a given folder. Reads the Autoupdate value from the
 * console's QSettings store as a string, which is empty when the key is missing.
 */
#include "platform/AutoUpdate.h"

#include <QSettings>
#include <QString>

namespace krn {

std::filesystem::path updaterProgram(const std::filesystem::path& programFolder) {
#ifdef _WIN32
    return programFolder / "updater.exe";
#else
    return programFolder / "updater";
#endif
}

std::string readAutoupdateSetting() {
    const QSettings settings(QStringLiteral("Kestor"), QStringLiteral("KRN_CONSOLE"));
    return settings.value(QStringLiteral("Autoupdate")).toString().toStdString();
}

} // namespace krn
