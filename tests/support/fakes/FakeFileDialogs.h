#pragma once

#include "programs/ProgramFiles.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace krn::test {

// The program file choices, each answered from its own script; once a script is used up nothing
// is chosen, as when the operator cancels. Every question is recorded.
class FakeFileDialogs final : public ProgramFileDialogs {
public:
    std::optional<std::filesystem::path> chooseFileToOpen(std::string_view title) override {
        openTitles.emplace_back(title);
        return next(toOpen);
    }
    std::optional<std::filesystem::path> chooseFileToSave(const std::filesystem::path& folder,
                                                          std::string_view name) override {
        saves.emplace_back(folder, name);
        return next(toSave);
    }

    std::deque<std::optional<std::filesystem::path>> toOpen;
    std::deque<std::optional<std::filesystem::path>> toSave;
    std::vector<std::string> openTitles;
    std::vector<std::pair<std::filesystem::path, std::string>> saves; // folder, proposed name

private:
    static std::optional<std::filesystem::path>
    next(std::deque<std::optional<std::filesystem::path>>& script) {
        if (script.empty())
            return std::nullopt;
        auto file = script.front();
        script.pop_front();
        return file;
    }
};

} // namespace krn::test
