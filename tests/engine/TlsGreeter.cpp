/*
 * Plays the server's side of one secure WebSocket connection, for tests of a client's certificate
 * checks. The constructor opens a loopback port, makes a key and a certificate for the given name,
 * and starts a thread that accepts one client. That thread does the TLS handshake, reads the
 * upgrade request, and answers it together with one message. The destructor ends the wait for a
 * client, if none came, and joins the thread.
 */
#include "tests/engine/TlsGreeter.h"

#include <csignal>
#include <memory>

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace {

using Context = std::shared_ptr<SSL_CTX>;

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.c_str());
}

/// Gives the context a key and a certificate, and returns the latter.
std::string certify(SSL_CTX* context, const std::string& name) {
    constexpr long kHour = 3600;
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, bytesOf(name), -1, -1, 0);
    // Issuer and subject are the same, and the certificate's own key signs it below, so a client
    // can accept it only by being given this very certificate.
    X509_set_issuer_name(certificate.get(), subject);
    // A client checks an address only against the certificate's other names.
    const bool isAddress = name.find_first_not_of("0123456789.") == std::string::npos;
    const std::string otherName = (isAddress ? "IP:" : "DNS:") + name;
    X509V3_CTX extensionContext;
    X509V3_set_ctx(&extensionContext, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    const std::shared_ptr<X509_EXTENSION> otherNames(
        X509V3_EXT_nconf_nid(nullptr, &extensionContext, NID_subject_alt_name, otherName.c_str()), X509_EXTENSION_free);
    X509_add_ext(certificate.get(), otherNames.get(), -1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers all the fields set above, so this has to come after them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    SSL_CTX_use_certificate(context, certificate.get());
    SSL_CTX_use_PrivateKey(context, key.get());

    const std::shared_ptr<BIO> pem(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(pem.get(), certificate.get());
    char* text = nullptr;
    // The text belongs to the BIO and has no closing null, so it is copied by its size before the
    // BIO goes.
    const long size = BIO_get_mem_data(pem.get(), &text);
    return std::string(text, size);
}

/// The answer to an upgrade request, as RFC 6455 has it.
std::string acceptUpgrade(const std::string& request) {
    const std::string keyField = "Sec-WebSocket-Key: ";
    // The request must contain the field in just this spelling; its value runs up to the carriage
    // return.
    const std::size_t start = request.find(keyField) + keyField.size();
    const std::string proof =
        request.substr(start, request.find('\r', start) - start) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

    unsigned char digest[SHA_DIGEST_LENGTH];
    // The 20 bytes of the digest become 28 characters and a closing null, on which the conversion
    // to a string below relies.
    char encoded[2 * SHA_DIGEST_LENGTH];
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded), SHA1(bytesOf(proof), proof.size(), digest),
                    sizeof digest);
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: " +
           std::string(encoded) + "\r\n\r\n";
}

void greet(SSL_CTX* context, int client, const std::string& greeting) {
    const std::shared_ptr<SSL> tls(SSL_new(context), SSL_free);
    SSL_set_fd(tls.get(), client);
    if (SSL_accept(tls.get()) != 1) return;

    std::string request;
    // Reading byte by byte stops exactly at the blank line that ends the request. A client that
    // leaves earlier gets no answer.
    for (char next = 0; !request.ends_with("\r\n\r\n"); request += next) {
        if (SSL_read(tls.get(), &next, 1) != 1) return;
    }
    constexpr char kWholeBinaryFrame = '\x82';
    // The second byte of a frame holds the length itself only up to 125, so the greeting may not
    // be longer. Answer and frame leave in one write, and the client may thus read the message
    // along with the upgrade.
    const std::string reply =
        acceptUpgrade(request) + kWholeBinaryFrame + static_cast<char>(greeting.size()) + greeting;
    SSL_write(tls.get(), reply.data(), static_cast<int>(reply.size()));
}

}  // namespace

TlsGreeter::TlsGreeter(const std::string& certifiedName, std::string greeting)
    : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // A client that refuses the certificate hangs up in mid-sentence.
    std::signal(SIGPIPE, SIG_IGN);

    // The port stays zero, which has the system pick a free one; getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);

    const Context context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    certificate_ = certify(context.get(), certifiedName);
    // Started last, when port and certificate are set, so both can be read without a lock. The
    // captured context outlives the constructor.
    thread_ = std::thread([this, context, greeting = std::move(greeting)] {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        greet(context.get(), client, greeting);
        close(client);
    });
}

TlsGreeter::~TlsGreeter() {
    // Wakes the thread if it still waits in accept. The descriptor is closed only after the join,
    // as its number could otherwise be reused while the thread still uses it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}
