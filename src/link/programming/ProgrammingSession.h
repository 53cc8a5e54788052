#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "link/programming/NewLibraryTransfer.h"
#include "link/programming/OldLibraryTransfer.h"
#include "link/programming/TransferLog.h"
#include "link/supervision/TransferWatch.h"
#include "link/wire/ProgrammingPayloadSource.h"
#include "programs/ProgParam.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace krn {

class FurnaceLink;
class ProgramLibrary;

// Programming the controller: the step program of the current layer behind commands 62 to 65,
// and the two library transfers behind the send button. It is the link's programming payload
// source for as long as it lives.
//
// The window shows the send button enabled as sendEnabled() says and hears of every change
// through the callback; the button's handler is btnSendClick(). The poll cycle watches the
// transfers through TransferWatch. Run control raises the step program requests on the link;
// their payload is built here from the current layer when the command goes out.
class ProgrammingSession final : public ProgrammingPayloadSource, public TransferWatch {
public:
    using CurrentLayer = std::function<const ProgParam&()>;
    using SendEnabledChanged = std::function<void(bool enabled)>;

    ProgrammingSession(FurnaceLink& link, ProgramLibrary& library, CurrentLayer currentLayer,
                       const MessageCatalogue& catalogue, MessageLog& log,
                       OperatorDialogs& dialogs);
    ~ProgrammingSession() override;
    ProgrammingSession(const ProgrammingSession&) = delete;
    ProgrammingSession& operator=(const ProgrammingSession&) = delete;

    // The send button: the older transfer for model codes 13 and 14, the newer one for the
    // known models above 14, nothing for other models or while a transfer runs.
    void btnSendClick();
    // The older transfer (commands 9, 8, 6), when the library has a mass and a layer.
    void btnSendOldClick();
    // The newer transfer (commands 110, 111, 112), after the operator confirmed it.
    void SendMassLayer();
    // TransferWatch. A transfer command got no answer: every transfer ends, the send button
    // comes back.
    void PultNotAnswer() override;
    // A transfer whose last reply could not be read (wrong length) has nothing pending and
    // nothing in flight and would wait forever; it ends as unanswered.
    void superviseTransfer() override;

    bool sendEnabled() const { return m_sendEnabled; }
    void setOnSendEnabledChanged(SendEnabledChanged callback) {
        m_onSendEnabledChanged = std::move(callback);
    }
    bool transferRunning() const { return m_old.running() || m_new.running(); }

    // A firing program of its own for the next "send and start" (command 62) only, in place of
    // the current layer, which stays as it is: the service's test firing. Raises the request.
    void sendFiringOnce(const ProgParam& layer);
    // The one-time program is no longer wanted: its request is withdrawn unsent.
    void dropFiringOnce();

    // ProgrammingPayloadSource
    std::uint8_t buildPayload(std::uint8_t command, PayloadSlots data) override;
    void acknowledged(std::uint8_t command, std::uint8_t value) override;

private:
    void setSendEnabled(bool enabled);
    bool transferPendingOrInFlight() const;

    FurnaceLink& m_link;
    ProgramLibrary& m_library;
    CurrentLayer m_currentLayer;
    OperatorDialogs& m_dialogs;
    TransferLog m_log;
    OldLibraryTransfer m_old;
    NewLibraryTransfer m_new;
    std::optional<ProgParam> m_firingOnce;
    bool m_sendEnabled = true;
    SendEnabledChanged m_onSendEnabledChanged;
};

} // namespace krn
