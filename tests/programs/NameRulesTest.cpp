#include "programs/NameRules.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

struct NameCase {
    const char* name;
    bool massOk;
    bool layerOk;
};

TEST(NameRules, namesTheFileCannotGiveBackAreRefused) {
    const NameCase cases[] = {
        {"Дентин A2", true, true},
        {"Opaque", true, true},
        {"", false, false},
        {"A=B", false, true},    // a mass name is a key: '=' would split it
        {"[Mass]", false, true}, // would read as a section header
        {";Glaze", false, true}, // would read as a comment
        {"Glaze;1", true, true},
        {"Line\nbreak", false, false},
        {"CR\rbreak", false, false},
        {"Sep\x01"
         "arator",
         false, false}, // the layer separator
        {" Lead", false, false},
        {"Trail ", false, false},
        {"Tab\tinside", false, false},
        {"\xD0", false, false}, // malformed UTF-8
        {"漢字", true, true},   // stored through a Unicode file
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isStorableMassName(c.name), c.massOk);
        EXPECT_EQ(isStorableLayerName(c.name), c.layerOk);
    }
}

} // namespace
} // namespace krn
