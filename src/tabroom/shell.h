#pragma once

#include <string>

namespace palavrine {

struct Tournament;
class Prompter;

// Opens a folder or document with the desktop's default handler.
class Shell {
  public:
    virtual ~Shell() = default;
    // True when the handler accepted the path.
    virtual bool open(const std::string& path) = 0;
};

// xdg-open, started directly (no shell between, so no path is ever interpreted); waits for it and
// reports its exit status.
class DesktopShell : public Shell {
  public:
    bool open(const std::string& path) override;
};

inline constexpr const char* kCouldNotOpenPath = "Could not open path.";

// The "Folders" menu's entries.
enum class FolderTarget { Tournament, Registration, LastRound, NextRound };

// `folder`, `folder` "/Registration", `folder` "/Round " roundsDone " - " branch, and the same with
// roundsDone+1.
std::string folderPath(const Tournament& tournament, FolderTarget target);
// The help page in the program's resources.
std::string helpFilePath();

// Open a folder or the help page; "Could not open path." ("Palavrine Alert") when that fails.
bool openFolder(const Tournament& tournament, FolderTarget target, Shell& shell, Prompter& prompter);
bool openHelp(Shell& shell, Prompter& prompter);

} // namespace palavrine
