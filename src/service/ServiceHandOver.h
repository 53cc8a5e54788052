#pragma once

#include "link/supervision/PollTickHandOver.h"
#include "link/wire/FurnaceLink.h"
#include "service/ServiceOperation.h"
#include "service/ServiceProcedures.h"

namespace krn {

// The service side of every answered poll tick: while the office parameters window is open the
// tick also reads its measurements, and the tick goes on to the procedures' logbook and to the
// followed operation.
class ServiceHandOver final : public PollTickHandOver {
public:
    ServiceHandOver(FurnaceLink& link, ServiceOperation& operation)
        : m_link(link)
        , m_operation(operation) {}

    void setOfficeFormOpen(bool open) { m_officeFormOpen = open; }
    void setProcedures(ServiceProcedures* procedures) { m_procedures = procedures; }

    void raiseTickReads() override;
    void handOverTick() override;

private:
    FurnaceLink& m_link;
    ServiceOperation& m_operation;
    ServiceProcedures* m_procedures = nullptr;
    bool m_officeFormOpen = false;
};

} // namespace krn
