#pragma once

#include "core/Clock.h"
#include "core/TextPair.h"
#include "link/wire/FurnaceStatus.h"
#include "programs/ProgParam.h"
#include "run/SecondCycleHooks.h"

#include <string>
#include <vector>

namespace krn {

// What a report is of: the furnace as the console knows it, with the first status panel's text
// (its model and firmware) for a title, the user logged in, the moment of printing and the
// selected layer with its names.
struct ReportInputs {
    std::string furnaceTitle;
    const FurnaceStatus& furnace;
    std::string user;
    LocalDateTime printed;
    RunNames names;
    const ProgParam& layer;
};

// A parameter group: its title and the line of its values.
struct ReportGroup {
    std::string title;
    std::string line;
};

// The texts of a one-page report in the order they are printed; a painter puts them on paper
// with the graph below the profile heading.
struct ReportPage {
    bool pressing = false;
    std::string documentTitle; // the print job's name
    std::string title;
    std::string furnaceLine; // serial number (models that have one), firmware, heater hours
    std::string userLine;
    std::string dateLine;
    std::string massLine;
    std::string layerLine;
    std::string parametersHeading;
    std::vector<ReportGroup> groups;
    std::string profileHeading;
};

ReportPage reportPage(const ReportInputs& inputs, Language language);

// The console's date and time text: "05.03.2013 14:07:05".
std::string consoleDateTimeText(const LocalDateTime& moment);

// The heater's hours of work: the controller's counter (offset 0 of its parameter block, in
// thousandths of an hour), whole hours.
std::uint32_t heaterWorkHours(const FurnaceStatus& furnace);

} // namespace krn
