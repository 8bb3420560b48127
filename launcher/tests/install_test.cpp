// The installer's pure parts: path cleaning and comparison, the PowerShell texts and their
// quoting, the desktop entry, the icon file; and the Linux copy step against real files.

#include "install/desktop_entry.hpp"
#include "install/icon.hpp"
#include "install/installer.hpp"
#include "install/paths.hpp"
#include "install/scripts.hpp"
#include "support/temp_folder.hpp"

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kavora::install {
namespace {
namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

constexpr PathStyle kWin = PathStyle::Windows;
constexpr PathStyle kPosix = PathStyle::Posix;

// Every quote character PowerShell knows, the characters cmd and PowerShell treat specially,
// and Urdu letters.
const std::string kNastyFolder = "C:\\Users\\O'Brien \xE2\x80\x99\xE2\x80\x98\xE2\x80\x9A\xE2\x80\x9B$`%&^()[] "
                                 "\xD8\xA7\xD8\xB1\xD8\xAF\xD9\x88\\AppData\\Local\\Programs\\DovrelKavora";

TEST(CleanPath, CollapsesSeparatorsDotsAndTrailingSeparators) {
  struct Case {
    PathStyle style;
    const char* in;
    const char* out;
  };
  for (const Case& c : {
           Case{kWin, "C:\\Users\\A\\AppData\\Local", "C:\\Users\\A\\AppData\\Local"},
           Case{kWin, "C:/Users//A\\\\AppData/./Local/", "C:\\Users\\A\\AppData\\Local"},
           Case{kWin, "C:\\Users\\A\\Downloads\\..\\AppData\\.\\Local", "C:\\Users\\A\\AppData\\Local"},
           Case{kWin, "C:\\..\\..\\Windows", "C:\\Windows"},
           Case{kWin, "C:\\", "C:\\"},
           Case{kWin, "C:\\\\", "C:\\"},
           Case{kWin, "C:\\Users\\..", "C:\\"},
           Case{kWin, "C:relative\\.\\x", "C:relative\\x"},
           Case{kWin, "\\\\server\\share\\\\folder\\", "\\\\server\\share\\folder"},
           Case{kWin, "..\\a\\..\\..\\b", "..\\..\\b"},
           Case{kWin, ".\\", "."},
           Case{kPosix, "/home//a/./.cache/../.cache/Programs/", "/home/a/.cache/Programs"},
           Case{kPosix, "/..", "/"},
           Case{kPosix, "a\\b/../c", "c"},
       }) {
    EXPECT_EQ(cleanPath(c.in, c.style), c.out) << c.in;
  }
}

// Both paths are cleaned first. Windows then ignores letter case beyond ASCII too, as the Latin,
// Cyrillic and Greek cases show, while POSIX compares the cleaned spellings exactly. "C:\" and
// "c:" differ because a drive root and a drive-relative path are different paths.
TEST(SamePath, WindowsIgnoresLetterCaseAndSpellingPosixOnlySpelling) {
  struct Case {
    PathStyle style;
    const char* a;
    const char* b;
    bool same;
  };
  for (const Case& c : {
           Case{kWin, "C:\\Users\\Ali\\AppData\\Local\\Programs\\DovrelKavora\\DovrelKavora.exe",
                "c:/users/ALI/appdata/local/./programs//dovrelkavora/DOVRELKAVORA.EXE", true},
           Case{kWin, "C:\\Users\\\xC3\x84RGER\\x.exe", "C:\\Users\\\xC3\xA4rger\\X.EXE", true},        // Ä, ä
           Case{kWin, "C:\\Users\\\xD0\x98\xD0\x92\xD0\x90\xD0\x9D", "c:\\users\\\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD", true},  // Cyrillic
           Case{kWin, "C:\\Users\\\xCE\xA3\xCE\x91", "C:\\Users\\\xCF\x83\xCE\xB1", true},                // Greek
           Case{kWin, "C:\\Users\\\xD8\xB9\xD9\x84\xDB\x8C\\x", "C:\\Users\\\xD8\xB9\xD9\x84\xDB\x8C\\X", true},  // Urdu
           Case{kWin, "C:\\Users\\A\\Downloads\\DovrelKavora.exe", "C:\\Users\\A\\AppData\\DovrelKavora.exe", false},
           Case{kWin, "C:\\a\\DovrelKavora.exe", "D:\\a\\DovrelKavora.exe", false},
           Case{kWin, "C:\\a\\b\\..\\DovrelKavora.exe", "C:\\a\\DovrelKavora.exe", true},
           Case{kWin, "C:\\", "c:", false},
           Case{kPosix, "/home/a/.cache/Programs/DovrelKavora/DovrelKavora", "/home/a//.cache/./Programs/DovrelKavora/DovrelKavora", true},
           Case{kPosix, "/home/a/DovrelKavora", "/home/A/DovrelKavora", false},
       }) {
    EXPECT_EQ(samePath(c.a, c.b, c.style), c.same) << c.a << " vs " << c.b;
  }
}

// A folder is removable only when its cleaned form is absolute, ends in the Programs folder and
// then the program's folder (case-insensitive only on Windows), and neither contains nor lies
// inside the data folder. A mere shared prefix, as with ...DovrelKavoraData, is not containment.
TEST(RemovableInstallFolder, OnlyAnAbsoluteProgramsDovrelKavoraFolderApartFromTheData) {
  struct Case {
    PathStyle style;
    const char* folder;
    const char* data;
    bool removable;
  };
  for (const Case& c : {
           Case{kWin, "C:\\Users\\A\\AppData\\Local\\Programs\\DovrelKavora", "C:\\Users\\A\\AppData\\Roaming\\DovrelKavora", true},
           Case{kWin, "c:/users/a/appdata/local/PROGRAMS/dovrelkavora/", "C:\\Users\\A\\AppData\\Roaming\\DovrelKavora", true},
           Case{kWin, "Programs\\DovrelKavora", "DovrelKavora", false},                      // relative
           Case{kWin, "C:\\Users\\A\\AppData\\Local\\DovrelKavora", "D:\\Data", false},       // not under Programs
           Case{kWin, "C:\\Programs\\DovrelKavora\\..", "D:\\Data", false},                   // cleans to C:\Programs
           Case{kWin, "C:\\X\\Programs\\DovrelKavora", "C:\\X\\Programs\\DovrelKavora\\DovrelKavora", false},  // holds the data
           Case{kWin, "C:\\X\\Programs\\DovrelKavora", "c:\\x\\programs", false},             // held by the data
           Case{kWin, "C:\\X\\Programs\\DovrelKavora", "C:\\X\\Programs\\DovrelKavoraData", true},
           Case{kPosix, "/home/a/.cache/Programs/DovrelKavora", "/home/a/.config/DovrelKavora", true},
           Case{kPosix, "/home/a/.cache/programs/dovrelkavora", "/home/a/.config/DovrelKavora", false},
           Case{kPosix, "/", "/home/a/.config/DovrelKavora", false},
       }) {
    EXPECT_EQ(isRemovableInstallFolder(c.folder, c.data, c.style), c.removable) << c.folder << " / " << c.data;
  }
}

// Reads a PowerShell single-quoted string at `at` the way PowerShell's tokenizer does: a
// quote character followed by another stands for the second; a lone one ends the string.
std::optional<std::string> readPsLiteral(const std::string& text, std::size_t& at) {
  // The length of a quote at i: 1 for an ASCII apostrophe, 3 for the UTF-8 sequence E2 80 followed
  // by a byte from 0x98 to 0x9B, and 0 for anything else, including a sequence cut off at the end
  // of the text.
  auto quoteLength = [&](std::size_t i) -> std::size_t {
    if (i < text.size() && text[i] == '\'') return 1;
    if (i + 2 < text.size() && text.compare(i, 2, "\xE2\x80") == 0 &&
        static_cast<unsigned char>(text[i + 2]) >= 0x98 && static_cast<unsigned char>(text[i + 2]) <= 0x9B) {
      return 3;
    }
    return 0;
  };
  std::size_t opening = quoteLength(at);
  if (opening == 0) return std::nullopt;
  std::string value;
  for (std::size_t i = at + opening; i < text.size();) {
    // Two quotes in a row, of any mix, stand for the second one; appending `next` bytes from i + q
    // keeps that second quote's own bytes.
    if (std::size_t q = quoteLength(i)) {
      std::size_t next = quoteLength(i + q);
      if (next == 0) {
        // `at` is left just past the closing quote, so the caller can check what follows the
        // literal.
        at = i + q;
        return value;
      }
      value.append(text, i + q, next);
      i += q + next;
      continue;
    }
    value.push_back(text[i++]);
  }
  return std::nullopt;  // never closed
}

// The value assigned by the line "$name = '...'" of a script.
std::optional<std::string> assignedLiteral(const std::string& script, const std::string& variable) {
  // Prefixing the script with CRLF lets an assignment on the first line match the same lead as
  // later lines. Because the offset found counts those two extra bytes, 2 is taken off to point
  // into the script itself.
  std::string lead = "\r\n$" + variable + " = ";
  std::size_t at = ("\r\n" + script).find(lead);
  if (at == std::string::npos) return std::nullopt;
  at += lead.size() - 2;
  auto value = readPsLiteral(script, at);
  // The literal must be followed directly by CRLF, so a line with anything after its literal does
  // not count as a match.
  if (value && script.compare(at, 2, "\r\n") != 0) return std::nullopt;  // trailing text after the literal
  return value;
}

// psQuote's output must read back to its input as exactly one literal. The last check shows that
// each quote character is doubled by repeating itself, not by inserting an apostrophe.
TEST(PsQuote, EveryQuoteCharacterRoundTrips) {
  for (std::string value : {std::string(""), std::string("plain"), std::string("'"), std::string("''"),
                            std::string("a'b"), std::string("\xE2\x80\x99\xE2\x80\x98\xE2\x80\x9A\xE2\x80\x9B"),
                            std::string("end\xE2\x80\x99"), std::string("'\xE2\x80\x99'"), kNastyFolder}) {
    std::string quoted = psQuote(value);
    std::size_t at = 0;
    EXPECT_EQ(readPsLiteral(quoted, at), value) << quoted;
    EXPECT_EQ(at, quoted.size()) << "the literal ends exactly at its closing quote: " << quoted;
  }
  EXPECT_EQ(psQuote("O'Brien\xE2\x80\x9B"), "'O''Brien\xE2\x80\x9B\xE2\x80\x9B'");
}

// The three paths and the display name must come back from their assignment lines as literals.
// Every shortcut and uninstall registry line must then use those variables in place of raw paths.
TEST(InstallScript, InsertsThePathsAsLiteralsAndWritesShortcutsAndEveryUninstallValue) {
  InstallPaths paths{kNastyFolder + "\\DovrelKavora.exe", kNastyFolder, kNastyFolder + "\\DovrelKavora.ico"};
  std::string script = installScript(paths);
  EXPECT_EQ(assignedLiteral(script, "exe"), paths.executable);
  EXPECT_EQ(assignedLiteral(script, "folder"), paths.folder);
  EXPECT_EQ(assignedLiteral(script, "icon"), paths.icon);
  EXPECT_EQ(assignedLiteral(script, "name"), "Dovrel Kavora");

  for (const char* expected : {
           "New-Object -ComObject WScript.Shell",
           "[Environment]::GetFolderPath('Desktop'), [Environment]::GetFolderPath('Programs')",
           "$link = $shell.CreateShortcut([IO.Path]::Combine($place, $name + '.lnk'))",
           "$link.TargetPath = $exe\r\n", "$link.WorkingDirectory = $folder\r\n", "$link.IconLocation = $icon + ',0'\r\n",
           "$link.Save()",
           "$key = 'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\DovrelKavora'\r\n",
           "New-Item -Path $key -Force",
           "-Name 'DisplayName' -PropertyType String -Value $name -Force",
           "-Name 'DisplayVersion' -PropertyType String -Value '1.0.0' -Force",
           "-Name 'Publisher' -PropertyType String -Value 'Dovrel Labs' -Force",
           "-Name 'URLInfoAbout' -PropertyType String -Value 'https://dovrellabs.pk' -Force",
           "-Name 'DisplayIcon' -PropertyType String -Value $icon -Force",
           "-Name 'InstallLocation' -PropertyType String -Value $folder -Force",
           "-Name 'UninstallString' -PropertyType String -Value ('\"' + $exe + '\" --uninstall') -Force",
           "-Name 'NoModify' -PropertyType DWord -Value 1 -Force",
           "-Name 'NoRepair' -PropertyType DWord -Value 1 -Force",
       }) {
    EXPECT_NE(script.find(expected), std::string::npos) << expected;
  }
  // The paths appear only inside their literals, nowhere as bare text.
  EXPECT_EQ(script.find("O'Brien"), std::string::npos);
}

// The plan holds the install folder, the data folder, whether the folder may be removed, and the
// launcher's process id. The script must delete the shortcuts, then the uninstall key, then wait
// up to 60 s for that process, then delete only the listed files, then the folder only if it is
// empty, and finally show a message.
TEST(RemovalScript, WaitsForTheLauncherThenRemovesOnlyItsOwnFilesAndSaysWhatHappened) {
  RemovalPlan plan{kNastyFolder, "C:\\Users\\O'Brien\\AppData\\Roaming\\DovrelKavora", true, 4242};
  std::string script = removalScript(plan);
  EXPECT_EQ(assignedLiteral(script, "folder"), plan.installFolder);
  EXPECT_EQ(assignedLiteral(script, "data"), plan.dataFolder);
  auto position = [&script](const char* text) {
    std::size_t at = script.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    return at;
  };
  std::size_t links = position("Remove-Item -LiteralPath $link -Force");
  std::size_t entry = position("Remove-Item -LiteralPath $key -Recurse -Force");
  std::size_t wait = position("$launcher = Get-Process -Id 4242\r\nif ($launcher) { $launcher.WaitForExit(60000)");
  std::size_t files = position("foreach ($file in @('DovrelKavora.exe', 'DovrelKavora.exe.new', 'DovrelKavora.ico'))");
  std::size_t folder = position("if (-not (Get-ChildItem -LiteralPath $folder -Force)) { Remove-Item -LiteralPath $folder -Force }");
  std::size_t message = position("[System.Windows.MessageBox]::Show($text, 'Dovrel Kavora')");
  EXPECT_LT(links, entry);
  EXPECT_LT(entry, wait);
  EXPECT_LT(wait, files);
  EXPECT_LT(files, folder);
  EXPECT_LT(folder, message);
  position("if ($left.Count -eq 0) { $text = 'Dovrel Kavora has been removed. Your books are kept in ' + $data + "
           "' in case you install it again.' }");
  position("'Dovrel Kavora could not be removed completely. Still in place: ' + ($left -join '; ')");
  // No rmdir, and the folder only ever as -LiteralPath, so wildcard characters such as [ ] in the
  // folder name are never expanded.
  EXPECT_EQ(script.find("rmdir"), std::string::npos);
  EXPECT_EQ(script.find("-Path $folder"), std::string::npos) << "paths only ever as -LiteralPath";
}

// With the removable flag false, the script still removes the shortcuts and the key, but it
// neither waits for the launcher nor touches any file or the folder, and its message says the
// folder was left alone.
TEST(RemovalScript, LeavesAForeignFolderAloneAndSaysSo) {
  std::string script = removalScript({"D:\\Games", "C:\\Users\\A\\AppData\\Roaming\\DovrelKavora", false, 7});
  EXPECT_NE(script.find("Remove-Item -LiteralPath $link -Force"), std::string::npos);
  EXPECT_NE(script.find("Remove-Item -LiteralPath $key -Recurse -Force"), std::string::npos);
  for (const char* absent : {"Get-Process", "$file", "Remove-Item -LiteralPath $folder", "Remove-Item -LiteralPath $path"}) {
    EXPECT_EQ(script.find(absent), std::string::npos) << absent;
  }
  EXPECT_NE(script.find("' alone because it is not a Dovrel Kavora install folder.'"), std::string::npos);
  EXPECT_EQ(foreignFolderMessage("D:\\Games", {}, "C:\\Data"),
            "Dovrel Kavora removed its shortcuts and entries. It left the folder D:\\Games alone because it is not a "
            "Dovrel Kavora install folder. Your books are kept in C:\\Data.");
}

TEST(Messages, SayWhatWasDone) {
  EXPECT_EQ(removedMessage("C:\\Users\\A\\AppData\\Roaming\\DovrelKavora"),
            "Dovrel Kavora has been removed. Your books are kept in C:\\Users\\A\\AppData\\Roaming\\DovrelKavora in case "
            "you install it again.");
  EXPECT_EQ(incompleteMessage({"/a/DovrelKavora", "/b/x.desktop"}, "/data"),
            "Dovrel Kavora could not be removed completely. Still in place: /a/DovrelKavora; /b/x.desktop. Your books "
            "are kept in /data.");
  EXPECT_NE(stillRunningMessage().find("Close Dovrel Kavora first"), std::string::npos);
  EXPECT_NE(stillRunningMessage().find("Nothing was removed."), std::string::npos);
  // The message text is quoted the way psQuote quotes, so each quote character in it appears
  // doubled.
  std::string script = messageScript("It's \xE2\x80\x99" "done\xE2\x80\x99");
  EXPECT_NE(script.find("Show('It''s \xE2\x80\x99\xE2\x80\x99" "done\xE2\x80\x99\xE2\x80\x99', 'Dovrel Kavora')"),
            std::string::npos)
      << script;
}

// -EncodedCommand takes Base64 of the script's UTF-16LE bytes: "A" is 41 00, which gives QQA=. A
// character beyond the Basic Multilingual Plane becomes a surrogate pair of four bytes.
TEST(PowerShellArguments, HiddenNoProfileAndTheScriptAsBase64OfUtf16) {
  struct Case {
    const char* script;
    const char* encoded;
  };
  for (const Case& c : {Case{"A", "QQA="}, Case{"A\xE2\x80\x99", "QQAZIA=="},  // U+2019
                        Case{"\xF0\x9F\x98\x80", "PdgA3g=="},                  // a surrogate pair
                        Case{"\xD8\xA7", "JwY="}}) {                            // Urdu alif
    std::vector<std::string> expected = {"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass",
                                         "-WindowStyle", "Hidden", "-EncodedCommand", c.encoded};
    EXPECT_EQ(powerShellArguments(c.script), expected) << c.script;
  }
}

// Only argv[1] equal to "--uninstall" byte for byte asks for removal. Later arguments are ignored,
// and a different case, a trailing space or a single dash does not count.
TEST(RemovalRequested, OnlyTheExactFirstArgument) {
  struct Case {
    std::vector<const char*> argv;
    bool removes;
  };
  for (const Case& c : {Case{{"k"}, false}, Case{{"k", "--uninstall"}, true}, Case{{"k", "--uninstall", "x"}, true},
                        Case{{"k", "x", "--uninstall"}, false}, Case{{"k", "--Uninstall"}, false},
                        Case{{"k", "--uninstall "}, false}, Case{{"k", "-uninstall"}, false}}) {
    EXPECT_EQ(removalRequested(static_cast<int>(c.argv.size()), c.argv.data()), c.removes) << c.argv.size();
  }
}

TEST(DesktopEntry, ExecQuotingAndEscapes) {
  struct Case {
    const char* argument;
    const char* exec;
  };
  for (const Case& c : {Case{"/home/ali/.cache/Programs/DovrelKavora/DovrelKavora", "/home/ali/.cache/Programs/DovrelKavora/DovrelKavora"},
                        Case{"/home/o'brien/my books/Kavora", "\"/home/o'brien/my books/Kavora\""},
                        Case{"/h/$x`y\"z\\w", "\"/h/\\$x\\`y\\\"z\\\\w\""},
                        Case{"/h/100%", "/h/100%%"}}) {
    EXPECT_EQ(desktopExecArgument(c.argument), c.exec) << c.argument;
  }
  std::string entry = desktopEntry({"/h/my books/DovrelKavora", "/h/my books", "/h/my books/DovrelKavora.png"});
  EXPECT_NE(entry.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
  EXPECT_NE(entry.find("\nName=Dovrel Kavora\n"), std::string::npos);
  // The string escape doubles the backslash the Exec quoting added.
  EXPECT_NE(entry.find("\nExec=\"/h/my books/DovrelKavora\"\n"), std::string::npos);
  EXPECT_NE(entry.find("\nPath=/h/my books\n"), std::string::npos);
  EXPECT_NE(entry.find("\nIcon=/h/my books/DovrelKavora.png\n"), std::string::npos);
  // desktopString escapes backslash and newline for the entry's string values, and the Exec value
  // passes through it after its own quoting.
  EXPECT_EQ(desktopString("a\\b\nc"), "a\\\\b\\nc");
}

// Reads `count` bytes starting at `at`, least significant first, by shifting in from the last byte
// down to the first.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The ICO header is reserved 0, type 1, and 7 images. Each 16-byte directory entry stores a
// 256-pixel side as 0, and the PNG images follow the directory back to back, so the last one ends
// the file. Each PNG's IHDR width and height must match the size in its entry.
TEST(IconFile, SevenPngImagesFrom16To256InOneDirectory) {
  std::string_view ico = iconFile();
  ASSERT_GE(ico.size(), 6u + 7 * 16);
  EXPECT_EQ(littleEndian(ico, 0, 2), 0u);
  EXPECT_EQ(littleEndian(ico, 2, 2), 1u);
  ASSERT_EQ(littleEndian(ico, 4, 2), 7u);
  std::size_t expectedOffset = 6 + 7 * 16;
  const unsigned sizes[] = {16, 24, 32, 48, 64, 128, 256};
  for (int i = 0; i < 7; ++i) {
    std::size_t entry = 6 + 16 * i;
    unsigned recorded = sizes[i] == 256 ? 0 : sizes[i];
    EXPECT_EQ(static_cast<unsigned char>(ico[entry]), recorded) << "width " << sizes[i];
    EXPECT_EQ(static_cast<unsigned char>(ico[entry + 1]), recorded) << "height " << sizes[i];
    EXPECT_EQ(ico[entry + 2], 0) << "colour count";
    EXPECT_EQ(ico[entry + 3], 0) << "reserved";
    EXPECT_EQ(littleEndian(ico, entry + 4, 2), 0u) << "planes";
    EXPECT_EQ(littleEndian(ico, entry + 6, 2), 32u) << "bits per pixel";
    std::size_t length = littleEndian(ico, entry + 8, 4);
    std::size_t offset = littleEndian(ico, entry + 12, 4);
    EXPECT_EQ(offset, expectedOffset) << "images follow the directory back to back";
    ASSERT_LE(offset + length, ico.size());
    std::string_view png = ico.substr(offset, length);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(bigEndian(png, 16), sizes[i]);
    EXPECT_EQ(bigEndian(png, 20), sizes[i]);
    EXPECT_EQ(png.substr(24, 2), std::string_view("\x08\x06", 2)) << "8-bit RGBA";
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
    expectedOffset = offset + length;
  }
  EXPECT_EQ(expectedOffset, ico.size());
  // largestIconImage returns the 256-pixel PNG, and an empty view for a file cut off inside the
  // directory (50 bytes is less than 6 + 7 × 16).
  EXPECT_EQ(bigEndian(largestIconImage(ico), 16), 256u);
  EXPECT_TRUE(largestIconImage(ico.substr(0, 50)).empty());
}

// Each test gets a 300'000-byte source in Downloads and an existing target folder; `fresh` is the
// .new path that the copy step writes beside the target.
class CopyFile : public ::testing::Test {
 protected:
  test::TempFolder temp;
  fs::path source = temp.path() / "Downloads" / "DovrelKavora";
  fs::path target = temp.path() / "Programs" / "DovrelKavora" / "DovrelKavora";
  fs::path fresh = target.string() + ".new";

  void SetUp() override {
    writeFile(source, std::string(300'000, 'n') + "new build");
    fs::create_directories(target.parent_path());
  }
};

TEST_F(CopyFile, ReplacesTheTargetWithAnExecutableByteCopyAndLeavesNoNewFile) {
  writeFile(target, "old build");
  writeFile(fresh, std::string(500'000, 'x'));  // a copy that failed earlier
  // copyFile returns false on success and true on failure.
  ASSERT_FALSE(system::copyFile(source.string(), target.string()));
  EXPECT_EQ(readFile(target), readFile(source));
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
}

// Another descriptor holds an exclusive flock on the .new file. The copy must then fail without
// truncating that file or touching the installed target.
TEST_F(CopyFile, FailsAndKeepsTheInstalledCopyWhenAnotherCopyHoldsTheNewFile) {
  writeFile(target, "old build");
  writeFile(fresh, "another copy writing");
  int holder = ::open(fresh.c_str(), O_RDWR);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  EXPECT_TRUE(system::copyFile(source.string(), target.string()));
  ::close(holder);
  EXPECT_EQ(readFile(target), "old build");
  EXPECT_EQ(readFile(fresh), "another copy writing") << "the other copy's bytes are not cut short";
}

// A missing source fails before any .new file is created.
TEST_F(CopyFile, MissingSourceFailsWithoutTouchingTheTarget) {
  writeFile(target, "old build");
  EXPECT_TRUE(system::copyFile((temp.path() / "gone").string(), target.string()));
  EXPECT_EQ(readFile(target), "old build");
  EXPECT_FALSE(fs::exists(fresh));
}

// With XDG_DATA_HOME unset, the menu entry goes under home/.local/share/applications. install
// creates the missing folders, copies the program, and writes the largest icon image beside it as
// a 0644 PNG; it too returns false on success.
TEST_F(CopyFile, InstallMakesTheFolderAndWritesTheIconAndTheMenuEntry) {
  test::ScopedUserFolders folders(temp.path());
  ::unsetenv("XDG_DATA_HOME");
  fs::path deeper = temp.path() / "local" / "Programs" / "DovrelKavora" / "DovrelKavora";
  ASSERT_FALSE(install(source.string(), deeper.string()));
  std::string entry = readFile(temp.path() / "home" / ".local" / "share" / "applications" / "DovrelKavora.desktop");
  EXPECT_NE(entry.find("\nExec=" + deeper.string() + "\n"), std::string::npos) << entry;
  EXPECT_EQ(readFile(deeper), readFile(source));
  EXPECT_EQ(readFile(deeper.parent_path() / "DovrelKavora.png"), std::string(largestIconImage(iconFile())));
  EXPECT_EQ(fs::status(deeper.parent_path() / "DovrelKavora.png").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
}  // namespace kavora::install
