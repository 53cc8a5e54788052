#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace krn {

// The logged-in user's settings the program library reads and writes (user_parameters.ini):
// the remembered selection and the user's program file. Read and written at the moment they
// are needed, never cached.
class ProgramSettings {
public:
    virtual ~ProgramSettings() = default;

    virtual long lastMass() const = 0;  // "LastMass", 0 when absent
    virtual long lastLayer() const = 0; // "LastLayer", -1 when absent
    virtual void storeSelection(int mass, int layer) = 0;

    // "UserMasses": the user's program file, empty when none is known.
    virtual std::filesystem::path userMasses() const = 0;
    virtual void storeUserMasses(const std::filesystem::path& file) = 0;

    // Where the save dialog starts and the file name it proposes.
    virtual std::filesystem::path userFolder() const = 0;
    virtual std::string userName() const = 0;
};

} // namespace krn
