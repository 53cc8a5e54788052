#pragma once

// A logic-layer header that slipped a Qt include in: the build check must refuse it.
#include <QString>
