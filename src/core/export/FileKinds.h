#pragma once
// The kinds of file the program saves or opens, each as one row: the dialog's title and filter,
// the extension, the proposed name and the folder the dialog starts in. Every dialog that saves
// or opens a file takes its options from its row.
#include <string>

#include "core/platform/Dialogs.h"

namespace bs::exporting {

// Where a dialog starts: the working directory, or a folder under it (when it exists).
enum class StartFolder { kWorkingDirectory, kYOFiles, kMmanaFiles };

struct FileKind {
  const char* title;
  const char* filter;        // "" for none
  const char* extension;     // without the dot
  const char* proposedName;  // "" when the caller proposes one
  StartFolder folder;
};

// A .yag file saved by the results screen's Create YO.
inline constexpr FileKind kYagFromDesign{"Save YO file",
                                         "Zuzo Optimiser (*.yag)|*.yag|All files (*.*)|*.*", "yag",
                                         "Untitled.yag", StartFolder::kYOFiles};
// A .yag file saved by the YO screen's Create YO file.
inline constexpr FileKind kYagFromYOScreen{"Save YO file",
                                           "YO files (*.yag)|*.yag|All files (*.*)|*.*", "yag",
                                           "Untitled.yag", StartFolder::kYOFiles};
// A .yag file opened by the YO screen's Load Yag file.
inline constexpr FileKind kYagToLoad{"Get YO file",
                                     "Zuzo Optimiser (*.yag)|*.yag|All files (*.*)|*.*", "yag",
                                     "Untitled.yag", StartFolder::kYOFiles};
// A .maa file of the MMANA-GAL screen; the name is the screen's.
inline constexpr FileKind kMaaFile{"Create a .MAA file", "", "maa", "", StartFolder::kMmanaFiles};
// A NEC-2 model of the results and YO screens.
inline constexpr FileKind kNecModel{"Save NEC-2 model",
                                    "NEC-2 models (*.nec)|*.nec|All files (*.*)|*.*", "nec",
                                    "Zuzo.nec", StartFolder::kWorkingDirectory};
// The table of a simulation sweep.
inline constexpr FileKind kSweepCsv{"Save CSV", "CSV files (*.csv)|*.csv|All files (*.*)|*.*",
                                    "csv", "Simulation.csv", StartFolder::kWorkingDirectory};
// The simulated S11 of a sweep, and a measured one laid beside it (Touchstone one-port).
inline constexpr FileKind kS1pSave{"Save .s1p",
                                   "Touchstone one-port (*.s1p)|*.s1p|All files (*.*)|*.*", "s1p",
                                   "Simulation.s1p", StartFolder::kWorkingDirectory};
inline constexpr FileKind kS1pLoad{"Load measurement",
                                   "Touchstone one-port (*.s1p)|*.s1p|All files (*.*)|*.*", "s1p",
                                   "", StartFolder::kWorkingDirectory};
// The builder's sheet of the Workshop screen.
inline constexpr FileKind kSheetPdf{"Save PDF", "PDF files (*.pdf)|*.pdf|All files (*.*)|*.*",
                                    "pdf", "Zuzo.pdf", StartFolder::kWorkingDirectory};

// The folder names under the working directory.
inline constexpr const char* kYOFilesFolder = "YOFiles";
inline constexpr const char* kMmanaFilesFolder = "MmanaFiles";

// The dialog options of a file kind, the folder taken from the working directory now; a
// non-empty `name` replaces the proposed name.
bs::FileDialogOptions DialogOptions(const FileKind& kind, const std::string& name = "");

}  // namespace bs::exporting
