#include "run/upload/UploadForm.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

TEST(UploadFormTest, fieldsGoInTheServersOrderWithTheFurnacesValues) {
    FurnaceStatus status;
    status.modelCode = 21;
    status.serialNumber = 1234567;
    status.displayTemperature = 935;
    status.vacuum = 97;
    status.stateBits = 0x29;
    status.economySetting = 93;
    status.mode = FurnaceMode::Program;
    status.zone = 12;
    status.errorNumber = 4;
    status.paused = 1;
    status.remainingMinutes = 17;
    EXPECT_EQ(formBody(uploadFields(status, {"Mass 1", "Layer"})),
              "req=synhTM&devType=1&devId=21&serNum=1234567&temper=935&raref=97&state=41&"
              "vacSupp=93&mode=" +
                  std::to_string(static_cast<int>(FurnaceMode::Program)) +
                  "&zone=12&errorCode=4&pauseFlag=1&durationTime=17&massName=Mass+1&"
                  "layerName=Layer");
}

TEST(UploadFormTest, namesAreSentAsUtf8BytesAndEmptyWhenNothingIsSelected) {
    struct Case {
        RunNames names;
        std::string tail;
    };
    const Case cases[] = {
        {{"", ""}, "&massName=&layerName="},
        // "Масса" and "Слой 2" in UTF-8.
        {{"Масса", "Слой 2"},
         "&massName=%D0%9C%D0%B0%D1%81%D1%81%D0%B0&layerName=%D0%A1%D0%BB%D0%BE%D0%B9+2"},
    };
    for (const Case& c : cases) {
        const std::string body = formBody(uploadFields(FurnaceStatus{}, c.names));
        ASSERT_GE(body.size(), c.tail.size());
        EXPECT_EQ(body.substr(body.size() - c.tail.size()), c.tail) << c.names.mass;
    }
}

TEST(UploadFormTest, encodingKeepsOnlyLettersDigitsAndFourMarks) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"AZaz09-._*", "AZaz09-._*"},
        {"a b", "a+b"},
        {"a&b=c+d%", "a%26b%3Dc%2Bd%25"},
        {"~!'()/?#", "%7E%21%27%28%29%2F%3F%23"},
        {"\n\r\t", "%0A%0D%09"},
        {"\xC3\xA9\xFF", "%C3%A9%FF"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(urlEncoded(c.text), c.encoded) << c.text;
}

TEST(UploadFormTest, aLateFormEndsWithTheLocalTimeItWasTaken) {
    EXPECT_EQ(withStateTime("req=synhTM", {2026, 3, 5, 4, 7, 9, 500}),
              "req=synhTM&stateTime=20260305040709");
}

} // namespace
} // namespace krn
