#include "run/upload/UploadChoice.h"

#include <gtest/gtest.h>
#include <optional>

namespace krn {
namespace {

TEST(UploadChoiceTest, onlyThePeriodsAndDurationsTheDialogOffersAreTaken) {
    struct Case {
        const char* text;
        std::optional<UploadChoice> choice;
    };
    const Case cases[] = {
        {"10,5", UploadChoice{10, 5}},   {"60,60", UploadChoice{60, 60}},
        {"30,40", UploadChoice{30, 40}}, {"15,5", std::nullopt},
        {"10,7", std::nullopt},          {"10", std::nullopt},
        {"10,", std::nullopt},           {",5", std::nullopt},
        {"10,5,1", std::nullopt},        {" 10,5", std::nullopt},
        {"-10,5", std::nullopt},         {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseUploadChoice(c.text), c.choice) << c.text;
}

} // namespace
} // namespace krn
