/*
 * Creates the service, office and autotest windows on first use, keeps them for later opens, and
 * deletes them in the destructor. The office window opens only after the entry dialog's password
 * passes the checker built from the console parameters and the hasher. refresh updates only the
 * windows that are visible, while relabel updates every window created so far.
 */
#include "ui/service/ServiceWindows.h"

#include "core/texts/WelcomeTexts.h"
#include "ui/TAddMass.h"
#include "ui/service/TFormAutotest.h"
#include "ui/service/TFormOffices.h"
#include "ui/service/TFormServices.h"

namespace krn {

ServiceWindows::ServiceWindows(const ServiceWindowParts& parts, const PasswordHasher& hasher,
                               std::function<TAddMass&()> entryDialog, QWidget* parent)
    : m_parts(parts)
    , m_password(parts.model.consoleParameters,
                 [&hasher](const std::string& stored, const std::string& entered) {
                     return hasher.verify(stored, entered);
                 })
    , m_entryDialog(std::move(entryDialog))
    , m_parent(parent) {}

// A window that was never created is still null, and deleting null does nothing.
ServiceWindows::~ServiceWindows() {
    delete m_autotest;
    delete m_offices;
    delete m_services;
}

void ServiceWindows::mmServiceBasicClick() {
    // The parameters request is raised before every opening of the service window, including a
    // reopening.
    m_parts.furnace.raise(Request::ReadParameters);
    if (!m_services)
        m_services = new TFormServices(m_parts, m_parent);
    m_services->showModally();
}

void ServiceWindows::mmOfficeClick() {
    if (!officePasswordGiven())
        return;
    if (!m_offices)
        m_offices = new TFormOffices(m_parts, m_parent);
    m_offices->showModally();
}

void ServiceWindows::mmAutotestClick() {
    if (!m_autotest)
        m_autotest = new TFormAutotest(m_parts, m_parent);
    // The autotest window is started through run rather than shown modally like the other two.
    m_autotest->run();
}

// The entry dialog asks for the office password; a wrong one gets its box.
bool ServiceWindows::officePasswordGiven() {
    const std::optional<std::string> entered =
        m_entryDialog().ask(EntryMode::ServicePassword, std::string_view());
    if (!entered)
        return false;
    if (m_password.accepts(*entered))
        return true;
    const MessageCatalogue& c = m_parts.model.catalogue;
    m_parts.dialogs.show({c.str(texts::welcome::kError), c.str(texts::welcome::kIncorrectPassword),
                          DialogIcon::Stop, DialogButtons::Ok, DialogAnswer::Ok});
    return false;
}

void ServiceWindows::refresh() {
    if (m_services && m_services->isVisible())
        m_services->refresh();
    if (m_offices && m_offices->isVisible())
        m_offices->refresh();
    if (m_autotest && m_autotest->isVisible())
        m_autotest->refresh();
}

void ServiceWindows::relabel() {
    if (m_services)
        m_services->relabel();
    if (m_offices)
        m_offices->relabel();
    if (m_autotest)
        m_autotest->relabel();
}

void ServiceWindows::cancelAutotest() {
    // Only a visible autotest window is rejected; a hidden or uncreated one is left as it is.
    if (m_autotest && m_autotest->isVisible())
        m_autotest->reject();
}

} // namespace krn
