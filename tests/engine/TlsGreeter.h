#pragma once

#include <string>
#include <thread>

/// A secure WebSocket server for one client, under a fresh self-signed certificate. It sends one short message and
/// hangs up.
class TlsGreeter {
public:
    TlsGreeter(const std::string& certifiedName, std::string greeting);
    ~TlsGreeter();

    int port() const { return port_; }
    /// In PEM form.
    const std::string& certificate() const { return certificate_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::string certificate_;
    std::thread thread_;
};
