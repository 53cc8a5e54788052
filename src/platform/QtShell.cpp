#include "platform/QtShell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace krn {

// Tolerant parsing keeps the address as written; the server expects its query unencoded.
bool QtShell::openUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
}

} // namespace krn
