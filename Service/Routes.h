#pragma once

namespace httplib {
class Server;
}

namespace service {

class Notices;
class Packs;
class Wallets;

/// Makes the server speak the protocol of Docs/Service.md. The other three must outlive it.
void addRoutes(httplib::Server& server, Wallets& wallets, Packs& packs, const Notices& notices);

}  // namespace service
