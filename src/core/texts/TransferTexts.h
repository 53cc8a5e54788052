#pragma once

#include "core/TextPair.h"

// Texts of sending programs and program libraries to the controller. The line the poll cycle
// writes when a transfer goes unanswered and the "Attention" caption are the link's
// (LinkTexts.h).
namespace krn::texts::transfer {

// Older library transfer: name blocks into controller memory, then the records.
inline constexpr TextPair startingMasses{" Начало передачи масс...",
                                         " Starting masses transfer..."};
inline constexpr TextPair massesDone{" Все массы успешно переданы.",
                                     " Masses are successfully transmitted."};
inline constexpr TextPair startingLayers{" Начало передачи слоёв...",
                                         " Start Layers tranferring..."};
inline constexpr TextPair massTransferError{" Ошибка передачи массы.",
                                            " Error at the Mass transfer."};
inline constexpr TextPair layersDone{" Все слои успешно переданы.",
                                     " Layers are successfully transmitted."};
inline constexpr TextPair layerTransferError{" Ошибка передачи слоя.",
                                             " Error at the Layer tranfer."};

// Records, either transfer: the line is the text, the program number, then the ending.
inline constexpr TextPair startingProgram{" Начало передачи программы №",
                                          " Start program tranferring #"};
inline constexpr TextPair programPrefix{" Программа №", " Program #"};
inline constexpr TextPair programDone{" успешно передана.", " successfully transmitted."};
inline constexpr TextPair programRetry{" Ошибка: повтор передачи программы №",
                                       " Error. Retransfering program #"};
inline constexpr TextPair allProgramsDone{" Все программы успешно переданы.",
                                          " All the programs are successfully transmitted."};

// Newer library transfer: name blocks in chunks, then the records.
inline constexpr TextPair loadingMenuHint{
    "Загрузка программ происходит в меню \"Загрузка\".\nИсходное->F1->F4",
    "Loading from \"Loading\" menu.\nBasic->F1->F4"};
inline constexpr TextPair massNamesSent{" названия масс переданы.", " mass names transmitted."};
inline constexpr TextPair chunkRepeat{" повтор!", " repeat!"};
inline constexpr TextPair layerNamesSent{" слои переданы.", " layers transmitted."};

// A step program whose layer holds a value beyond what the controller's words can carry.
inline constexpr TextPair stepValuesLimited{
    " Внимание: значения программы выходят за пределы контроллера и ограничены.",
    " Warning: program values exceed the controller's range and were limited."};

} // namespace krn::texts::transfer
