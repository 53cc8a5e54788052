/*
 * Holds the captions, prompts, help texts, hints and key legends of the single-line entry dialog
 * as Russian and English pairs, grouped by the task the dialog is opened for: adding and renaming
 * masses and layers, the repeat count, pairing, and user names and passwords.
 */
#pragma once

#include "core/TextPair.h"

// Texts of the single-line entry dialog (`TAddMass`) and its modes. The English help texts read
// "question": the English help of this dialog was never written.
namespace krn::texts::entry {

inline constexpr TextPair kNameField{"Название:", "Name:"};

inline constexpr TextPair kAddMassCaption{"Добавить массу", "Add Mass"};
// The 18-character limit stated here is wording only and sets no limit. The help texts below also
// state limits of 11 layers and 9 password characters, again as wording only.
inline constexpr TextPair kAddMassHelp{"Введите название новой массы и нажмите клавишу ENTER. "
                                       "Максимальная длина названия массы 18 символов.",
                                       "question"};

inline constexpr TextPair kAddLayerCaption{"Добавить слой", "Add Layer"};
// The 11-layer figure in this text also appears in the editor's kMassIsFull box text, as a
// separate string; the two must be edited together to stay in agreement.
inline constexpr TextPair kAddLayerHelp{
    "Введите название нового слоя, который будет добавлен к текущей массе, и нажмите клавишу "
    "ENTER. Максимальное количество слоёв 11. Максимальная длина названия слоя 18 символов.",
    "question"};

inline constexpr TextPair kRenameMassCaption{"Переименовать массу", "Mass rename"};
inline constexpr TextPair kRenameMassHelp{
    "Введите новое название текущей массы и нажмите клавишу ENTER.", "question"};

inline constexpr TextPair kRenameLayerCaption{"Переименовать слой", "Layer rename"};
inline constexpr TextPair kRenameLayerHelp{
    "Введите новое название текущего слоя и нажмите клавишу ENTER.", "question"};

// The number of runs of a repeating firing.
inline constexpr TextPair kCycleCaption{"Циклическая", "Cycle Programm"};
// Both languages write the range with an en dash. kCycleHelp then tells the operator that 0, an
// empty field or a number above 99 mean a single run.
inline constexpr TextPair kCyclePrompt{"Сколько раз выполнить программу (1–99):",
                                       "How many times to run the program (1–99):"};
inline constexpr TextPair kCycleHelp{
    "Программа выполняется подряд указанное число раз. 0, пустое поле или число больше 99 "
    "означают один раз.",
    "The program runs the given number of times in a row. 0, an empty field or a number above 99 "
    "mean once."};
inline constexpr TextPair kPairingCaption{"Сопряжение", "Pairing"};
inline constexpr TextPair kPairingPrompt{"Введите серийный номер КРН:", "Enter Serial Number KRN:"};
inline constexpr TextPair kPairingHelp{
    "Введите серийный номер Вашей печи, что бы программа выполняла автоматическое подключение "
    "только к ней и игнорировала остальные подключенные печи.",
    "question"};

// The welcome window's user questions. The example name carries no dots: a user name cannot.
inline constexpr TextPair kNewUserCaption{"Добавление пользователя", "Add User"};
inline constexpr TextPair kNewUserPrompt{"Имя нового пользователя:", "New user name:"};
// The Russian example is used for both languages, so the English dialog shows it unchanged.
inline constexpr TextPair kNewUserNote{"Например: Иванов И И", "Например: Иванов И И"};
inline constexpr TextPair kNewUserHelp{
    "Регистрация нового пользователя в системе. Введите ФИО нового пользователя и нажмите "
    "клавишу ENTER.",
    "question"};
inline constexpr TextPair kNewPasswordCaption{"Ввод нового пароля:", "New password entering:"};
// This text says passwords use digits and hold at most 9 characters, which agrees with
// kDigitsOnlyNote and kLoginPasswordHelp.
inline constexpr TextPair kNewPasswordHelp{
    "Введите и запомните пароль для нового пользователя и нажмите клавишу ENTER. При потере "
    "пароля будет невозможна работа этого пользователя и удаление его из системы. В качестве "
    "пароля используйте цифры. Максимальная длина пароля 9 символов.",
    "question"};
inline constexpr TextPair kPasswordCaption{"Ввод пароля", "Password"};
inline constexpr TextPair kPasswordPrompt{"Введите Ваш пароль:", "Enter your password:"};
inline constexpr TextPair kLoginPasswordHelp{
    "Введите Ваш пароль и нажмите клавишу ENTER. Используются только цифры.", "question"};
inline constexpr TextPair kDeletionPasswordHelp{
    "Введите Ваш пароль для подтверждения удаления пользователя из системы и нажмите клавишу "
    "ENTER.",
    "question"};
inline constexpr TextPair kServicePasswordHelp{
    "Для работников сервисных центров. Сервисные программы позволяют более детально настроить "
    "печь. Необходимо ввести пароль, чтобы попасть в Сервисные программы, и нажать клавишу ENTER.",
    "question"};
inline constexpr TextPair kDigitsOnlyNote{"только цифровой ввод", "numbers only"};

// Hints of the input-kind button at the left of the text field.
inline constexpr TextPair kLettersAndDigitsInput{"Цифробуквенный ввод", "question"};
inline constexpr TextPair kDigitsInput{"Цифровой ввод", "question"};

inline constexpr TextPair kPressCheckBox{"Прессование ", "Pressing "};
inline constexpr TextPair kEyboardLayoutButton{"EN/RU", "EN/RU"};
inline constexpr TextPair kEyboardLayoutHint{"Переключение языковой раскладки клавиатуры.",
                                             "Keyboard's layout switching."};
// The ampersand is the usual caption marker for an accelerator key, here underlining the K.
inline constexpr TextPair kOkButton{"O&K", "O&K"};

inline constexpr TextPair kFieldRequired{"Необходимо заполнить поле!",
                                         "The field must be filled up!"};

// The dialog's language menu.
inline constexpr TextPair kRussianItem{"Русский", "Русский"};
inline constexpr TextPair kEnglishItem{"English", "English"};

// Legends of the on-screen keyboard's function keys.
inline constexpr TextPair kEscapeKey{"Esc", "Esc"};
inline constexpr TextPair kEnterKey{"Enter", "Enter"};
// These legends are Unicode symbols, the same in both languages.
inline constexpr TextPair kBackspaceKey{"⌫", "⌫"};
inline constexpr TextPair kShiftKey{"⇧", "⇧"};

} // namespace krn::texts::entry
