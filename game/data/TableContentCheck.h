#pragma once
#include <string>
#include <vector>

#include "game/config/ContentCheck.h"

namespace Chaatara {

// The table part of the content linter: the shipped tables loaded as the
// game loads them, then the cross-table checks, with sprite names answered
// from the real "Food" and "Icon" atlases and template names from the
// asset catalogue.
struct TableContentReport {
    // Why the tables did not load (the file, the row and the field); empty when they did.
    std::string loadError;
    std::vector<cfg::ContentIssue> issues;

    bool HasErrors() const { return !loadError.empty() || cfg::HasErrors(issues); }
    size_t WarningCount() const;
};

// Checks the tables under the current asset root. When the asset system has
// no catalogue yet it reads the root's "catalog.json", or, in a source tree
// that has none, scans the files.
TableContentReport CheckTableContent();

// Adds CheckTableContent to the content validator: every error becomes one
// of its faults (under the table's address), every warning a warning line of
// the log. Call once, before the validation runs.
void AddTableContentCheck();

}  // namespace Chaatara
