/*
 * Connects the send button, the poll cycle's watch and the link's payload calls to the step
 * programs and the two library transfers. The command code decides whether a step program, the
 * older transfer or the newer one builds a payload and takes its reply. The send button goes off
 * while a transfer runs and comes back when the transfer finishes, fails or goes unanswered.
 */
#include "link/programming/ProgrammingSession.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/TransferTexts.h"
#include "link/programming/StepProgram.h"
#include "link/wire/Command.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/FurnaceTables.h"

#include <algorithm>
#include <array>
#include <utility>

namespace krn {

namespace {

// Every request either transfer can raise; while any of them is raised, a running transfer still
// has a step to come.
constexpr std::array<Request, 6> kTransferRequests{
    Request::MassNameChunk, Request::LayerNameChunk, Request::OldBlockAChunk,
    Request::LayerRecord,   Request::OldBlockBChunk, Request::OldLayerRecord,
};

bool isOldTransferCommand(std::uint8_t command) {
    return command == code(Command::SendOldBlockA) || command == code(Command::SendOldBlockB) ||
           command == code(Command::SendOldLayerRecord);
}

bool takesOldTransfer(std::uint8_t modelCode) {
    return modelCode == 13 || modelCode == 14;
}

// Unknown model codes above 14 get nothing: what such a controller takes is not known.
bool takesNewTransfer(std::uint8_t modelCode) {
    return modelCode > 14 && modelName(modelCode).has_value();
}

} // namespace

// m_log is declared before m_old and m_new, so it is built before they take a reference to it.
ProgrammingSession::ProgrammingSession(FurnaceLink& link, ProgramLibrary& library,
                                       CurrentLayer currentLayer, const MessageCatalogue& catalogue,
                                       MessageLog& log, OperatorDialogs& dialogs)
    : m_link(link)
    , m_library(library)
    , m_currentLayer(std::move(currentLayer))
    , m_dialogs(dialogs)
    , m_log(catalogue, log)
    , m_old(link, m_log)
    , m_new(link, m_log) {
    m_link.setProgrammingSource(this);
}

ProgrammingSession::~ProgrammingSession() {
    // Both transfers withdraw their requests before the link loses this session as its payload
    // source.
    m_old.abort();
    m_new.abort();
    m_link.setProgrammingSource(nullptr);
}

void ProgrammingSession::btnSendClick() {
    if (transferRunning())
        return;
    const std::uint8_t model = m_link.status().modelCode;
    if (takesOldTransfer(model))
        btnSendOldClick();
    else if (takesNewTransfer(model))
        SendMassLayer();
}

void ProgrammingSession::btnSendOldClick() {
    if (transferRunning() || !OldLibraryTransfer::hasSomethingToSend(m_library))
        return;
    // hasSomethingToSend is checked before the button is disabled, so an empty library leaves it
    // enabled and start cannot refuse.
    setSendEnabled(false);
    m_old.start(m_library);
}

void ProgrammingSession::SendMassLayer() {
    if (transferRunning())
        return;
    const MessageCatalogue& catalogue = m_log.catalogue();
    const DialogAnswer answer = m_dialogs.show(
        {catalogue.str(texts::link::kAttention), catalogue.str(texts::transfer::kLoadingMenuHint),
         DialogIcon::Information, DialogButtons::OkCancel, DialogAnswer::Ok});
    // Any answer but Ok starts nothing.
    if (answer != DialogAnswer::Ok)
        return;
    setSendEnabled(false);
    m_new.start(m_library);
}

void ProgrammingSession::PultNotAnswer() {
    m_old.abort();
    m_new.abort();
    setSendEnabled(true);
    m_log.line(texts::link::kControllerNotAnswering);
}

bool ProgrammingSession::transferPendingOrInFlight() const {
    // A transfer command waiting for its reply counts as much as a raised request.
    if (m_link.awaitingReply() && isTransferCommand(m_link.pendingCommand()))
        return true;
    return std::any_of(kTransferRequests.begin(), kTransferRequests.end(),
                       [this](Request request) { return m_link.isPending(request); });
}

void ProgrammingSession::superviseTransfer() {
    if (transferRunning() && !transferPendingOrInFlight())
        PultNotAnswer();
}

void ProgrammingSession::sendFiringOnce(const ProgParam& layer) {
    m_firingOnce = layer;
    m_link.raise(Request::FiringProgramAndStart);
}

void ProgrammingSession::dropFiringOnce() {
    // With nothing stored, the raised request is left as it is.
    if (!m_firingOnce)
        return;
    m_firingOnce.reset();
    m_link.withdraw(Request::FiringProgramAndStart);
}

std::uint8_t ProgrammingSession::buildPayload(std::uint8_t command, PayloadSlots data) {
    // Only command 62 takes the one-time program, and exchange clears it as it is used, so command
    // 63 and any later 62 use the current layer.
    const bool once = m_firingOnce && command == code(Command::SendFiringProgramAndStart);
    const ProgParam layer = once ? *std::exchange(m_firingOnce, std::nullopt) : m_currentLayer();
    const std::optional<StepProgram> program =
        stepProgramFor(command, layer, m_link.status().modelCode);
    if (program) {
        if (program->valuesLimited)
            m_log.line(texts::transfer::kStepValuesLimited);
        const auto bytes = program->bytes();
        std::copy(bytes.begin(), bytes.end(), data.begin());
        // The whole program is copied, so the payload length is always its full byte size.
        return static_cast<std::uint8_t>(bytes.size());
    }
    // Every command outside the older three goes to the newer transfer.
    if (isOldTransferCommand(command))
        return m_old.buildPayload(command, data);
    return m_new.buildPayload(command, data);
}

void ProgrammingSession::acknowledged(std::uint8_t command, std::uint8_t value) {
    const TransferOutcome outcome = isOldTransferCommand(command)
                                        ? m_old.acknowledged(command, value)
                                        : m_new.acknowledged(command, value);
    // Running and Ignored leave the button as it is.
    if (outcome == TransferOutcome::Finished || outcome == TransferOutcome::Failed)
        setSendEnabled(true);
}

void ProgrammingSession::setSendEnabled(bool enabled) {
    // The callback hears only real changes, so enabling twice notifies once.
    if (m_sendEnabled == enabled)
        return;
    m_sendEnabled = enabled;
    if (m_onSendEnabledChanged)
        m_onSendEnabledChanged(enabled);
}

} // namespace krn
