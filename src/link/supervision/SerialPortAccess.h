#pragma once

#include <string>
#include <vector>

namespace krn {

// The serial side of the furnace link, implemented by the platform: the ports to try, and
// opening one as the link (9600 baud, 8 data bits, no parity, one stop bit).
class SerialPortAccess {
public:
    virtual ~SerialPortAccess() = default;
    // The ports to probe, in order: the platform's serial ports, then the ports named on the
    // command line (--port) and the simulator's pseudo-terminal when it runs.
    virtual std::vector<std::string> ports() = 0;
    // Opens the port as the furnace link the way the console opens a port: an open link is
    // closed first (a COM port with its " closed." line), the opening or its failure is logged
    // (" COM3 successfully opened.", " Error: port COM3 can't be opened."), the link is told and
    // the furnace's identity and parameter block are requested. True when the link is open.
    virtual bool openPort(const std::string& name) = 0;
};

} // namespace krn
