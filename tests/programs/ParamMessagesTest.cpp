#include "programs/ParamMessages.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

TEST(ParamMessages, checkFailureIsDescriptionBlankLineRangeInTheCurrentLanguage) {
    MessageCatalogue catalogue;
    const ParamMessages messages(catalogue);
    EXPECT_EQ(messages.checkFailure(false, 8),
              "T(°C) преднагрева \n\nTсушка <T< Тнагрев\nПри hпреднагрев<100 Т< 700");
    catalogue.setLanguageIndex(Language::English);
    EXPECT_EQ(messages.checkFailure(false, 8), "T(°C) preheating \n\nTdrying <T< Тheating");
    EXPECT_EQ(messages.checkFailure(true, 0), "Т(°С) preparedness \n\n20 <Т< 700 \nТ< Т heating");
    EXPECT_EQ(messages.hint(true, 5), "t(minute) pressing 0 <t< 59");
}

TEST(ParamMessages, changeLineAppendsNamesLiterallyAndLogsEmptyAsZero) {
    MessageCatalogue catalogue;
    const ParamMessages messages(catalogue);
    EXPECT_EQ(messages.changeLine(false, "Дентин", "Слой->1", 12, "2:05"),
              " Изменение пар-ра: Обжиг->Дентин->Слой->1->Нагрев->Обжиг=2:05");
    EXPECT_EQ(messages.changeLine(true, "Пресс", "A", 6, ""),
              " Изменение пар-ра: Прессование->Пресс->A->Прессование->Время(сек)=0");
    catalogue.setLanguageIndex(Language::English);
    EXPECT_EQ(messages.changeLine(false, "M", "L", 19, "900"),
              " Parameter change: Firing->M->L->Vacuum->OFF=900");
}

TEST(ParamMessages, factoryMarkShowsTheFactoryValue) {
    MessageCatalogue catalogue;
    catalogue.setLanguageIndex(Language::English);
    EXPECT_EQ(ParamMessages(catalogue).factoryMark(930), "Parameter changed\nFactory setting 930");
}

} // namespace
} // namespace krn
