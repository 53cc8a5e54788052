/*
 * Wraps another transport and counts the bytes passing each way. Writes add their size before
 * going down to the inner transport. At construction this object becomes the inner transport's
 * listener, and at destruction it clears that registration. Events from the inner transport come
 * back through the private listener methods and go to whatever listener was set with setListener;
 * with none set they are dropped. The inner transport must outlive this object.
 */
#pragma once

#include "link/wire/Transport.h"

#include <cstdint>

namespace krn::bench {

// Passes everything through to another transport and counts the bytes each way.
class CountingTransport final : public Transport, private TransportListener {
public:
    explicit CountingTransport(Transport& inner)
        : m_inner(inner) {
        m_inner.setListener(this);
    }
    ~CountingTransport() override { m_inner.setListener(nullptr); }
    CountingTransport(const CountingTransport&) = delete;
    CountingTransport& operator=(const CountingTransport&) = delete;

    void open(const std::string& target) override { m_inner.open(target); }
    void close() override { m_inner.close(); }
    bool isOpen() const override { return m_inner.isOpen(); }
    LinkKind kind() const override { return m_inner.kind(); }
    // Stores only the outer listener; the inner transport keeps pointing at this object.
    void setListener(TransportListener* listener) override { m_listener = listener; }
    void write(std::span<const std::uint8_t> bytes) override {
        m_written += bytes.size();
        m_inner.write(bytes);
    }

    std::uint64_t bytesWritten() const { return m_written; }
    std::uint64_t bytesReceived() const { return m_received; }

private:
    // Shares its name with the public counter but is the listener callback, reached only through
    // the TransportListener interface the inner transport holds. Counts the bytes even when no
    // listener is set.
    void bytesReceived(std::span<const std::uint8_t> bytes) override {
        m_received += bytes.size();
        if (m_listener)
            m_listener->bytesReceived(bytes);
    }
    void opened() override {
        if (m_listener)
            m_listener->opened();
    }
    void closed() override {
        if (m_listener)
            m_listener->closed();
    }
    void failed(const std::string& message) override {
        if (m_listener)
            m_listener->failed(message);
    }

    Transport& m_inner;
    TransportListener* m_listener = nullptr;
    std::uint64_t m_written = 0;
    std::uint64_t m_received = 0;
};

} // namespace krn::bench
