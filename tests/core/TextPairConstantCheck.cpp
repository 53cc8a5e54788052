// Compiled (never run) by two tests: a catalogue text builds, an empty one must not.
#include "core/TextPair.h"

#ifdef KRN_EMPTY_TEXT
constexpr krn::TextPair sample{"", "Attention"};
#else
constexpr krn::TextPair sample{"Внимание", "Attention"};
#endif

static_assert(sample.in(krn::Language::English) == "Attention");
