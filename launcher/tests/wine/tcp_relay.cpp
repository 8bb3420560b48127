// Relays TCP connections from 127.0.0.1:<listen port> to 127.0.0.1:47321 under Wine. The
// launcher serves only clients that are processes of its own user, and a Linux program (the
// test) is no Windows process; through the relay the client is one, as a browser would be.
//   tcp_relay <listen port>

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdlib>
#include <thread>

namespace {

void pump(SOCKET from, SOCKET to) {
  char buffer[65536];
  for (;;) {
    int n = recv(from, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    for (int done = 0; done < n;) {
      int sent = send(to, buffer + done, n - done, 0);
      if (sent <= 0) {
        shutdown(from, SD_BOTH);
        return;
      }
      done += sent;
    }
  }
  shutdown(to, SD_SEND);
}

sockaddr_in loopback(unsigned short port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

void relay(SOCKET client) {
  SOCKET server = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in target = loopback(47321);
  if (server == INVALID_SOCKET || connect(server, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
    closesocket(client);
    if (server != INVALID_SOCKET) closesocket(server);
    return;
  }
  std::thread back(pump, server, client);
  pump(client, server);
  back.join();
  closesocket(server);
  closesocket(client);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return 3;
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = loopback(static_cast<unsigned short>(std::wcstoul(argv[1], nullptr, 10)));
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 64) != 0) return 4;
  for (;;) {
    SOCKET client = accept(listener, nullptr, nullptr);
    if (client == INVALID_SOCKET) continue;
    std::thread(relay, client).detach();
  }
}
