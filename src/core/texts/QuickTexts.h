#pragma once

#include "core/TextPair.h"

#include <array>
#include <cstdint>
#include <optional>

// Texts of the quick (touch) console: its pop-up hints, its own captions and the table of steps
// pieces the zone texts do not have.
namespace krn::texts::quick {

// Pop-up hints by number; number 16 is not used.
inline constexpr std::array<std::optional<TextPair>, 18> kPopupHints{{
    TextPair{"Камера открыта", "Chamber is opened"},
    TextPair{"Камера закрыта", "Chamber is closed"},
    TextPair{"Выберите слой!", "Select Layer"},
    TextPair{"Нагрев включен", "Heater ON"},
    TextPair{"Нагрев выключен", "Heater OFF"},
    TextPair{"Закройте камеру!", "Close chamber!"},
    TextPair{"Насос включен", "Pump ON"},
    TextPair{"Насос выключен", "Pump OFF"},
    TextPair{"Программа запущена", "Start of program"},
    TextPair{"Камера открывается", "Chamber is opening"},
    TextPair{"Камера закрывается", "Chamber is closing"},
    TextPair{"Программа прервана", "Abort of program"},
    TextPair{"Программа приостановлена", "Pause of program"},
    TextPair{"Выберите порт печи! Настройки->Выбор порта",
             "Choose COM-port! Settings->Com-port sets"},
    TextPair{"ВН выключится через 20 мин.", "VP off after 20 min."},
    TextPair{"Включите печь!", "Turn ON KRN!"},
    std::nullopt,
    TextPair{"Вакуум в камере!", "Vacuum in chamber!"},
}};

// Tabs.
inline constexpr TextPair kTabMasses{"Массы [M]", "Masses [M]"};
inline constexpr TextPair kTabParameters{"Параметры [N]", "Parameters [N]"};
inline constexpr TextPair kTabGraph{"График [G]", "Graphic [G]"};
inline constexpr TextPair kTabTable{"Таблица [T]", "Table [T]"};

// The furnace state group; its line captions are the link's (LinkTexts.h).
inline constexpr TextPair kFurnaceState{"Состояние печи", "Furnace State"};

// The masses tab's step labels.
inline constexpr TextPair kNameTime{"Время", "Time"};
inline constexpr TextPair kNameVacOn{"Вакуум вкл.", "Vacuum ON"};
inline constexpr TextPair kNameVacOff{"Вакуум выкл.", "Vacuum OFF"};
inline constexpr TextPair kStandBy{"Выкл.по завершении[R]", "Turn OFF [R]"};

// The seven buttons: caption and hint.
inline constexpr TextPair kBtStart{"Пуск [&A]", "Start [&A]"};
inline constexpr TextPair kBtStartHint{"Запуск программы", "Start program"};
inline constexpr TextPair kBtStop{"Стоп [&S]", "Stop [&S]"};
inline constexpr TextPair kBtStopHint{"Прерывание программы", "Stop program"};
inline constexpr TextPair kBtOpen{"Открыть [&D]", "Open [&D]"};
inline constexpr TextPair kBtOpenHint{"Открыть камеру", "Open chamber"};
inline constexpr TextPair kBtClose{"Закрыть [&E]", "Close [&E]"};
inline constexpr TextPair kBtCloseHint{"Закрыть камеру", "Close chamber"};
inline constexpr TextPair kBtHeat{"Нагрев [&H]", "Heater [&H]"};
inline constexpr TextPair kBtHeatHint{"Включение/выключение нагревателя", "Heater ON/OFF"};
inline constexpr TextPair kBtPump{"Насос [&V]", "Pump [&V]"};
inline constexpr TextPair kBtPumpHint{"Включение/выключение вакуумнасоса", "Pump ON/OFF"};
inline constexpr TextPair kBtExit{"Выход [&B]", "Exit [&B]"};
inline constexpr TextPair kBtExitHint{"Выход из Экспресс режима", "Exit from Express mode"};

// Table of steps pieces beside the zone texts.
inline constexpr TextPair kHeatingForPreparedness{"Нагрев камеры до Т готовности, ",
                                                  "Heating chamber for T preparedness, "};
inline constexpr TextPair kBlank{" ", " "};

} // namespace krn::texts::quick
