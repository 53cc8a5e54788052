/*
 * Holds the texts of the welcome window: the four mode buttons, the user panel and their hints,
 * the boxes shown when users are added, deleted or signed in, the night-mode shutdown question,
 * and the log lines of user actions. Each TextPair keeps the Russian text first and the English
 * second. Pieces that start or end with a space, or end in a colon, are joined with a name or a
 * path to make one message.
 */
#pragma once

#include "core/TextPair.h"

// Texts of the welcome window (`TFormWelcome`) and of its user actions.
namespace krn::texts::welcome {

// The mode buttons carry the numbers 1 to 4 in their captions, in this order: express, standard,
// night, settings.
inline constexpr TextPair kBtnQuick{"Экспресс режим [1]", "Express mode [1]"};
inline constexpr TextPair kBtnStandard{"Стандартный режим [2]", "Standard mode [2]"};
inline constexpr TextPair kBtnNight{"Ночной режим [3]", "StandBy mode [3]"};
inline constexpr TextPair kBtnSettings{"Настройки КРН [4]", "KRN Settings [4]"};
inline constexpr TextPair kUsers{"Пользователи", "Users"};
inline constexpr TextPair kModes{"Режимы", "Modes"};
inline constexpr TextPair kPreviousUser{"Предыдущий пользователь:", "Previous user:"};
inline constexpr TextPair kCurrentUser{"Текущий пользователь:", "Current user:"};
inline constexpr TextPair kSelectUserLabel{"Выбор пользователя:", "Select user:"};
// Both end in a space, so the text that follows them joins on the same line.
inline constexpr TextPair kEntered{"вход выполнен ", "entered "};
inline constexpr TextPair kLastEntered{"последний вход ", "last entered "};
inline constexpr TextPair kNoActiveUser{"Нет активного пользователя", "Active user absent"};
inline constexpr TextPair kSelectUser{"Выберите пользователя из списка", "Select active user"};
inline constexpr TextPair kQuitButton{"Выход", "Exit"};

// The hints of the add, delete and quit user buttons.
inline constexpr TextPair kAddUserHint{"Добавление пользователя", "Add User"};
inline constexpr TextPair kDeleteUserHint{"Удалить текущего пользователя", "Delete active user"};
inline constexpr TextPair kQuitUserHint{"Выход пользователя из системы", "Quit User"};
// The Russian hints say more than the English ones: this one adds that choosing a user allows
// individual program settings, and kSettingsHint adds that the settings are the same for every
// user.
inline constexpr TextPair kUsersHint{
    "Выбор пользователя из списка. Позволяет произвести индивидуальные настройки программ.",
    "Select user from Userlist."};
inline constexpr TextPair kModesHint{"Выбор режима работы с печью.", "Select KRN mode."};
inline constexpr TextPair kQuickHint{
    "Режим \"Экспресс режим\" - запуск программ обжига, прессования за 2 клика.",
    "A mode \"Express mode\" - start of programs of roasting, pressing for 2 clique."};
inline constexpr TextPair kStandardHint{
    "Режим \"Расширенный режим\" - модуль обычной программы для печи. Больше возможностей по "
    "настройке программ.",
    "A mode \"Extended mode\" - the module of the usual program for the furnace."};
inline constexpr TextPair kNightHint{
    "\"Ночной режим\" - для исключения возникновения конденсата на ТЭНе при длительном простое.",
    "\"Standby mode\" - for removing condensate while furnace is inactive."};
inline constexpr TextPair kSettingsHint{
    "\"Настройки\" - вызов настроек и проверок печи. Действует одинаково для всех пользователей.",
    "\"Settings\" - a call of adjustments and checks of the furnace."};

// The links to the maker's pages and the updater's notice.
inline constexpr TextPair kUpdateLink{"Обновления программы", "Programm update"};
inline constexpr TextPair kSiteLink{"Сайт компании «Кестор»", "Internet site «Kestor»"};
inline constexpr TextPair kUpdaterMissing{"Модуль автообновления отсутсвует!",
                                          "Updater module is absence!"};

// Boxes of the user actions.
inline constexpr TextPair kAttention{"Внимание", "Attention"};
inline constexpr TextPair kError{"Ошибка", "Error"};
inline constexpr TextPair kUser{"Пользователь", "User"};
// Starts in lowercase and reads as the end of a sentence begun with kUser and a name.
inline constexpr TextPair kAlreadyExists{"уже существует!", "already exist!"};
// Ends in a colon and a space so the rejected name can follow.
inline constexpr TextPair kInvalidUserName{"Недопустимое имя пользователя: ",
                                           "Invalid user name: "};
// The leading space lets it follow other text on a log line, and the name comes after the colon.
inline constexpr TextPair kUnknownUser{" Неизвестный пользователь: ", " Unknown user: "};
inline constexpr TextPair kIncorrectPassword{"Пароль не правильный! ", "Incorrect password! "};
// Password trouble has three texts: a stored password that is damaged, one that could not be
// rewritten in the new form, and one that could not be stored at all.
inline constexpr TextPair kDamagedPassword{" Сохранённый пароль повреждён: ",
                                           " The stored password is damaged: "};
inline constexpr TextPair kPasswordNotRewritten{
    " Пароль не удалось перезаписать в новом виде: ",
    " The password could not be rewritten in the new form: "};
inline constexpr TextPair kPasswordNotStored{"Не удалось сохранить пароль пользователя ",
                                             "Could not store the password of user "};
inline constexpr TextPair kDeleteActiveUser{"Удалить текущего пользователя", "Delete active user"};
inline constexpr TextPair kUserDeleted{"Пользователь удалён!", "User deleted!"};
// Deletion has separate texts for the user's folder not being found, an item not being removed,
// and the folder being gone while the password remains.
inline constexpr TextPair kUserNotFound{"Папка пользователя не найдена: ",
                                        "The user's folder was not found: "};
inline constexpr TextPair kNotRemoved{"Не удалось удалить:", "Could not remove:"};
inline constexpr TextPair kPasswordNotRemoved{
    "Папка пользователя удалена, но его пароль удалить не удалось: ",
    "The user's folder is gone, but the password could not be removed: "};
inline constexpr TextPair kSettingsNotWritten{" Не удалось записать файл: ",
                                              " Could not write the file: "};

// The night-mode button's last question, and what becomes of the answer.
inline constexpr TextPair kShutdownConsole{"Выключить Пульт управления?", "Shutdown Console?"};
inline constexpr TextPair kPowerOffRefused{"Компьютер не удалось выключить: ",
                                           "The computer could not be switched off: "};
inline constexpr TextPair kLogPowerOffSimulated{
    " Симуляция: здесь компьютер был бы выключен.",
    " Simulation: the computer would be switched off here."};

// Log lines of the user actions; the name follows.
inline constexpr TextPair kLogUserChange{" Смена пользователя: ", " User change: "};
inline constexpr TextPair kLogNewUser{" Новый пользователь: ", " New user: "};
inline constexpr TextPair kLogDeleteUser{" Удаление пользователя: ", " Delete user: "};
inline constexpr TextPair kLogQuitUser{" Выход пользователя: ", " Quit user: "};

} // namespace krn::texts::welcome
