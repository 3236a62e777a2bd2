#pragma once

#include <QString>

// Password digests. A digest is stored as one text naming its scheme:
// "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>", derived with a
// random 16-byte salt. Digests written by the earlier program are the MD5 of
// the password's bytes as 32 hexadecimal digits; they are still recognised,
// so that their users can log in once and have them replaced. Passwords are
// checked here, in code, never compared inside SQL.
namespace PasswordDigest {

// One rule for every password, whether it is set, changed or typed at login:
// 1 to 32 characters, any character.
constexpr int kMinLength = 1;
constexpr int kMaxLength = 32;
bool isAcceptable(const QString &password);
// The rule in words, for the refusals: "Error: the password must have 1 to 32 characters."
QString ruleRefusal();

// The stored form of a password in the current scheme (a fresh salt each time).
QString make(const QString &password);
// The width a column needs to hold any stored form: the scheme's 13 signs,
// the iteration count, the salt's 24 and the key's 44, three "$", with room
// for iteration counts far above today's.
constexpr int kStoredWidth = 100;

// True when the password matches the stored digest, in either scheme. Every
// call derives one key, whatever is stored (nothing, for an unknown user), so
// that no refusal is quicker than another.
bool verify(const QString &password, const QString &stored);
// The keys derived by this process so far (for the checks that a path pays
// the derivation).
quint64 derivations();

// The iterations a digest is made with now.
constexpr int kIterations = 600000;
// The iterations new digests get and below which a stored one is replaced:
// kIterations, unless a test program lowered them for its own run, so that
// its many logins stay quick. Nothing but the test programs ever lowers them.
int currentIterations();
void setIterationsForTesting(int iterations);

// True when the stored digest is of the earlier MD5 form (and should be replaced).
bool isLegacy(const QString &stored);
// True when a matching stored digest is weaker than one made now (the earlier
// MD5 form, or fewer iterations), so that a login should store a new one.
bool needsRehash(const QString &stored);

// A random password of the given length from letters and digits that cannot
// be mistaken for one another (no 0/O, 1/l/I).
QString randomPassword(int length);

// The earlier program's digest: MD5 of the password's 8-bit (Latin-1) bytes,
// 32 lower-case hexadecimal digits.
QString legacyMd5(const QString &password);

} // namespace PasswordDigest
