#pragma once

#include "core/TextPair.h"

// Texts of the program editor: the list buttons' hints, its warnings and questions, and its
// message-log lines.
namespace krn::texts::editor {

// The list buttons' captions: add, delete, up and down.
inline constexpr TextPair kBtnAddMass{"Добавить", "Add"};
inline constexpr TextPair kBtnDelMass{"Удалить", "Delete"};
inline constexpr TextPair kSbUpMass{"Вверх", "Up"};
inline constexpr TextPair kSbDnMass{"Вниз", "Down"};

// Hints of the add, delete, up and down buttons, for the list that has the focus.
inline constexpr TextPair kAddMassHint{"Добавить массу", "Add Mass"};
inline constexpr TextPair kAddLayerHint{"Добавить слой", "Add Layer"};
inline constexpr TextPair kDeleteMassHint{"Удалить массу", "Delete Mass"};
inline constexpr TextPair kDeleteLayerHint{"Удалить слой", "Delete Layer"};
inline constexpr TextPair kMassUpHint{"Перемещение массы вверх", "Move Mass Up"};
inline constexpr TextPair kLayerUpHint{"Перемещение слоя вверх", "Move Layer Up"};
inline constexpr TextPair kMassDownHint{"Перемещение массы вниз", "Move Mass Down"};
inline constexpr TextPair kLayerDownHint{"Перемещение слоя вниз", "Move Layer Down"};

// Boxes, all under the caption "Внимание" | "Attention".
inline constexpr TextPair kMassNotSelected{"Необходимо выбрать Массу!",
                                           "Mass must have been selected!"};
inline constexpr TextPair kMassIsFull{"В массе уже 11 слоёв!", "The mass already has 11 layers!"};
inline constexpr TextPair kDeleteMassQuestion{"Вы действительно хотите удалить массу?",
                                              "Are you sure to delete the Mass?"};
inline constexpr TextPair kDeleteLayerQuestion{"Вы действительно хотите удалить слой?",
                                               "Are you sure to delete the Layer?"};
inline constexpr TextPair kProgramNotSelected{"Необходимо выбрать программу!",
                                              "Program must have been selected!"};
inline constexpr TextPair kBufferEmpty{"Буфер пустой!", "Buffer is empty!"};

// Message-log lines (after the time of day).
inline constexpr TextPair kLogMassAdded{" Масса добавлена.", " Mass added."};
inline constexpr TextPair kLogLayerAdded{" Слой добавлен.", " Layer added."};
inline constexpr TextPair kLogMassDeleted{" Масса удалена.", " Mass deleted."};
inline constexpr TextPair kLogLayerDeleted{" Слой удален.", " Layer deleted."};

} // namespace krn::texts::editor
