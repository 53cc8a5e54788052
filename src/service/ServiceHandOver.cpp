/*
 * Adds Ambient and Adc reads to each poll tick while the office window is open, and passes the
 * answered tick first to the procedures, if set, then to the followed operation.
 */
#include "service/ServiceHandOver.h"

#include <array>

namespace krn {

namespace {

constexpr std::array<Request, 2> kOfficeReads{Request::Ambient, Request::Adc};

} // namespace

void ServiceHandOver::raiseTickReads() {
    if (!m_officeFormOpen)
        return;
    for (Request read : kOfficeReads)
        m_link.raise(read);
}

void ServiceHandOver::handOverTick() {
    if (m_procedures)
        m_procedures->tick();
    m_operation.handOverTick();
}

} // namespace krn
