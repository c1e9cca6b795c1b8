#include "core/export/FileKinds.h"

#include "core/export/YagFile.h"
#include "core/platform/TextFile.h"

namespace bs::exporting {

namespace {

std::string FolderOf(StartFolder folder) {
  switch (folder) {
    case StartFolder::kYOFiles:
      return ExportStartFolder(kYOFilesFolder);
    case StartFolder::kMmanaFiles:
      return ExportStartFolder(kMmanaFilesFolder);
    case StartFolder::kWorkingDirectory:
      break;
  }
  return bs::CurrentDir();
}

}  // namespace

bs::FileDialogOptions DialogOptions(const FileKind& kind, const std::string& name) {
  bs::FileDialogOptions options;
  options.title = kind.title;
  options.initialDir = FolderOf(kind.folder);
  options.defaultExt = kind.extension;
  options.filter = kind.filter;
  options.fileName = name.empty() ? kind.proposedName : name;
  return options;
}

}  // namespace bs::exporting
