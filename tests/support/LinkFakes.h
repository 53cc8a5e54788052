/*
 * Link-level fakes and frame helpers. RecordingSink keeps each write and decodes the command
 * frames in it. ScriptedDialogs and RecordingObserver keep what they are given. FakeProgramming
 * fills transfer payloads with a predictable pattern. replyBytes and payloadOf convert between
 * payload bytes and encoded frames.
 */
#pragma once

#include "core/OperatorDialogs.h"
#include "link/wire/ByteSink.h"
#include "link/wire/FrameReceiver.h"
#include "link/wire/LinkFrame.h"
#include "link/wire/LinkObserver.h"
#include "link/wire/ProgrammingPayloadSource.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace krn::test {

using Bytes = std::vector<std::uint8_t>;

// Records every write and decodes the commands written.
class RecordingSink final : public ByteSink {
public:
    // The decoder keeps its state across writes, so a frame split over several writes is still
    // decoded once it completes.
    void write(std::span<const std::uint8_t> bytes) override {
        writes.emplace_back(bytes.begin(), bytes.end());
        for (std::uint8_t byte : bytes)
            if (m_decoder.feed(byte)) {
                // A true return from `feed` means a whole frame is ready. It is copied out, then
                // taken so the decoder starts the next one.
                commands.push_back(m_decoder.frame());
                m_decoder.takeFrame();
            }
    }

    // Only valid after at least one command has been decoded.
    const LinkFrame& last() const { return commands.back(); }

    std::vector<Bytes> writes;
    std::vector<LinkFrame> commands;

private:
    FrameReceiver m_decoder;
};

// Answers every box with a fixed answer and keeps what was shown.
class ScriptedDialogs final : public OperatorDialogs {
public:
    DialogAnswer show(const DialogMessage& message) override {
        shown.push_back(message);
        return answer;
    }

    // Every box, whatever its buttons, gets this same answer.
    DialogAnswer answer = DialogAnswer::Ok;
    std::vector<DialogMessage> shown;
};

class RecordingObserver final : public LinkObserver {
public:
    void commandSent(std::uint8_t command) override { sent.push_back(command); }
    void replyHandled(const HandledReply& reply) override { handled.push_back(reply); }
    void pollingHeld(bool held) override { holds.push_back(held); }

    std::vector<std::uint8_t> sent;
    std::vector<HandledReply> handled;
    std::vector<bool> holds;
};

// Fills program transfer payloads with a marker pattern and keeps the acknowledgements.
class FakeProgramming final : public ProgrammingPayloadSource {
public:
    // Byte i is the command code plus i, wrapping at 256. For example, command 60 gives 60, 61,
    // 62, and so on. `payloadLength` must not exceed the frame capacity.
    std::uint8_t buildPayload(std::uint8_t command,
                              std::span<std::uint8_t, LinkFrame::capacity> data) override {
        for (std::size_t i = 0; i < payloadLength; ++i)
            data[i] = static_cast<std::uint8_t>(command + i);
        return payloadLength;
    }
    void acknowledged(std::uint8_t command, std::uint8_t value) override {
        acks.emplace_back(command, value);
    }

    std::uint8_t payloadLength = 88;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> acks;
};

// A reply as the controller frames it.
inline Bytes replyBytes(std::uint8_t command, const Bytes& payload) {
    // The payload must fit in the frame's data array. Its size is narrowed to a byte for the
    // length.
    LinkFrame frame;
    frame.command = command;
    frame.length = static_cast<std::uint8_t>(payload.size());
    std::copy(payload.begin(), payload.end(), frame.data.begin());
    return encodeFrame(frame);
}

// Only the first `length` bytes carry payload. The rest of the fixed array is ignored.
inline Bytes payloadOf(const LinkFrame& frame) {
    return Bytes(frame.data.begin(), frame.data.begin() + frame.length);
}

} // namespace krn::test
