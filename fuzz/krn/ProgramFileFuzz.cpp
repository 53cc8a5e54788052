// Feeds arbitrary bytes to the program-file reader. Whatever it reads must make a library that
// keeps its invariants, and a library that can be written must read back unchanged.
#include "programs/ProgramFile.h"
#include "programs/ProgramLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

void requireSameLibrary(const krn::ProgramLibrary& a, const krn::ProgramLibrary& b) {
    require(a.masses() == b.masses());
    require(a.rowCount() == b.rowCount());
    for (int row = 0; row < a.rowCount(); ++row) {
        require(a.massIndexOf(row) == b.massIndexOf(row));
        require(a.layerNameOf(row) == b.layerNameOf(row));
        require(a.params(row) == b.params(row));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const krn::ProgramFileContent content = krn::parseProgramFile(bytes);
    krn::ProgramLibrary library;
    krn::appendToLibrary(library, content);
    require(library.invariantsHold());

    krn::ProgramFileContent written = krn::contentOf(library);
    written.delta = content.delta;
    written.telemetry = content.telemetry;
    const auto serialized = krn::serializeProgramFile(written);
    if (!serialized)
        return 0; // a name the file cannot hold: the save refuses it
    const krn::ProgramFileContent reread = krn::parseProgramFile(*serialized);
    require(reread.skippedLayers == 0);
    require(reread.delta == written.delta);
    require(reread.telemetry == written.telemetry);
    krn::ProgramLibrary back;
    krn::appendToLibrary(back, reread);
    requireSameLibrary(library, back);
    return 0;
}
