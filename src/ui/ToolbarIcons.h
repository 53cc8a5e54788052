#pragma once

#include <QIcon>

namespace krn {

// The console's line icons, drawn at run time so they stay sharp at any scale.
enum class ConsoleIcon {
    OpenFile,
    AddFile,
    SaveFile,
    Start,
    Stop,
    Exit,
    Temperature,
    Pressure,
    ChamberOpen,
    ChamberClose,
    Reset,
    Heater,
    Pump,
    LettersInput,
    DigitsInput,
    Help,
    ZoomIn,
    ZoomOut,
    FullView,
};

QIcon consoleIcon(ConsoleIcon kind);

} // namespace krn
