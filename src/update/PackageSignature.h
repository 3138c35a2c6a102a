#pragma once
// Ed25519 detached signatures of update packages (libsodium). Keys are stored as base64 text on
// one line: the public key in the program folder's update-key.pub, the secret key only with
// whoever publishes updates.
#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lemo {

struct SigningKeys {
    QByteArray publicKey; // 32 bytes
    QByteArray secretKey; // 64 bytes
};

SigningKeys generateSigningKeys();
// The 64-byte detached signature of message; empty when secretKey is no secret key.
QByteArray signDetached(QByteArrayView message, const QByteArray& secretKey);
bool verifyDetached(QByteArrayView message, QByteArrayView signature, const QByteArray& publicKey);

// Reads a key file; nullopt when it is missing, unreadable or holds no key of keySize bytes.
std::optional<QByteArray> readKeyFile(const QString& path, qsizetype keySize);
// Writes key as base64 on one line; a secret key file is readable by its owner only.
bool writeKeyFile(const QString& path, const QByteArray& key, bool secret);

inline constexpr qsizetype kPublicKeySize = 32;
inline constexpr qsizetype kSecretKeySize = 64;
inline constexpr qsizetype kSignatureSize = 64;

// Why a package is refused, or Accepted.
enum class SignatureCheck { Accepted, KeyMissing, SignatureMissing, SignatureInvalid };
// The package and its signature as downloaded, the key from the key file.
SignatureCheck checkPackageSignature(QByteArrayView package, QByteArrayView signature,
                                     const QString& keyPath);

} // namespace lemo
