#pragma once

#include "link/OperatorDialogs.h"

#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace krn::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class UiTempFolder {
public:
    UiTempFolder() {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 ("krn_ui_" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~UiTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    UiTempFolder(const UiTempFolder&) = delete;
    UiTempFolder& operator=(const UiTempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Operator dialogs answered from a script: every box is recorded, and each answer is taken from
// the queue (the box's own default answer once the queue is empty).
class ScriptedDialogs final : public OperatorDialogs {
public:
    DialogAnswer show(const DialogMessage& message) override {
        shown.push_back(message);
        if (answers.empty())
            return message.defaultAnswer;
        const DialogAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<DialogMessage> shown;
    std::deque<DialogAnswer> answers;
};

} // namespace krn::test
