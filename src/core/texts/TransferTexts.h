#pragma once

#include "core/TextPair.h"

// Texts of sending programs and program libraries to the controller. The line the poll cycle
// writes when a transfer goes unanswered and the "Attention" caption are the link's
// (LinkTexts.h).
namespace krn::texts::transfer {

// Older library transfer: name blocks into controller memory, then the records.
inline constexpr TextPair kStartingMasses{" Начало передачи масс...",
                                          " Starting masses transfer..."};
inline constexpr TextPair kMassesDone{" Все массы успешно переданы.",
                                      " Masses are successfully transmitted."};
inline constexpr TextPair kStartingLayers{" Начало передачи слоёв...",
                                          " Start Layers tranferring..."};
inline constexpr TextPair kMassTransferError{" Ошибка передачи массы.",
                                             " Error at the Mass transfer."};
inline constexpr TextPair kLayersDone{" Все слои успешно переданы.",
                                      " Layers are successfully transmitted."};
inline constexpr TextPair kLayerTransferError{" Ошибка передачи слоя.",
                                              " Error at the Layer tranfer."};

// Records, either transfer: the line is the text, the program number, then the ending.
inline constexpr TextPair kStartingProgram{" Начало передачи программы №",
                                           " Start program tranferring #"};
inline constexpr TextPair kProgramPrefix{" Программа №", " Program #"};
inline constexpr TextPair kProgramDone{" успешно передана.", " successfully transmitted."};
inline constexpr TextPair kProgramRetry{" Ошибка: повтор передачи программы №",
                                        " Error. Retransfering program #"};
inline constexpr TextPair kAllProgramsDone{" Все программы успешно переданы.",
                                           " All the programs are successfully transmitted."};

// Newer library transfer: name blocks in chunks, then the records.
inline constexpr TextPair kLoadingMenuHint{
    "Загрузка программ происходит в меню \"Загрузка\".\nИсходное->F1->F4",
    "Loading from \"Loading\" menu.\nBasic->F1->F4"};
inline constexpr TextPair kMassNamesSent{" названия масс переданы.", " mass names transmitted."};
inline constexpr TextPair kChunkRepeat{" повтор!", " repeat!"};
inline constexpr TextPair kLayerNamesSent{" слои переданы.", " layers transmitted."};

// A step program whose layer holds a value beyond what the controller's words can carry.
inline constexpr TextPair kStepValuesLimited{
    " Внимание: значения программы выходят за пределы контроллера и ограничены.",
    " Warning: program values exceed the controller's range and were limited."};

} // namespace krn::texts::transfer
