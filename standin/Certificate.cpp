#include "standin/Certificate.h"

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include "standin/Addresses.h"

namespace standin {
namespace {

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using Bio = Owned<BIO, BIO_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using X509Certificate = Owned<X509, X509_free>;

bool holdMatchingPair(const Path& certificateFile, const Path& keyFile) {
    const Bio certificateText(BIO_new_file(certificateFile.c_str(), "r"));
    const Bio keyText(BIO_new_file(keyFile.c_str(), "r"));
    if (!certificateText || !keyText) return false;
    const X509Certificate certificate(PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr));
    const Key key(PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr));
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1;
}

bool addExtension(X509* certificate, int id, const std::string& value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()));
    return extension && X509_add_ext(certificate, extension.get(), -1);
}

bool setRandomSerialNumber(X509* certificate) {
    uint64_t serial = 0;
    return RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1 &&
           ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial | 1);
}

bool setName(X509* certificate, const std::string& commonName) {
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* bytes = reinterpret_cast<const unsigned char*>(commonName.c_str());
    return X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, bytes, -1, -1, 0) &&
           X509_set_issuer_name(certificate, name);
}

// Valid at any date, so that the game also runs on a machine whose clock is wrong.
bool selfSign(X509* certificate, EVP_PKEY* key) {
    return X509_set_version(certificate, X509_VERSION_3) && setRandomSerialNumber(certificate) &&
           setName(certificate, "ZindyKiv stand-in") &&
           ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), "19700101000000Z") &&
           ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), "99991231235959Z") &&
           X509_set_pubkey(certificate, key) && addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
           addExtension(certificate, NID_ext_key_usage, "serverAuth") &&
           addExtension(certificate, NID_subject_alt_name,
                        std::string("DNS:localhost,IP:127.0.0.1,DNS:*.") + DOMAIN_NAME) &&
           X509_sign(certificate, key, EVP_sha256()) > 0;
}

bool writeOut(const Path& file, BIO* memory) {
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory, &bytes);
    return !files::write(file, {bytes, size_t(size)});
}

}  // namespace

bool ensureCertificate(const Path& certificateFile, const Path& keyFile) {
    if (holdMatchingPair(certificateFile, keyFile)) return true;
    const Key key(EVP_EC_gen("P-256"));
    const X509Certificate certificate(X509_new());
    const Bio keyText(BIO_new(BIO_s_mem()));
    const Bio certificateText(BIO_new(BIO_s_mem()));
    return key && certificate && keyText && certificateText && selfSign(certificate.get(), key.get()) &&
           PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
           PEM_write_bio_X509(certificateText.get(), certificate.get()) && writeOut(keyFile, keyText.get()) &&
           writeOut(certificateFile, certificateText.get());
}

}  // namespace standin
