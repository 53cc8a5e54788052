#pragma once

#include "core/TextPair.h"

#include <QWidget>
#include <functional>

class QAction;
class QObject;

namespace krn {

// The two language items of a window's language menu, shown as a pair of toggle buttons: the
// ticked item is the pressed one. Big enough for a finger, and always in sight.
class LanguageBar : public QWidget {
    Q_OBJECT
public:
    LanguageBar(QAction* russian, QAction* english, QWidget* parent = nullptr);
};

// A window's two language items ("Русский", "English"): checkable and exclusive, named as the
// window names them, each calling `chosen` with its language.
struct LanguageItems {
    QAction* russian = nullptr;
    QAction* english = nullptr;
};
LanguageItems makeLanguageItems(QObject* owner, const char* russianName, const char* englishName,
                                const std::function<void(Language)>& chosen);

} // namespace krn
