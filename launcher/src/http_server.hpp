#pragma once

#include "http_types.hpp"

#include <memory>

namespace kavora {

class Listener;
struct ListenerDeleter {
  void operator()(Listener* listener) const;
};
using ListenerPtr = std::unique_ptr<Listener, ListenerDeleter>;

// Binds 127.0.0.1 on the service port. Null when the port is held by anyone else.
ListenerPtr claimPort();

// Accepts connections on a background thread, each connection on a thread of its own: only
// from programs of the launcher's own user, at most kMaxConnections at once (the rest, and
// any whose thread cannot start, are closed at once), each closed when its header, body or
// rest between requests runs past its time. Returns at once; the threads live as long as
// the process.
void serveInBackground(ListenerPtr listener, Handler routes);

}  // namespace kavora
