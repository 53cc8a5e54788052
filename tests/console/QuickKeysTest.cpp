/*
 * Checks how keystrokes become console hotkeys and how key scripts are parsed. A Latin letter and
 * the Russian letter on the same physical key must give the same QuickKey, in upper and lower
 * case. Ctrl or Alt turns any stroke into no hotkey. latinKeyOf finds the Latin key a Russian
 * letter sits on. parseKeyScript turns a comma-separated script into letters, F7, Escape and
 * waits, and rejects the whole script if any one token is bad.
 */
#include "console/QuickKeys.h"

#include "console/KeyScript.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

TEST(QuickKeys, everyLetterInBothLayoutsAndCases) {
    struct Case {
        char32_t latin;
        char32_t russian; // the letter on the same key in the Russian layout
        QuickKey key;
    };
    const Case cases[] = {
        {U'M', U'Ь', QuickKey::Masses},     {U'N', U'Т', QuickKey::Parameters},
        {U'A', U'Ф', QuickKey::StartPause}, {U'S', U'Ы', QuickKey::Stop},
        {U'D', U'В', QuickKey::Open},       {U'E', U'У', QuickKey::Close},
        {U'H', U'Р', QuickKey::Heater},     {U'V', U'М', QuickKey::Pump},
        {U'G', U'П', QuickKey::Graph},      {U'T', U'Е', QuickKey::Table},
        {U'Z', U'Я', QuickKey::MassBox},    {U'X', U'Ч', QuickKey::LayerList},
        {U'R', U'К', QuickKey::StandBy},    {U'B', U'И', QuickKey::Exit},
        {U'Q', U'Й', QuickKey::None},       {U'C', U'С', QuickKey::None},
    };
    for (const Case& c : cases) {
        // The code point is printed as a number, so a failure names the case even when the
        // character cannot be shown.
        SCOPED_TRACE(std::to_string(static_cast<unsigned>(c.latin)));
        EXPECT_EQ(quickKey({.letter = c.latin}), c.key);
        // Adding 0x20 gives the small Latin letter, for example 'M' (0x4D) becomes 'm' (0x6D).
        EXPECT_EQ(quickKey({.letter = c.latin + (U'a' - U'A')}), c.key);
        EXPECT_EQ(quickKey({.letter = c.russian}), c.key);
        // The capitals Ь to Я in the table lie in U+0410–U+042F, and each small letter is exactly
        // 0x20 above its capital, for example Ь U+042C becomes ь U+044C.
        EXPECT_EQ(quickKey({.letter = c.russian + 0x20}), c.key); // the small letter
    }
}

// A modifier cancels the hotkey even for F7, which alone gives Telemetry. A digit, Ё, which has no
// entry in the letter table, and an empty stroke also give None.
TEST(QuickKeys, ctrlAndAltCombinationsAreNoHotKeys) {
    struct Case {
        KeyStroke stroke;
        QuickKey key;
    };
    const Case cases[] = {
        {{.letter = U'A', .ctrl = true}, QuickKey::None},
        {{.letter = U'A', .alt = true}, QuickKey::None},
        {{.letter = U'Ф', .ctrl = true}, QuickKey::None},
        {{.f7 = true, .ctrl = true}, QuickKey::None},
        {{.f7 = true}, QuickKey::Telemetry},
        {{.escape = true}, QuickKey::HideHint},
        {{.letter = U'1'}, QuickKey::None},
        {{.letter = U'Ё'}, QuickKey::None},
        {{}, QuickKey::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quickKey(c.stroke), c.key) << static_cast<unsigned>(c.stroke.letter);
}

// The result is always the upper-case Latin key, even for a small Russian letter, and it may be a
// punctuation key. A character outside the Russian layout gives 0.
TEST(QuickKeys, russianLettersLieOnTheirLatinKeys) {
    EXPECT_EQ(latinKeyOf(U'Ф'), U'A');
    EXPECT_EQ(latinKeyOf(U'ж'), U';');
    EXPECT_EQ(latinKeyOf(U'Ю'), U'.');
    EXPECT_EQ(latinKeyOf(U'й'), U'Q');
    EXPECT_EQ(latinKeyOf(U'€'), 0u);
}

TEST(KeyScript, lettersFunctionKeysAndWaits) {
    using Kind = ScriptedKey::Kind;
    // The key names are case-sensitive: "F7" is a key and "f7" is not, so one bad token rejects
    // the whole script.
    const auto keys = parseKeyScript("A,f7,F7,Esc,wait:1500,r");
    ASSERT_FALSE(keys.has_value()); // "f7" is no key
    const auto parsed = parseKeyScript("A,F7,Esc,wait:1500,r");
    ASSERT_TRUE(parsed.has_value());
    const std::vector<ScriptedKey> expected{{Kind::Letter, U'A', 0},
                                            {Kind::F7, 0, 0},
                                            {Kind::Escape, 0, 0},
                                            {Kind::Wait, 0, 1500},
                                            {Kind::Letter, U'R', 0}};
    EXPECT_EQ(*parsed, expected);
    // Each of these is rejected: an empty token before or after a comma, two letters in one token,
    // a digit, a Russian letter, a wait with no number or a bad number, and a wait above the
    // limit.
    for (const char* wrong : {"AB", "1", "A,", ",A", "wait:", "wait:x", "wait:60001", "Ф"})
        EXPECT_FALSE(parseKeyScript(wrong).has_value()) << wrong;
    // An empty script is valid and holds no keys, unlike "A," whose empty last token fails.
    EXPECT_EQ(parseKeyScript("")->size(), 0u);
}

} // namespace
} // namespace krn
