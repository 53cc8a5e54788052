#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace krn {

// The wait cursor for as long as the guard lives, so every way out restores the cursor.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace krn
