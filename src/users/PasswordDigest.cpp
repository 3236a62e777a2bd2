/*
 * Turns passwords into stored digest texts and checks typed passwords against them. The maker
 * writes the scheme, iteration count, salt and key into one text and the check reads them back, so
 * a digest stays checkable after the current iteration count changes. Both reach PBKDF2 through
 * one helper that also counts its runs. The current iteration count is shared by the whole
 * process: it sets the cost of new digests and of the check made against an unusable text, and the
 * limit below which a digest is outdated.
 */
#include "users/PasswordDigest.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>

namespace PasswordDigest {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
// verify accepts only keys of this length, so a change here stops digests stored earlier from
// matching. A change of the salt's length does not, since each digest carries its own salt.
constexpr int kKeyBytes = 32;
int g_iterations = kIterations;
// Verification refuses absurd iteration counts in a damaged or crafted row.
constexpr qint64 kMaxIterations = 10000000;

// Atomic, so that derivations running in several threads are all counted.
std::atomic<quint64> g_derivations{0};

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    ++g_derivations;
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kKeyBytes);
}

// Compares in time independent of where the texts differ.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // XOR gives 0 for equal bytes and OR keeps each bit that differed, so the result is 0 only if
    // every pair was equal.
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

int currentIterations()
{
    return g_iterations;
}

void setIterationsForTesting(int iterations)
{
    g_iterations = iterations;
}

bool isAcceptable(const QString &password)
{
    return password.size() >= kMinLength && password.size() <= kMaxLength;
}

QString ruleRefusal()
{
    return QStringLiteral("Error: the password must have %1 to %2 characters.")
        .arg(kMinLength)
        .arg(kMaxLength);
}

QString make(const QString &password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    // Read once, so that the count written into the text is the one the key was derived with.
    const int iterations = currentIterations();
    // Base64 has no "$", so splitting the text gives exactly four parts. At 600000 iterations it
    // has 13 + 6 + 24 + 44 + 3 = 90 characters.
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, iterations).toBase64())}
        .join(QLatin1Char('$'));
}

QString randomPassword(int length)
{
    static const QString alphabet =
        QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString password;
    // bounded excludes its upper limit, so the index runs from 0 to 56 over the 57 characters. A
    // length of 0 gives an empty password.
    for (int i = 0; i < length; ++i)
        password += alphabet[int(QRandomGenerator::system()->bounded(quint32(alphabet.size())))];
    return password;
}

bool isLegacy(const QString &stored)
{
    static const QRegularExpression md5Hex(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    return md5Hex.match(stored.trimmed()).hasMatch();
}

QString legacyMd5(const QString &password)
{
    // The bytes must stay Latin-1: "é" is one byte there and two in UTF-8, so another encoding
    // would stop such old digests from matching.
    return QString::fromLatin1(
        QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::Md5).toHex());
}

namespace {

// The iterations of a stored digest of the current scheme, 0 when it is none.
qint64 iterationsOf(const QStringList &parts)
{
    if (parts.size() != 4 || parts[0] != kScheme)
        return 0;
    bool ok = false;
    const qint64 iterations = parts[1].toLongLong(&ok);
    // The upper limit also keeps the count within int, to which verify narrows it.
    return ok && iterations >= 1 && iterations <= kMaxIterations ? iterations : 0;
}

} // namespace

bool needsRehash(const QString &stored)
{
    // A text of neither scheme counts as 0 iterations and answers true. With 600000 current, a
    // stored 100000 answers true and 600000 or more answers false.
    return isLegacy(stored) || iterationsOf(stored.split(QLatin1Char('$'))) < currentIterations();
}

bool verify(const QString &password, const QString &stored)
{
    // Whatever is stored (nothing for an unknown user, an unusable text, the
    // earlier program's quick MD5), the check costs one derivation of today's
    // strength, so that the time of a refusal tells nothing about the user.
    const auto standIn = [&password] {
        static const QByteArray salt(kSaltBytes, '\0');
        derive(password, salt, currentIterations());
        return false;
    };
    if (isLegacy(stored)) {
        // The answer is dropped; only the time it takes is wanted.
        standIn();
        // Lower-cased because isLegacy accepts both cases while legacyMd5 gives lower-case digits.
        return sameBytes(legacyMd5(password).toLatin1(), stored.trimmed().toLower().toLatin1());
    }
    const QStringList parts = stored.split(QLatin1Char('$'));
    const qint64 iterations = iterationsOf(parts);
    if (iterations == 0)
        return standIn();
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    // Tested before the stored count is used, so a damaged salt or key costs one derivation, not
    // two.
    if (salt.isEmpty() || key.size() != kKeyBytes)
        return standIn();
    return sameBytes(derive(password, salt, int(iterations)), key);
}

quint64 derivations()
{
    // Readings taken before and after one verify call differ by 1 when nothing else derives a key
    // meanwhile.
    return g_derivations;
}

} // namespace PasswordDigest
