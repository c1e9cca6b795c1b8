#include "gui/export/ExportWidgets.h"

#include "core/export/FileKinds.h"
#include "core/platform/Dialogs.h"
#include "core/state/YagiVar.h"

namespace bs::gui::exporting {

std::optional<std::string> AskForYagFile(const bs::exporting::FileKind& kind) {
  auto& dialogs = bs::TheDialogs();
  auto& state = bs::YagiVar::Global();
  dialogs.Beep();
  const auto description =
      dialogs.InputQuery("Zuzo description", "Describe yagi", state.YODescription);
  if (!description) return {};
  state.YODescription = *description;
  return dialogs.SaveFile(bs::exporting::DialogOptions(kind));
}

}  // namespace bs::gui::exporting
