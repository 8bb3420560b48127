/*
 * Decides at start-up whether to run the removal, hand off to an installed copy or keep serving,
 * and carries out the install and uninstall steps through the platform's system layer.
 * handOffToInstalledCopy compares the running path with the install path as text, calls install to
 * copy itself there, then starts that copy detached. uninstall pings the service port first and
 * builds a removal plan only when nothing answers.
 */
#include "install/installer.hpp"

#include "constants.hpp"
#include "folders.hpp"
#include "install/paths.hpp"
#include "install/product.hpp"
#include "platform/platform.hpp"
#include "utf8_path.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <thread>

namespace kavora::install {
namespace fs = std::filesystem;

bool removalRequested(int argc, const char* const* argv) {
  return argc >= 2 && argv[1] != nullptr && std::string_view(argv[1]) == kUninstallArgument;
}

bool handOffToInstalledCopy() {
  // A non-empty skip variable keeps this process serving from where it was started.
  if (!platform::env(kSkipInstallVariable).empty()) return false;
  std::optional<std::string> running = platform::executablePath();
  if (!running) return false;
  std::string target = installedExecutablePath();
  // Compared as text in the native style, so on Windows "C:\X\a.exe" and "c:/x/A.EXE" count as the
  // same file.
  if (samePath(*running, target, kNativeStyle)) return false;
  // A non-empty error code means the copy failed, and this process goes on serving itself.
  if (install(*running, target)) return false;
  // Without a running installed copy, this one serves instead of leaving the user with nothing.
  if (!platform::startDetached(target, {})) return false;
  if (platform::announcesAddress()) {
    std::cerr << "Dovrel Kavora is installed in " << fromPath(toPath(target).parent_path())
              << "; the installed copy serves " << kPageAddress << std::endl;
  }
  return true;
}

std::error_code install(const std::string& source, const std::string& target) {
  fs::path folder = toPath(target).parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) return error;

  // A target that is briefly locked gets up to five tries, one second apart.
  for (int attempt = 1; attempt <= 5; ++attempt) {
    error = system::copyFile(source, target);
    if (!error) break;
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  if (error) return error;

  // Icon and registration results are not checked, so install succeeds once the copy is in place.
  system::writeIconFile(fromPath(folder));
  system::registerInstallation({
      .executable = target,
      .folder = fromPath(folder),
      .icon = fromPath(folder / std::string(kIconFileName)),
  });
  return {};
}

bool instanceAnswers() {
  namespace asio = boost::asio;
  asio::io_context context;
  asio::ip::tcp::socket socket{context};
  asio::streambuf answer;
  const std::string request =
      "GET /api/ping HTTP/1.1\r\nHost: " + std::string(kHostHeader) + "\r\nConnection: close\r\n\r\n";
  bool answered = false;
  // Each step starts the next only on success, so any failure leaves answered false; the lambdas
  // capture locals by reference, which outlive them because run_for returns before this function
  // does.
  socket.async_connect({asio::ip::make_address(std::string(kListenHost)), kListenPort}, [&](boost::system::error_code error) {
    if (error) return;
    asio::async_write(socket, asio::buffer(request), [&](boost::system::error_code error, std::size_t) {
      if (error) return;
      asio::async_read_until(socket, answer, "\r\n", [&](boost::system::error_code error, std::size_t) {
        std::string statusLine{asio::buffers_begin(answer.data()), asio::buffers_end(answer.data())};
        // Only a 204 status counts; the buffer may hold bytes past the first line, but the prefix
        // test at offset 0 ignores them.
        answered = !error && statusLine.rfind("HTTP/1.1 204", 0) == 0;
      });
    });
  });
  // Something that holds the port but never answers is not a running launcher.
  context.run_for(std::chrono::seconds(3));
  return answered;
}

void uninstall() {
  if (instanceAnswers()) {
    system::showMessage(stillRunningMessage());
    return;
  }
  std::string folder = installDir();
  std::string data = appData();
  // Files are deleted only from a folder that passes isRemovableInstallFolder; otherwise only
  // shortcuts and the uninstall entry go.
  system::removeInstallation({
      .installFolder = folder,
      .dataFolder = data,
      .removeFiles = isRemovableInstallFolder(folder, data, kNativeStyle),
  });
}

}  // namespace kavora::install
