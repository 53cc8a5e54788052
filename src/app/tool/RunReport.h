#pragma once

#include "app/tool/preview/RunPreview.h"

#include <string>

namespace krn::tool {

// What `run` prints of a preview. Times count from Start: seconds, rounded down, and the
// commands sent in milliseconds.

// For scripts, on one line:
// {"kind": "firing"|"pressing", "model": N, "end": "finished"|"aborted"|"error"|"unseen"|
//  "refused"|"limit", "seconds": N, "runs": [{"start": N, "end": N, "how": ..., "zoneDelta":
//  [9 N], "count": N, "samples": [N...]}], "log": [S...], "dialogs": [{"second": N, "caption":
//  S, "text": S, "answer": "ok"|"yes"|"no"|"cancel"}], "hints": [N...], "sent": [[MS, CODE,
//  ARG]...]}
std::string previewJson(const preview::PreviewSetup& setup, const preview::PreviewOutcome& outcome);

// For people: the layer, each run, each box and how the preview ended.
std::string previewText(const preview::PreviewSetup& setup, int row,
                        const preview::PreviewOutcome& outcome);

// What each trainer command answered when it was carried out, a line each.
std::string actionLines(const preview::PreviewOutcome& outcome);

} // namespace krn::tool
