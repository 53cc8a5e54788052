#pragma once

#include "link/wire/FurnaceMode.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace krn {

// What the console follows on the furnace (`serviceOperation`): a mode entry the poll cycle
// handled, a running program, or a service procedure started from a service window. An
// operation that puts the furnace into a mode of its own carries that mode's code.
enum class ServiceOp : std::uint8_t {
    None = 0,
    TemperatureAdjustment = 1,
    Autotest = code(FurnaceMode::Autotest),
    DriveCalibration = code(FurnaceMode::DriveCalibration),
    VacuumCalibration = code(FurnaceMode::VacuumCalibration),
    OverheatAdjustment = code(FurnaceMode::OverheatAdjustment),
    ErrorMode = code(FurnaceMode::Error),
    FinishMode = code(FurnaceMode::Finish),
    Program = code(FurnaceMode::Program),
    StandbyMode = code(FurnaceMode::Standby),
    NightMode = code(FurnaceMode::Night),
    HeaterFiring = code(FurnaceMode::HeaterFiring),
};

// Follows one operation on every answered poll tick.
class OperationTickHandler {
public:
    virtual ~OperationTickHandler() = default;
    virtual void operationTick() = 0;
    // The followed operation stopped being this handler's: the poll cycle's reaction to an error
    // or a finish, or whoever ended it, named `next`.
    virtual void operationLeft(ServiceOp /*next*/) {}
};

// The followed operation and the hand-over table: every answered poll tick goes to the handler
// attached to the operation followed now; operations without a handler get nothing.
class ServiceOperation {
public:
    ServiceOp value() const { return m_value; }
    bool is(ServiceOp op) const { return m_value == op; }
    // A change tells the handler of the operation left.
    void set(ServiceOp op);

    // One handler per operation; attaching again replaces it.
    void attach(ServiceOp op, OperationTickHandler& handler);
    void detach(ServiceOp op);

    void handOverTick();

private:
    OperationTickHandler* handlerOf(ServiceOp op) const;

    ServiceOp m_value = ServiceOp::None;
    std::vector<std::pair<ServiceOp, OperationTickHandler*>> m_handlers;
};

} // namespace krn
