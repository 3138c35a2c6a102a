/*
 * Provides Ed25519 detached signatures through libsodium, key files stored as one Base64 line, and
 * the check the update runs on a downloaded package. checkPackageSignature reads the public key
 * file, then verifies the package bytes against the signature. Key generation, signing and
 * verification all rely on the same one-time library initialisation.
 */
#include "update/PackageSignature.h"

#include "refdata/TextFile.h"

#include <sodium.h>

namespace lemo {

namespace {

bool sodiumReady() {
    // A function-local static runs sodium_init once and remembers a failure, so every function
    // below then fails the same way.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

SigningKeys generateSigningKeys() {
    SigningKeys keys;
    // If initialisation failed, both keys come back empty.
    if (!sodiumReady())
        return keys;
    keys.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    keys.secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(keys.publicKey.data()),
                        reinterpret_cast<unsigned char*>(keys.secretKey.data()));
    return keys;
}

QByteArray signDetached(QByteArrayView message, const QByteArray& secretKey) {
    // A secret key of the wrong size yields an empty signature.
    if (!sodiumReady() || secretKey.size() != crypto_sign_SECRETKEYBYTES)
        return {};
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

bool verifyDetached(QByteArrayView message, QByteArrayView signature, const QByteArray& publicKey) {
    if (!sodiumReady() || signature.size() != crypto_sign_BYTES ||
        publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

std::optional<QByteArray> readKeyFile(const QString& path, qsizetype keySize) {
    const std::optional<QByteArray> text = readWholeFile(path);
    if (!text)
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(text->trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != keySize)
        return std::nullopt;
    return decoded.decoded;
}

bool writeKeyFile(const QString& path, const QByteArray& key, bool secret) {
    return writeBytesAtomically(path, key.toBase64() + '\n',
                                secret ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       : QFileDevice::Permissions());
}

SignatureCheck checkPackageSignature(QByteArrayView package, QByteArrayView signature,
                                     const QString& keyPath) {
    const std::optional<QByteArray> key = readKeyFile(keyPath, kPublicKeySize);
    // The key is checked first, so a missing key is reported even when the signature is also
    // missing.
    if (!key)
        return SignatureCheck::KeyMissing;
    if (signature.isEmpty())
        return SignatureCheck::SignatureMissing;
    return verifyDetached(package, signature, *key) ? SignatureCheck::Accepted
                                                    : SignatureCheck::SignatureInvalid;
}

} // namespace lemo
