// Small misbehaving HTTP servers on 127.0.0.1 for the quote delivery tests:
// each takes connections on a free port in a thread of its own, reads the
// whole request and then answers as its script says (an error status, a
// stall, a drip, a cut, a redirect, an oversized body), or speaks TLS with a
// certificate nobody signed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace quintrel::testing {

// A connected socket the script writes its answer to. Writes give up
// quietly once the client has gone.
class TFakeConnection {
 public:
  TFakeConnection(int socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) {}

  bool Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }
  // Waits up to `seconds`, ending early when the server stops or the
  // client hangs up; false then.
  bool Wait(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (stopping_) return false;
      pollfd poll{socket_, POLLIN, 0};
      if (::poll(&poll, 1, 20) > 0) {
        char byte;
        if (::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) return false;
      }
    }
    return !stopping_;
  }

 private:
  int socket_;
  const std::atomic<bool>& stopping_;
};

// Reads one request: its head up to the blank line, then as many body bytes
// as Content-Length says. False when the client went first.
inline bool ReadRequest(int socket, std::string& head) {
  std::string data;
  char buffer[65536];
  std::size_t headEnd = std::string::npos;
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  head = data.substr(0, headEnd);
  std::size_t length = 0;
  for (const char* key : {"Content-Length: ", "content-length: "}) {
    const std::size_t at = head.find(key);
    if (at != std::string::npos) length = std::strtoull(head.c_str() + at + std::string(key).size(), nullptr, 10);
  }
  std::size_t have = data.size() - headEnd - 4;
  while (have < length) {
    const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    have += static_cast<std::size_t>(n);
  }
  return true;
}

class TFakeServer {
 public:
  using Script = std::function<void(TFakeConnection&)>;

  // Plain HTTP: each request is read whole, then `script` answers it and
  // the connection is closed.
  explicit TFakeServer(Script script) : script_(std::move(script)) { Listen(); }
  // TLS with a fresh self-signed certificate for 127.0.0.1.
  struct TTls {};
  explicit TFakeServer(TTls) : tls_(MakeTlsContext()) { Listen(); }

  TFakeServer(const TFakeServer&) = delete;
  TFakeServer& operator=(const TFakeServer&) = delete;
  ~TFakeServer() {
    stopping_ = true;
    if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
    SSL_CTX_free(tls_);
  }

  int Port() const { return port_; }
  // Connections whose request arrived whole.
  int Requests() const { return requests_; }

 private:
  void Listen() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

  void Serve() {
    while (!stopping_) {
      pollfd poll{listener_, POLLIN, 0};
      if (::poll(&poll, 1, 20) <= 0) continue;
      const int socket = ::accept(listener_, nullptr, nullptr);
      if (socket < 0) continue;
      if (tls_) {
        SSL* ssl = SSL_new(tls_);
        SSL_set_fd(ssl, socket);
        // The client is expected to give up on the certificate.
        SSL_accept(ssl);
        SSL_free(ssl);
      } else {
        std::string head;
        if (ReadRequest(socket, head)) {
          ++requests_;
          TFakeConnection connection(socket, stopping_);
          script_(connection);
        }
      }
      ::close(socket);
    }
  }

  static SSL_CTX* MakeTlsContext() {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
  }

  Script script_;
  SSL_CTX* tls_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace quintrel::testing
