#pragma once

#include "link/wire/Transport.h"

namespace krn {

// One furnace link over either of its two transports, the serial port or the HID device. The
// link writes here and this forwards to the transport selected; what the selected transport
// reports is passed on, anything from the other one is not. Selecting the other kind closes the
// transport in use first, so at most one is ever open.
class TransportSelector final : public Transport {
public:
    TransportSelector(Transport& com, Transport& hid);
    ~TransportSelector() override;
    TransportSelector(const TransportSelector&) = delete;
    TransportSelector& operator=(const TransportSelector&) = delete;

    void select(LinkKind kind);

    void open(const std::string& target) override { current().open(target); }
    void close() override { current().close(); }
    bool isOpen() const override { return current().isOpen(); }
    LinkKind kind() const override { return m_selected; }
    void setListener(TransportListener* listener) override { m_listener = listener; }
    void write(std::span<const std::uint8_t> bytes) override { current().write(bytes); }

private:
    // Passes on the reports of one transport while it is the one selected.
    class Relay final : public TransportListener {
    public:
        Relay(TransportSelector& owner, LinkKind kind)
            : m_owner(owner)
            , m_kind(kind) {}
        void bytesReceived(std::span<const std::uint8_t> bytes) override;
        void opened() override;
        void closed() override;
        void failed(const std::string& message) override;

    private:
        TransportListener* target() const;

        TransportSelector& m_owner;
        LinkKind m_kind;
    };

    Transport& current() const { return m_selected == LinkKind::Com ? m_com : m_hid; }

    Transport& m_com;
    Transport& m_hid;
    Relay m_comRelay{*this, LinkKind::Com};
    Relay m_hidRelay{*this, LinkKind::Hid};
    LinkKind m_selected = LinkKind::Com;
    TransportListener* m_listener = nullptr;
};

} // namespace krn
