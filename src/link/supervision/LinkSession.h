#pragma once

#include <string>
#include <vector>

namespace krn {

// The console's side of finding and keeping the link, shared by the search, the port dialog,
// device arrival and the poll cycle.
struct LinkSession {
    std::string hidIdentity;           // identity (deviceIdentity()) of the open HID device
    std::vector<std::string> portList; // the main console's port list, as last refilled
    bool portListShown = false;        // the main console shows its port list for a manual pick
    bool reconnecting = false;         // the poll cycle closed the link to search again
    bool lostLinkWarned = true; // the lost-link notice was given; cleared when a search succeeds
};

} // namespace krn
