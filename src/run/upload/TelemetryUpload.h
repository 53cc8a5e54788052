#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "core/TextPair.h"
#include "link/wire/FurnaceStatus.h"
#include "run/RunState.h"
#include "run/SecondCycleHooks.h"
#include "run/upload/HttpPoster.h"
#include "run/upload/UploadQueue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace krn {

struct UploadParts {
    RunState& run; // the countdowns, counted by the one-second cycle and cleared by run ends
    const FurnaceStatus& status;
    std::function<RunNames()> selection;        // the standard console's mass and layer
    std::function<std::string()> serverSetting; // "ServiceServer", read at every post
    HttpPoster& poster;
    const Clock& clock;
    OperatorDialogs& dialogs;
    MessageLog& log;
    const MessageCatalogue& catalogue;
    std::filesystem::path queueFile; // Telemetry/upload-queue.txt
};

// The telemetry upload: for a chosen time it posts the furnace's live state to the service
// server once a period, on the console's one-second tick. Start posts at once; then a form goes
// whenever the period's countdown reaches 0 while the upload's does not. Stop, the time running
// out, the end of a program (the countdown cleared by run control) and a server that refuses a
// form end it.
//
// Nothing is lost to a server that cannot be reached: a form without an answer (no network,
// time-out, status 5xx, 408, 429) waits in the queue with the time it was taken, and the queue
// goes out, oldest first, before the next form and every minute while it is not empty, with or
// without an upload running. One post at a time; a form due while one is on its way waits in
// the queue too.
class TelemetryUpload {
public:
    static constexpr std::array<std::uint32_t, 4> kPeriods{60, 30, 20, 10};          // seconds
    static constexpr std::array<std::uint32_t, 6> kDurations{60, 40, 30, 20, 10, 5}; // minutes
    static constexpr std::uint32_t kRetrySeconds = 60;

    explicit TelemetryUpload(const UploadParts& parts);
    ~TelemetryUpload();
    TelemetryUpload(const TelemetryUpload&) = delete;
    TelemetryUpload& operator=(const TelemetryUpload&) = delete;

    // Ends an upload that runs and starts a new one. Without a usable server address the
    // operator is told so and nothing starts (false).
    bool start(std::uint32_t periodSeconds, std::uint32_t minutes);
    void stop();
    // The period of the posts after the next.
    void setPeriod(std::uint32_t seconds) { m_period = seconds; }

    // After the one-second cycle has counted down.
    void onSecondTick();

    // An upload runs (the dialog's banner).
    bool active() const { return m_active; }
    // A form is on its way to the server.
    bool sending() const { return m_sending != Sending::Nothing; }
    // Forms that wait to be sent.
    std::size_t waiting() const { return m_queue.size(); }

private:
    // What is on its way: a fresh form, the queue's oldest, or a queued form the full queue
    // dropped meanwhile.
    enum class Sending : std::uint8_t { Nothing, Fresh, Queued, Dropped };

    void postDue();
    void sendQueued();
    void send(const std::string& body, Sending what);
    void answered(const HttpAnswer& answer);
    void delivered();
    void unanswered(const std::string& reason);
    void refused(int status);
    void enqueue(std::string body);
    void end(const TextPair& reason);
    void log(const TextPair& text, const std::string& detail = {});

    UploadParts m_parts;
    UploadQueue m_queue;
    bool m_active = false;
    std::uint32_t m_period = kPeriods.front();
    std::uint32_t m_lastSecondsLeft = 0; // the countdown seen last, to tell how it reached 0
    Sending m_sending = Sending::Nothing;
    std::string m_freshBody; // the fresh form on its way, queued when it gets no answer
    LocalDateTime m_freshTaken;
    std::uint32_t m_retryIn = kRetrySeconds;
    bool m_serverLost = false;
    // Cleared by the destructor, so that an answer arriving later finds no upload.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace krn
