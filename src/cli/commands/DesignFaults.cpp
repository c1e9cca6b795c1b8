#include "cli/commands/DesignFaults.h"

#include <algorithm>
#include <optional>

#include "core/design/EntryTable.h"
#include "core/state/BoxTable.h"

namespace bs::cli {

namespace {

using bs::design::Box;

// The line of the saved-data file that held the row's text; 0 when the file had none.
int FileLineOf(const bs::BoxRow& row, const SavedFile& saved) {
  if (!row.text.IsKept()) return 0;
  bs::YagiVar::State texts = saved.texts;
  const std::string* text = &row.text.Of(texts);
  for (std::size_t i = 0; i < bs::SaveInfo::kSavedTexts; ++i)
    if (&bs::SaveInfo::SavedText(texts, i) == text) return saved.lines[i];
  return 0;
}

bool IsSizeBox(int box) {
  const auto& sizes = bs::design::kSizeBoxes;
  return std::find(sizes.begin(), sizes.end(), static_cast<Box>(box)) != sizes.end();
}

// True when the box's text is the file's: not typed as an option, and not a band preset that
// a frequency option put there.
bool TextFromFile(const bs::BoxRow& row, const DesignRequest& request) {
  if (request.boxes.count(static_cast<Box>(row.box))) return false;
  const bool presetsApplied = request.boxes.count(bs::design::kFreqBox) != 0;
  return !(presetsApplied && IsSizeBox(row.box));
}

}  // namespace

std::string FaultOrigin(const bs::Error& error, const DesignRequest& request,
                        const SavedFile* saved) {
  const bs::BoxRow* row = error.Row();
  if (!row || !row->option) return {};
  if (saved && row != &bs::design::VelocityFactorRow() && TextFromFile(*row, request)) {
    const std::string file = bs::PathForMessage(saved->path);
    if (const int line = FileLineOf(*row, *saved)) return file + " line " + std::to_string(line);
    // A file that is no saved-data file (a .yag given to --from) lacks the line altogether.
    return file + " (no " + row->option + " in it)";
  }
  return row->option;
}

DesignOutcome RunDesignNamingFaults(const DesignRequest& request, std::ostream& warningStream) {
  std::optional<SavedFile> saved;
  if (request.fromFile) saved = ReadSavedFile(*request.fromFile);
  const SavedFile* file = saved ? &*saved : nullptr;
  try {
    return RunDesign(request, file, warningStream);
  } catch (const bs::Error& e) {
    const std::string origin = FaultOrigin(e, request, file);
    if (origin.empty()) throw;
    throw bs::Error(origin + ": " + e.what());
  }
}

}  // namespace bs::cli
