#pragma once

// The texts the installer hands to Windows PowerShell, and the messages the remover shows.
// Pure functions, so they are tested as text on any platform.

#include <string>
#include <string_view>
#include <vector>

namespace kavora::install {

// `text` as a PowerShell single-quoted string: every quote character PowerShell accepts
// there (' and U+2018 to U+201B) is doubled, so no value can end the string early.
std::string psQuote(std::string_view text);

struct InstallPaths {
  std::string executable;  // the installed executable
  std::string folder;      // the install folder
  std::string icon;        // the icon file beside it
};

// Writes the Desktop and Start-menu shortcuts and the uninstall entry.
std::string installScript(const InstallPaths& paths);

struct RemovalPlan {
  std::string installFolder;
  std::string dataFolder;
  // False when the install folder is not plainly ours: the files are then left alone.
  bool removeFiles = false;
  // The launcher that asked for the removal; its files are deleted once it has ended.
  unsigned long launcherProcessId = 0;
};

// Removes the shortcuts and the uninstall entry, waits for the launcher to end, removes its
// files, and then tells the user what was done and what was not.
std::string removalScript(const RemovalPlan& plan);

// Shows one message in a message box titled with the product name.
std::string messageScript(std::string_view text);

// The arguments that run `script` hidden, after the program path: the script travels as
// base64 of its UTF-16 text, so no character of it is ever parsed as part of the command line.
std::vector<std::string> powerShellArguments(std::string_view script);

// The remover's messages, shared by the Windows script and the Linux layer.
std::string removedMessage(std::string_view dataFolder);
std::string incompleteMessage(const std::vector<std::string>& stillThere, std::string_view dataFolder);
std::string foreignFolderMessage(std::string_view installFolder, const std::vector<std::string>& stillThere,
                                 std::string_view dataFolder);
std::string stillRunningMessage();

}  // namespace kavora::install
