/*
 * Stands in for the byte transport. Open and close flip a flag and notify the listener. Outgoing
 * bytes are decoded into frames, and each frame's command is kept.
 */
#pragma once

#include "link/wire/FrameReceiver.h"
#include "link/wire/Transport.h"

#include <functional>
#include <set>
#include <vector>

namespace krn::test {

// A transport in memory: opens any target but those it is told to refuse, records the commands
// written and delivers bytes when the test says so.
class FakeTransport final : public Transport {
public:
    explicit FakeTransport(LinkKind kind = LinkKind::Com)
        : m_kind(kind) {}

    void open(const std::string& target) override {
        // A refused target reports failure and leaves the transport closed, with nothing added to
        // `openedTargets`.
        if (refused.count(target)) {
            if (m_listener)
                m_listener->failed("refused");
            return;
        }
        m_open = true;
        openedTargets.push_back(target);
        if (m_listener)
            m_listener->opened();
    }
    void close() override {
        // Closing an already closed transport is silent, so the listener hears `closed` at most
        // once per open.
        if (!m_open)
            return;
        m_open = false;
        if (m_listener)
            m_listener->closed();
    }
    bool isOpen() const override { return m_open; }
    LinkKind kind() const override { return m_kind; }
    void setListener(TransportListener* listener) override { m_listener = listener; }

    void write(std::span<const std::uint8_t> bytes) override {
        for (std::uint8_t byte : bytes)
            if (m_decoder.feed(byte)) {
                m_decoder.takeFrame();
                commands.push_back(m_decoder.frame().command);
            }
    }

    void deliver(const std::vector<std::uint8_t>& bytes) {
        if (m_listener)
            m_listener->bytesReceived(bytes);
    }
    // The device goes away by itself.
    void lose() {
        // Marked closed before the listener hears anything, and failure is reported before close.
        // Unlike `close`, this notifies even when nothing was open.
        m_open = false;
        if (!m_listener)
            return;
        m_listener->failed("gone");
        m_listener->closed();
    }

    std::set<std::string> refused;
    std::vector<std::string> openedTargets;
    std::vector<std::uint8_t> commands;

private:
    LinkKind m_kind;
    TransportListener* m_listener = nullptr;
    bool m_open = false;
    FrameReceiver m_decoder;
};

} // namespace krn::test
