/*
 * ParamMessages builds the texts for the parameter page and the change log from a
 * MessageCatalogue, reading the catalogue's current language at each call, so switching languages
 * after construction changes its output; the default language in these tests is Russian. It covers
 * check-failure texts, hints, log change lines, field names, units and the factory-value mark.
 */
#include "programs/ParamMessages.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

TEST(ParamMessages, checkFailureIsDescriptionBlankLineRangeInTheCurrentLanguage) {
    MessageCatalogue catalogue;
    const ParamMessages messages(catalogue);
    // checkFailure(pressing, param) gives the description, a blank line and the allowed range;
    // here the Russian text carries a further line that the English one lacks.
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
    // Mass and layer names are joined with "->" as given, even when a name holds "->" itself, and
    // an empty value is logged as "0".
    EXPECT_EQ(messages.changeLine(false, "Дентин", "Слой->1", 12, "2:05"),
              " Изменение пар-ра: Обжиг->Дентин->Слой->1->Нагрев->Обжиг=2:05");
    EXPECT_EQ(messages.changeLine(true, "Пресс", "A", 6, ""),
              " Изменение пар-ра: Прессование->Пресс->A->Прессование->Время(сек)=0");
    catalogue.setLanguageIndex(Language::English);
    EXPECT_EQ(messages.changeLine(false, "M", "L", 19, "900"),
              " Parameter change: Firing->M->L->Vacuum->OFF=900");
}

struct FieldCase {
    bool pressing;
    std::size_t param;
    std::uint8_t flags;
    const char* name;
    const char* unit;
};

// The unit is the stored value's: the firing hold in seconds, the vacuum switch-off in °C of the
// heating unless the layer's flags count it in seconds of the firing hold.
TEST(ParamMessages, fieldNamesAreTheLogsNamesAndUnitsAreTheStoredValues) {
    // Units follow the stored value, so field 19 is "°C" with flags 0 and "sec" with flags 1.
    const FieldCase cases[] = {
        {false, 0, 0, "Predrying->Temperature", "°C"},
        {false, 2, 0, "Drying->Level", "%"},
        {false, 3, 0, "Drying->Closing", "min"},
        {false, 11, 0, "Heating->Speed", "°C/min"},
        {false, 12, 0, "Heating->Firing", "sec"},
        {false, 19, 0, "Vacuum->OFF", "°C"},
        {false, 19, 1, "Vacuum->OFF", "sec"},
        {true, 0, 0x80, "Prepairing->Temperature", "°C"},
        {true, 2, 0x80, "Heating->Speed", "°C/min"},
        {true, 3, 0x80, "Firing->Hold(min)", "min"},
        {true, 6, 0x80, "Pressing->Hold(sec)", "sec"},
    };
    MessageCatalogue catalogue;
    catalogue.setLanguageIndex(Language::English);
    const ParamMessages messages(catalogue);
    for (const FieldCase& c : cases) {
        EXPECT_EQ(messages.fieldName(c.pressing, c.param), c.name) << c.param;
        EXPECT_EQ(messages.unit(c.pressing, c.param, c.flags), c.unit) << c.name;
    }
    // Changing the language on the same catalogue changes the names and units that follow.
    catalogue.setLanguageIndex(Language::Russian);
    EXPECT_EQ(messages.fieldName(false, 4), "Сушка->Температура");
    EXPECT_EQ(messages.unit(false, 1, 0), "мин");
}

TEST(ParamMessages, factoryMarkShowsTheFactoryValue) {
    MessageCatalogue catalogue;
    catalogue.setLanguageIndex(Language::English);
    // The mark names the factory value the field differs from.
    EXPECT_EQ(ParamMessages(catalogue).factoryMark(930), "Parameter changed\nFactory setting 930");
}

} // namespace
} // namespace krn
