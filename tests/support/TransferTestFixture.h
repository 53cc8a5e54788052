#pragma once

#include "core/MessageLog.h"
#include "link/programming/ProgrammingSession.h"
#include "programs/ProgramLibrary.h"
#include "support/LinkTestFixture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace krn::test {

// A library of `masses` masses named "M0", "M1", ..., mass i holding layers[i] layers named
// "L<i>.<k>", each a firing layer whose value 0 is i × 100 + k (so records can be told apart).
inline void fillLibrary(ProgramLibrary& library, const std::vector<int>& layers) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int mass = library.addMass("M" + std::to_string(i));
        for (int k = 0; k < layers[i]; ++k) {
            ProgParam params;
            params.values[0] = static_cast<std::uint16_t>(i * 100 + static_cast<std::size_t>(k));
            library.insertLayer(mass, "L" + std::to_string(i) + "." + std::to_string(k), params);
        }
    }
}

// The controller's answer to one command: a one-byte reply, or silence.
using Responder = std::function<std::optional<std::uint8_t>(const LinkFrame& command)>;

// A furnace link with a programming session over a recording sink; replies come from a
// scripted responder.
class TransferTest : public LinkTest {
protected:
    TransferTest() {
        session.setOnSendEnabledChanged(
            [this](bool enabled) { enabledChanges.push_back(enabled); });
    }

    void setModel(std::uint8_t code) { link.status().modelCode = code; }

    // Sends and answers commands until nothing is pending, the responder stays silent, or
    // `limit` commands went out. Returns the commands sent.
    std::vector<LinkFrame> run(const Responder& responder, std::size_t limit = 5000) {
        std::vector<LinkFrame> sent;
        while (sent.size() < limit) {
            const std::optional<LinkFrame> command = sendNext();
            if (!command)
                break;
            sent.push_back(*command);
            const std::optional<std::uint8_t> reply = responder(*command);
            if (!reply)
                break;
            answer(command->command, {*reply});
        }
        return sent;
    }

    // Log lines without their time of day, oldest first.
    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        for (auto it = messages.lines().rbegin(); it != messages.lines().rend(); ++it)
            texts.push_back(it->substr(8));
        return texts;
    }

    bool logHas(const std::string& text) const {
        const std::vector<std::string> texts = logTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    ProgramLibrary library;
    ProgParam current;
    MessageLog messages{clock, std::filesystem::path(::testing::TempDir()) / "krn_transfer_logs"};
    ProgrammingSession session{
        link,      library,  [this]() -> const ProgParam& { return current; },
        catalogue, messages, dialogs};
    std::vector<bool> enabledChanges;
};

// Commands of one code among those sent.
inline std::vector<LinkFrame> framesOf(const std::vector<LinkFrame>& sent, std::uint8_t command) {
    std::vector<LinkFrame> out;
    for (const LinkFrame& frame : sent)
        if (frame.command == command)
            out.push_back(frame);
    return out;
}

} // namespace krn::test
