#pragma once

#include "run/profile/GraphView.h"
#include "run/profile/ProfilePicture.h"

#include <string>

namespace krn::tool {

// What `profile` prints of a picture drawn in the window `view`: JSON for scripts (one line, keys
// in a fixed order, times in seconds, colours as "#RRGGBB") and text for people.
std::string profileJson(const ProfilePicture& picture, const GraphView& view);
std::string profileText(const ProfilePicture& picture, const GraphView& view,
                        const std::string& mass, const std::string& layer);

} // namespace krn::tool
