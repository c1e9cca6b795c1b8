#pragma once
// Where a refused design comes from. The calculation names the box it was reading when it
// failed; the command line names what the user gave for that box: its option, or the line of
// the saved-data file that held its text.
#include <string>

#include "cli/commands/DesignRequest.h"
#include "core/platform/Errors.h"

namespace bs::cli {

// The option ("--element-diam") or the saved-data file's line ("Zuzo.cnf line 49") that gave
// the text of the box the error names; empty when the error names no box.
std::string FaultOrigin(const bs::Error& error, const DesignRequest& request,
                        const SavedFile* saved);

// RunDesign, with a refusal prefixed by the option or file line it comes from.
DesignOutcome RunDesignNamingFaults(const DesignRequest& request, std::ostream& warningStream);

}  // namespace bs::cli
