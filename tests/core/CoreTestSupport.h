/*
 * Builds the path of a core test data file inside the KRN_TEST_DATA_DIR folder.
 */
#pragma once

#include "support/TempFolder.h"

#include <filesystem>
#include <string>

namespace krn::test {

inline std::filesystem::path coreData(const std::string& name) {
    return std::filesystem::path(KRN_TEST_DATA_DIR) / "core" / name;
}

} // namespace krn::test
