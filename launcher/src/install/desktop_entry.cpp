/*
 * Builds the text of a Linux desktop entry file from the install paths, escaping each value for
 * string keys and quoting the executable as an Exec argument.
 */
#include "install/desktop_entry.hpp"

#include "install/product.hpp"

namespace kavora::install {

std::string desktopExecArgument(std::string_view argument) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string quoted;
  // An empty argument is quoted as "" so that it still counts as an argument.
  bool needsQuotes = argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
  if (needsQuotes) quoted.push_back('"');
  for (char c : argument) {
    if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted.push_back('\\');
    // "%" is doubled whether or not the argument is quoted, because the Exec line treats "%" as
    // the start of a field code.
    if (c == '%') quoted.push_back('%');
    quoted.push_back(c);
  }
  if (needsQuotes) quoted.push_back('"');
  return quoted;
}

std::string desktopString(std::string_view value) {
  std::string escaped;
  for (char c : value) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\t': escaped += "\\t"; break;
      case '\r': escaped += "\\r"; break;
      default: escaped.push_back(c);
    }
  }
  return escaped;
}

std::string desktopEntry(const InstallPaths& paths) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Version=1.5\n"
         "Name=" + desktopString(kDisplayName) + "\n" +
         "Comment=" + desktopString(kDescription) + "\n" +
         "Exec=" + desktopString(desktopExecArgument(paths.executable)) + "\n" +
         "Path=" + desktopString(paths.folder) + "\n" +
         "Icon=" + desktopString(paths.icon) + "\n" +
         "Terminal=false\n"
         "Categories=Office;Finance;\n";
}

}  // namespace kavora::install
