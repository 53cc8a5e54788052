#pragma once

#include "core/TextPair.h"
#include "core/TraceLog.h"
#include "service/CalibrationLogbook.h"
#include "service/LogbookRecorder.h"
#include "service/ProcedureParts.h"
#include "service/ServiceOperation.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace krn {

// Told of every state a procedure enters; the service windows render the procedure from it.
class ProcedureObserver {
public:
    virtual ~ProcedureObserver() = default;
    virtual void procedureStateEntered(std::string_view procedure, std::string_view from,
                                       std::string_view to, std::string_view why) = 0;
};

// What every service procedure shares: the start with its refusals, the operator's stop, the end
// seen by the poll cycle (the followed operation moved on) and the logbook entry of each end. The
// controller runs the procedure; the console follows it on the answered poll ticks that the
// followed operation hands over.
//
// A procedure starts only on a furnace that answers, with no program running (on the console's
// side or on the furnace, mode 32) and no other operation followed: its stop would otherwise end
// the firing.
class ServiceProcedure : public OperationTickHandler {
public:
    ServiceProcedure(const ProcedureParts& parts, LogbookRecorder& recorder, ServiceOp operation,
                     LogbookProcedure procedure);
    ~ServiceProcedure() override;
    ServiceProcedure(const ServiceProcedure&) = delete;
    ServiceProcedure& operator=(const ServiceProcedure&) = delete;

    // The start button; false, after a box, when the procedure may not start now.
    bool start();
    // The stop button: the furnace is told to stop and the procedure ends as aborted.
    void stop();
    virtual bool running() const = 0;
    // Seconds since the start, while running.
    std::uint32_t elapsedSeconds() const;

    void setObserver(ProcedureObserver* observer) { m_observer = observer; }
    void setTrace(TraceLog* trace) { m_trace = trace; }

    // OperationTickHandler: the poll cycle's reaction to an error or a finish moved the followed
    // operation on.
    void operationLeft(ServiceOp next) override;

protected:
    // Procedure-specific refusal, after the common ones; shows its own box.
    virtual bool mayStart() { return true; }
    // Raises the start, follows the operation, logs and enters the first running state.
    virtual void begin() = 0;
    // The operator's stop: raises what the furnace needs and logs; the state is idle already.
    virtual void abort() = 0;
    // Enters the idle state.
    virtual void toIdle(std::string_view why) = 0;
    // The state the operator's stop leaves the procedure in, before abort().
    virtual void stopped() { toIdle("stopped by the operator"); }
    // How an operator's stop counts.
    virtual LogbookResult stopResult() const { return LogbookResult::Aborted; }
    // The progress step written to the logbook.
    virtual std::uint8_t progressStep() const { return status().testStep; }

    // Records the end in the logbook and enters idle; the caller then does the end's actions.
    void finish(LogbookResult result, std::string_view why);
    void record(LogbookResult result);
    // The transition function's common half: the trace line and the observer.
    void stateEntered(std::string_view from, std::string_view to, std::string_view why);

    FurnaceStatus& status() { return m_parts.link.status(); }
    const FurnaceStatus& status() const { return m_parts.link.status(); }
    void raise(Request request) { m_parts.link.raise(request); }
    void follow(ServiceOp op) { m_parts.operation.set(op); }
    ServiceOp operation() const { return m_operation; }
    std::string text(const TextPair& pair) const { return m_parts.catalogue.str(pair); }
    void logLine(const std::string& line) { m_parts.log.add(line); }
    DialogAnswer box(const TextPair& caption, const TextPair& message, DialogIcon icon,
                     DialogButtons buttons = DialogButtons::Ok,
                     DialogAnswer defaultAnswer = DialogAnswer::Ok);
    void sendNow();
    const ProcedureParts& parts() const { return m_parts; }

private:
    bool furnaceAnswers() const;
    bool furnaceBusy() const;

    ProcedureParts m_parts;
    LogbookRecorder& m_recorder;
    ServiceOp m_operation;
    LogbookProcedure m_procedure;
    ProcedureObserver* m_observer = nullptr;
    TraceLog* m_trace = nullptr;
    std::chrono::steady_clock::time_point m_startedAt{};
};

// A procedure with its own states; every one has an Idle state and a stateName() overload. The
// one transition function enterState() changes the state, writes the trace line and tells the
// observer.
template <typename State> class ProcedureMachine : public ServiceProcedure {
public:
    using ServiceProcedure::ServiceProcedure;

    State state() const { return m_state; }
    bool running() const override { return m_state != State::Idle; }

protected:
    void enterState(State next, std::string_view why) {
        if (next == m_state)
            return;
        const State previous = m_state;
        m_state = next;
        stateEntered(stateName(previous), stateName(next), why);
    }
    void toIdle(std::string_view why) override { enterState(State::Idle, why); }

private:
    State m_state = State::Idle;
};

} // namespace krn
