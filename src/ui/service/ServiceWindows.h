#pragma once

#include "console/PasswordHasher.h"
#include "service/ServicePassword.h"
#include "ui/service/ServiceWindowParts.h"

#include <functional>

class QWidget;

namespace krn {

class TAddMass;
class TFormAutotest;
class TFormOffices;
class TFormServices;

// The service menu's windows of every console: the service settings, the office parameters
// behind their password, and the autotest. Each is made at its first use and refreshed on the
// display tick while it is shown.
class ServiceWindows {
public:
    ServiceWindows(const ServiceWindowParts& parts, const PasswordHasher& hasher,
                   std::function<TAddMass&()> entryDialog, QWidget* parent);
    ~ServiceWindows();
    ServiceWindows(const ServiceWindows&) = delete;
    ServiceWindows& operator=(const ServiceWindows&) = delete;

    void mmServiceBasicClick();
    void mmOfficeClick();
    void mmAutotestClick();

    void refresh();
    void relabel();
    // The furnace's error closed the autotest with its cancel result.
    void cancelAutotest();

    TFormServices* services() const { return m_services; }
    TFormOffices* offices() const { return m_offices; }
    TFormAutotest* autotest() const { return m_autotest; }
    Furnace& furnace() const { return m_parts.furnace; }

private:
    bool officePasswordGiven();

    ServiceWindowParts m_parts;
    StoredServicePassword m_password;
    std::function<TAddMass&()> m_entryDialog;
    QWidget* m_parent;
    TFormServices* m_services = nullptr;
    TFormOffices* m_offices = nullptr;
    TFormAutotest* m_autotest = nullptr;
};

} // namespace krn
