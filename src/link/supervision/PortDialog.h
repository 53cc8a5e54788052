#pragma once

#include <cstdint>
#include <string>

namespace krn {

// How the port dialog was closed.
enum class PortDialogResult : std::uint8_t {
    Ok,     // the operator chose a port
    Cancel, // the operator closed it without a choice
    Abort,  // the search found the furnace meanwhile and closed it
};

struct PortChoice {
    PortDialogResult result = PortDialogResult::Cancel;
    std::string port; // the chosen port, with Ok
};

// The port selection dialog as the search and the poll cycle use it. It is created on first use
// and kept; the window itself belongs to the user interface.
class PortDialog {
public:
    virtual ~PortDialog() = default;
    // Shows the dialog modally and returns how it was closed. Timers keep running meanwhile.
    virtual PortChoice exec() = 0;
    virtual bool isShowing() const = 0;
    // Closes a showing dialog with PortDialogResult::Abort.
    virtual void closeWithAbort() = 0;
    // The dialog's automatic search box; true while the dialog does not exist yet.
    virtual bool automaticSearch() const = 0;
    // Shows or hides the busy panel and its animation, if the dialog is visible.
    virtual void showBusy(bool busy) = 0;
};

} // namespace krn
