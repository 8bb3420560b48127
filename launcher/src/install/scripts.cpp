/*
 * Builds the PowerShell script text that creates shortcuts and the uninstall entry, removes them,
 * or shows a message, plus plain-text messages worded like those the removal script shows. Every
 * outside value enters a script through psQuote as a single-quoted literal, lines end in CRLF, and
 * powerShellArguments packs a whole script into one encoded argument. The message pieces are
 * shared constants, so the run-time text and the C++ builders agree word for word.
 */
#include "install/scripts.hpp"

#include "install/product.hpp"
#include "install/utf8.hpp"

namespace kavora::install {
namespace {

// Messages are split into fixed pieces around folder names and lists, so the script can splice in
// $data, $folder and $left at run time.
constexpr std::string_view kRemovedLead = "Dovrel Kavora has been removed. Your books are kept in ";
constexpr std::string_view kRemovedTail = " in case you install it again.";
constexpr std::string_view kIncompleteLead = "Dovrel Kavora could not be removed completely. Still in place: ";
constexpr std::string_view kEntriesRemoved = "Dovrel Kavora removed its shortcuts and entries.";
constexpr std::string_view kForeignLead = " It left the folder ";
constexpr std::string_view kForeignTail = " alone because it is not a Dovrel Kavora install folder.";
constexpr std::string_view kBooksLead = " Your books are kept in ";
constexpr std::string_view kBooksTail = ".";

// The apostrophe and the range 0x2018 to 0x201B are the characters psQuote writes twice inside a
// literal.
bool isQuoteCharacter(std::uint32_t c) { return c == '\'' || (c >= 0x2018 && c <= 0x201B); }

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  // Every line, the last included, ends in CRLF.
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::string concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(part);
  return text;
}

// The same joining as PowerShell's -join '; '.
std::string joined(const std::vector<std::string>& items) {
  std::string list;
  // {"a", "b"} gives "a; b" and an empty list an empty string, matching $left -join '; ' in the
  // removal script.
  for (const auto& item : items) list += (list.empty() ? "" : "; ") + item;
  return list;
}

// Both shortcut folders as Windows reports them for the current user.
constexpr std::string_view kShortcutFolders =
    "foreach ($place in @([Environment]::GetFolderPath('Desktop'), [Environment]::GetFolderPath('Programs'))) {";

// The message box of the presentation framework; the script ends when the user closes it.
std::vector<std::string> showMessage(const std::string& textExpression) {
  // textExpression is PowerShell source, a quoted literal or a variable such as $text, not raw
  // text.
  return {"Add-Type -AssemblyName PresentationFramework",
          "[System.Windows.MessageBox]::Show(" + textExpression + ", " + psQuote(kDisplayName) + ") | Out-Null"};
}

}  // namespace

std::string psQuote(std::string_view text) {
  std::string quoted = "'";
  // Walks whole UTF-8 characters so a quote is recognised in multi-byte form; the original bytes
  // are appended whatever decodes, and each quote character twice, so "it's" becomes "'it''s'".
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t c = 0;
    std::size_t length = decodeUtf8OrReplacement(text, i, c);
    std::string_view character = text.substr(i, length);
    quoted.append(character);
    if (isQuoteCharacter(c)) quoted.append(character);
    i += length;
  }
  return quoted + "'";
}

std::string installScript(const InstallPaths& paths) {
  // SilentlyContinue lets a failed shortcut or registry write pass without stopping the rest of
  // the script.
  std::vector<std::string> lines = {
      "$ErrorActionPreference = 'SilentlyContinue'",
      "$exe = " + psQuote(paths.executable),
      "$folder = " + psQuote(paths.folder),
      "$icon = " + psQuote(paths.icon),
      "$name = " + psQuote(kDisplayName),
      "$shell = New-Object -ComObject WScript.Shell",
      std::string(kShortcutFolders),
      "  if (-not $place) { continue }",
      "  $link = $shell.CreateShortcut([IO.Path]::Combine($place, $name + '.lnk'))",
      "  $link.TargetPath = $exe",
      "  $link.WorkingDirectory = $folder",
      "  $link.IconLocation = $icon + ',0'",
      "  $link.Description = " + psQuote(kDescription),
      "  $link.Save()",
      "}",
      "$key = " + psQuote(kUninstallKey),
      "New-Item -Path $key -Force | Out-Null",
  };
  // Each call appends a line writing one string value under the uninstall key; valueExpression is
  // evaluated by PowerShell at run time.
  auto text = [&lines](std::string_view name, const std::string& valueExpression) {
    lines.push_back("New-ItemProperty -LiteralPath $key -Name " + psQuote(name) + " -PropertyType String -Value " +
                    valueExpression + " -Force | Out-Null");
  };
  text("DisplayName", "$name");
  text("DisplayVersion", psQuote(kVersion));
  text("Publisher", psQuote(kPublisher));
  text("URLInfoAbout", psQuote(kAboutAddress));
  text("DisplayIcon", "$icon");
  text("InstallLocation", "$folder");
  // Built at run time from $exe with the path in double quotes: C:\P Q\DovrelKavora.exe becomes
  // "C:\P Q\DovrelKavora.exe" --uninstall, one argument despite the space.
  text("UninstallString", "('\"' + $exe + '\" " + std::string(kUninstallArgument) + "')");
  for (std::string_view flag : {"NoModify", "NoRepair"}) {
    lines.push_back("New-ItemProperty -LiteralPath $key -Name " + psQuote(flag) +
                    " -PropertyType DWord -Value 1 -Force | Out-Null");
  }
  return joinLines(lines);
}

std::string removalScript(const RemovalPlan& plan) {
  // $left gathers whatever Test-Path still finds after each removal, and its count later picks the
  // message.
  std::vector<std::string> lines = {
      "$ErrorActionPreference = 'SilentlyContinue'",
      "$name = " + psQuote(kDisplayName),
      "$folder = " + psQuote(plan.installFolder),
      "$data = " + psQuote(plan.dataFolder),
      "$left = @()",
      std::string(kShortcutFolders),
      "  if (-not $place) { continue }",
      "  $link = [IO.Path]::Combine($place, $name + '.lnk')",
      "  Remove-Item -LiteralPath $link -Force",
      "  if (Test-Path -LiteralPath $link) { $left += $link }",
      "}",
      "$key = " + psQuote(kUninstallKey),
      "Remove-Item -LiteralPath $key -Recurse -Force",
      "if (Test-Path -LiteralPath $key) { $left += 'the uninstall entry' }",
  };
  // Without removeFiles the install folder is named in the message but left untouched.
  if (plan.removeFiles) {
    const std::string executable(kWindowsExecutableName);
    // The wait lasts at most 60 seconds; the deletions then run regardless, and a file still
    // locked lands in $left.
    lines.insert(lines.end(), {
        // The launcher's own executable cannot go while it runs.
        "$launcher = Get-Process -Id " + std::to_string(plan.launcherProcessId),
        "if ($launcher) { $launcher.WaitForExit(60000) | Out-Null }",
        "foreach ($file in @(" + psQuote(executable) + ", " + psQuote(executable + ".new") + ", " +
            psQuote(kWindowsIconFileName) + ")) {",
        "  $path = [IO.Path]::Combine($folder, $file)",
        "  Remove-Item -LiteralPath $path -Force",
        "  if (Test-Path -LiteralPath $path) { $left += $path }",
        "}",
        "if (-not (Get-ChildItem -LiteralPath $folder -Force)) { Remove-Item -LiteralPath $folder -Force }",
        "if (Test-Path -LiteralPath $folder) { $left += $folder }",
        "if ($left.Count -eq 0) { $text = " + psQuote(kRemovedLead) + " + $data + " + psQuote(kRemovedTail) + " }",
        "else { $text = " + psQuote(kIncompleteLead) + " + ($left -join '; ') + '.' + " + psQuote(kBooksLead) +
            " + $data + " + psQuote(kBooksTail) + " }",
    });
  } else {
    // The folder's files stay here, so the text always adds the foreign-folder note and the data
    // folder, as foreignFolderMessage builds it.
    lines.insert(lines.end(), {
        "if ($left.Count -eq 0) { $text = " + psQuote(kEntriesRemoved) + " }",
        "else { $text = " + psQuote(kIncompleteLead) + " + ($left -join '; ') + '.' }",
        "$text = $text + " + psQuote(kForeignLead) + " + $folder + " + psQuote(kForeignTail) + " + " +
            psQuote(kBooksLead) + " + $data + " + psQuote(kBooksTail),
    });
  }
  // The message box comes last, so the user sees the outcome only after every removal step has
  // run.
  for (auto& line : showMessage("$text")) lines.push_back(std::move(line));
  return joinLines(lines);
}

std::string messageScript(std::string_view text) { return joinLines(showMessage(psQuote(text))); }

// -EncodedCommand takes base64 of the UTF-16LE script, so the script's quotes and line breaks
// never need escaping on the command line.
std::vector<std::string> powerShellArguments(std::string_view script) {
  return {"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass",
          "-WindowStyle", "Hidden", "-EncodedCommand", base64(utf16le(script))};
}

std::string removedMessage(std::string_view dataFolder) { return concat({kRemovedLead, dataFolder, kRemovedTail}); }

// Same wording as the script's failure branch: remaining items joined by "; ", a full stop, then
// the data folder.
std::string incompleteMessage(const std::vector<std::string>& stillThere, std::string_view dataFolder) {
  return concat({kIncompleteLead, joined(stillThere), ".", kBooksLead, dataFolder, kBooksTail});
}

std::string foreignFolderMessage(std::string_view installFolder, const std::vector<std::string>& stillThere,
                                 std::string_view dataFolder) {
  // An empty list gives the plain success sentence, as $left.Count -eq 0 does in the script.
  std::string done = stillThere.empty() ? std::string(kEntriesRemoved) : concat({kIncompleteLead, joined(stillThere), "."});
  return concat({done, kForeignLead, installFolder, kForeignTail, kBooksLead, dataFolder, kBooksTail});
}

std::string stillRunningMessage() {
  return "Dovrel Kavora is still running. Close Dovrel Kavora first, then remove it again. Nothing was removed.";
}

}  // namespace kavora::install
