#include "platform/QtShell.h"

#include "platform/AppDataRoot.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace krn {

// Tolerant parsing keeps the address as written; the server expects its query unencoded.
bool QtShell::openUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
}

bool QtShell::open(const std::filesystem::path& program,
                   const std::vector<std::string>& parameters) {
    QStringList arguments;
    for (const std::string& parameter : parameters)
        arguments.append(QString::fromStdString(parameter));
    return QProcess::startDetached(toQString(program), arguments);
}

} // namespace krn
