/*
 * Makes a self-signed certificate for an IP address with a new P-256 key, writes both as PEM files
 * into a folder created if needed, and returns their paths. The certificate is filled in
 * completely before it is signed, since the signature covers all its fields. The address is part
 * of the file names, so a second call with the same folder and address overwrites the first pair.
 */
#include "support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

TestCertificate TestCertificate::create(const std::filesystem::path& folder,
                                        const std::string& ipAddress) {
    std::filesystem::create_directories(folder);
    TestCertificate out;
    out.certFile = (folder / ("cert-" + ipAddress + ".pem")).string();
    out.keyFile = (folder / ("key-" + ipAddress + ".pem")).string();

    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) {
        throw std::runtime_error("openssl could not make a key");
    }
    // X.509 counts versions from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Starting an hour in the past tolerates small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(ipAddress.c_str()), -1, -1,
                               0);
    // Issuer and subject being the same name makes the certificate its own issuer.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // Clients connecting to an address compare it with the IP entry here; CA:TRUE lets the
    // certificate act as a trusted authority.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:" + ipAddress},
                              std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
        X509_add_ext(cert, ext, -1);
        // X509_add_ext stores a copy, so the original is freed here.
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());

    FILE* f = std::fopen(out.certFile.c_str(), "wb");
    PEM_write_X509(f, cert);
    std::fclose(f);
    f = std::fopen(out.keyFile.c_str(), "wb");
    // No cipher and no password callback: the key is written unencrypted, so it can be loaded
    // without a password.
    PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}
