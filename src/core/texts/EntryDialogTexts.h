#pragma once

#include "core/TextPair.h"

// Texts of the single-line entry dialog (`TAddMass`) and its modes. The English help texts read
// "question": the English help of this dialog was never written.
namespace krn::texts::entry {

inline constexpr TextPair nameField{"Название:", "Name:"};

inline constexpr TextPair addMassCaption{"Добавить массу", "Add Mass"};
inline constexpr TextPair addMassHelp{"Введите название новой массы и нажмите клавишу ENTER. "
                                      "Максимальная длина названия массы 18 символов.",
                                      "question"};

inline constexpr TextPair addLayerCaption{"Добавить слой", "Add Layer"};
inline constexpr TextPair addLayerHelp{
    "Введите название нового слоя, который будет добавлен к текущей массе, и нажмите клавишу "
    "ENTER. Максимальное количество слоёв 11. Максимальная длина названия слоя 18 символов.",
    "question"};

inline constexpr TextPair renameMassCaption{"Переименовать массу", "Mass rename"};
inline constexpr TextPair renameMassHelp{
    "Введите новое название текущей массы и нажмите клавишу ENTER.", "question"};

inline constexpr TextPair renameLayerCaption{"Переименовать слой", "Layer rename"};
inline constexpr TextPair renameLayerHelp{
    "Введите новое название текущего слоя и нажмите клавишу ENTER.", "question"};

inline constexpr TextPair pairingCaption{"Сопряжение", "Pairing"};
inline constexpr TextPair pairingPrompt{"Введите серийный номер КРН:", "Enter Serial Number KRN:"};
inline constexpr TextPair pairingHelp{
    "Введите серийный номер Вашей печи, что бы программа выполняла автоматическое подключение "
    "только к ней и игнорировала остальные подключенные печи.",
    "question"};

// Hints of the input-kind button at the left of the text field.
inline constexpr TextPair lettersAndDigitsInput{"Цифробуквенный ввод", "question"};
inline constexpr TextPair digitsInput{"Цифровой ввод", "question"};

inline constexpr TextPair pressCheckBox{"Прессование ", "Pressing "};
inline constexpr TextPair keyboardLayoutButton{"EN/RU", "EN/RU"};
inline constexpr TextPair keyboardLayoutHint{"Переключение языковой раскладки клавиатуры.",
                                             "Keyboard's layout switching."};
inline constexpr TextPair okButton{"O&K", "O&K"};

inline constexpr TextPair fieldRequired{"Необходимо заполнить поле!",
                                        "The field must be filled up!"};

// The dialog's language menu.
inline constexpr TextPair russianItem{"Русский", "Русский"};
inline constexpr TextPair englishItem{"English", "English"};

// Legends of the on-screen keyboard's function keys.
inline constexpr TextPair escapeKey{"Esc", "Esc"};
inline constexpr TextPair enterKey{"Enter", "Enter"};
inline constexpr TextPair backspaceKey{"⌫", "⌫"};
inline constexpr TextPair shiftKey{"⇧", "⇧"};

} // namespace krn::texts::entry
