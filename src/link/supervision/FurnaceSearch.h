#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/Timer.h"
#include "link/supervision/HidDeviceAccess.h"
#include "link/supervision/LinkCloser.h"
#include "link/supervision/LinkSession.h"
#include "link/supervision/PortDialog.h"
#include "link/supervision/PortOpener.h"
#include "link/supervision/SerialPortAccess.h"
#include "link/wire/FurnaceLink.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace krn {

struct SearchOutcome {
    bool found = false; // a furnace is open and stays open
    // No furnace, and the last port tried left its reply missing or held another furnace: the
    // poll cycle then warns of the lost link.
    bool replyMissing = false;
};

class SearchListener {
public:
    virtual ~SearchListener() = default;
    virtual void searchFinished(const SearchOutcome& outcome) = 0;
};

// Finds the furnace: first among the HID devices (vendor 0x0483, "KESTOR", "KRN"), then on every
// serial port in turn, giving each port half a second to answer. With a paired serial number a
// furnace that reports another number is closed again and the search goes on. The waits are
// states: the search returns at once and goes on when its timer calls onTimeout(); the link
// keeps exchanging frames meanwhile. The listener hears the outcome once per search.
class FurnaceSearch {
public:
    static constexpr std::chrono::milliseconds kProbeWait{500};

    FurnaceSearch(FurnaceLink& link, PortOpener& opener, LinkSession& session, HidDeviceAccess& hid,
                  SerialPortAccess& serial, PortDialog& dialog, Timer& wait, MessageLog& log,
                  const MessageCatalogue& catalogue);

    void setListener(SearchListener* listener) { m_listener = listener; }
    // 0 = not paired; the setting "KRN_SN", passed in whenever it is read or changed.
    void setPairedSerialNumber(std::uint32_t serialNumber) { m_paired = serialNumber; }
    std::uint32_t pairedSerialNumber() const { return m_paired; }

    // Starts a search unless one runs; any open link is closed first.
    void SearchFurnacePort();
    bool running() const { return m_stage != Stage::Idle; }
    // Ends a running search where it stands (the operator opened a port himself); the listener
    // hears it as a search that found nothing and missed no reply.
    void cancel();
    // The wait timer expired.
    void onTimeout();

private:
    // Running: between two waits, trying the next device or port.
    enum class Stage : std::uint8_t { Idle, Running, HidProbe, ComProbe };

    void SearchHID();
    void tryNextHid();
    void endHidProbe();
    void hidFound();
    void searchComPorts();
    void tryNextPort();
    void endComProbe();
    void waitForAnswer(Stage stage);
    void found();
    void finish(const SearchOutcome& outcome);

    FurnaceLink& m_link;
    PortOpener& m_opener;
    LinkSession& m_session;
    HidDeviceAccess& m_hid;
    SerialPortAccess& m_serial;
    PortDialog& m_dialog;
    Timer& m_wait;
    MessageLog& m_log;
    const MessageCatalogue& m_catalogue;
    SearchListener* m_listener = nullptr;

    std::uint32_t m_paired = 0;
    Stage m_stage = Stage::Idle;
    std::vector<HidCandidate> m_candidates;
    std::size_t m_nextCandidate = 0;
    std::vector<std::string> m_ports;
    std::size_t m_nextPort = 0;
    bool m_replyMissing = false;
};

// The furnace's HID device: vendor 0x0483 with the manufacturer "KESTOR" and the product "KRN".
bool isFurnaceCandidate(const HidCandidate& candidate);

} // namespace krn
