#pragma once
// What the export screens share beyond the widget kit: the questions before a .yag file is
// written.
#include <optional>
#include <string>

#include "core/export/FileKinds.h"

namespace bs::gui::exporting {

// The questions before a .yag file is written: the default beep, the description (kept in
// YODescription) and the save dialog with the given filter. Nothing when the user cancels either.
std::optional<std::string> AskForYagFile(const bs::exporting::FileKind& kind);

}  // namespace bs::gui::exporting
