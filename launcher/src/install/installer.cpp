#include "install/installer.hpp"

#include "constants.hpp"
#include "folders.hpp"
#include "install/paths.hpp"
#include "install/product.hpp"
#include "platform/platform.hpp"

#include <boost/asio/connect.hpp>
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
  if (!platform::env(kSkipInstallVariable).empty()) return false;
  std::optional<std::string> running = platform::executablePath();
  if (!running) return false;
  std::string target = installedExecutablePath();
  if (samePath(*running, target, kNativeStyle)) return false;
  if (install(*running, target)) return false;
  // Without a running installed copy, this one serves instead of leaving the user with nothing.
  if (!platform::startDetached(target, {})) return false;
  if (platform::announcesAddress()) {
    std::cerr << "Dovrel Kavora is installed in " << fs::path(target).parent_path().string()
              << "; the installed copy serves " << kPageAddress << std::endl;
  }
  return true;
}

std::error_code install(const std::string& source, const std::string& target) {
  fs::path folder = fs::path(target).parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) return error;

  for (int attempt = 1; attempt <= 5; ++attempt) {
    error = system::copyFile(source, target);
    if (!error) break;
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  if (error) return error;

  system::writeIconFile(folder.string());
  system::registerInstallation({
      .executable = target,
      .folder = folder.string(),
      .icon = (folder / std::string(kIconFileName)).string(),
  });
  return {};
}

bool instanceAnswers() {
  namespace asio = boost::asio;
  try {
    asio::io_context context;
    asio::ip::tcp::socket socket{context};
    socket.connect({asio::ip::make_address(std::string(kListenHost)), kListenPort});
    platform::setReceiveTimeout(socket, 3);
    std::string request = "GET /api/ping HTTP/1.1\r\nHost: " + std::string(kHostHeader) + "\r\nConnection: close\r\n\r\n";
    asio::write(socket, asio::buffer(request));
    asio::streambuf answer;
    asio::read_until(socket, answer, "\r\n");
    std::string statusLine{asio::buffers_begin(answer.data()), asio::buffers_end(answer.data())};
    return statusLine.rfind("HTTP/1.1 204", 0) == 0;
  } catch (const std::exception&) {
    return false;
  }
}

void uninstall() {
  if (instanceAnswers()) {
    system::showMessage(stillRunningMessage());
    return;
  }
  std::string folder = installDir();
  std::string data = appData();
  system::removeInstallation({
      .installFolder = folder,
      .dataFolder = data,
      .removeFiles = isRemovableInstallFolder(folder, data, kNativeStyle),
  });
}

}  // namespace kavora::install
