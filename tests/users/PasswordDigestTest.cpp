/*
 * Checks the text form in which passwords are stored: how it is made, matched against a password,
 * judged for replacement and rejected when damaged. A current digest has four parts joined by "$":
 * scheme, iteration count, salt and key. The tests take such a text apart and rebuild it with one
 * part changed, to show which part a decision rests on. Older bare MD5 digests still match but are
 * marked for replacement.
 */
#include "users/PasswordDigest.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(PasswordDigestTest, CurrentSchemeIsSaltedAndNamesItself)
{
    const QString first = PasswordDigest::make("s3cret pass");
    const QString second = PasswordDigest::make("s3cret pass");
    EXPECT_TRUE(first.startsWith(QString("pbkdf2-sha256$%1$").arg(PasswordDigest::currentIterations())))
        << first.toStdString();
    // Since equal passwords give different texts, a stored digest can only be checked through
    // verify, not by comparing it with a new one.
    EXPECT_NE(first, second); // a fresh salt each time
    EXPECT_FALSE(first.contains("s3cret"));
    EXPECT_TRUE(PasswordDigest::verify("s3cret pass", first));
    EXPECT_TRUE(PasswordDigest::verify("s3cret pass", second));
    EXPECT_FALSE(PasswordDigest::verify("s3cret Pass", first));
    EXPECT_FALSE(PasswordDigest::verify("", first));
    EXPECT_FALSE(PasswordDigest::isLegacy(first));
    EXPECT_FALSE(PasswordDigest::needsRehash(first));
    // Digests of the earlier forms are replaced at the next login.
    QStringList parts = first.split('$');
    // Part 1 is the iteration count. One iteration fewer than the current count is enough to ask
    // for a new digest.
    parts[1] = QString::number(PasswordDigest::currentIterations() - 1);
    EXPECT_TRUE(PasswordDigest::needsRehash(parts.join('$')));
    EXPECT_TRUE(PasswordDigest::needsRehash(PasswordDigest::legacyMd5("s3cret pass")));
}

TEST(PasswordDigestTest, AtTheProgramsCostADigestOfFewerThan600000IterationsIsReplaced)
{
    // Judged by the stored count alone, so no digest needs to be derived here.
    const int lowered = PasswordDigest::currentIterations();
    // The count is shared by the whole test program, so the value found here is kept and put back
    // at the end. The checks between are EXPECTs, which let the test run on to that line when one
    // fails.
    PasswordDigest::setIterationsForTesting(PasswordDigest::kIterations);
    const QString salt = QByteArray("0123456789abcdef").toBase64();
    const QString key = QByteArray(32, 'k').toBase64();
    // Salt and key are made-up bytes in Base64, well formed but derived from no password; only the
    // count varies.
    const auto stored = [&](int iterations) {
        return QStringList{"pbkdf2-sha256", QString::number(iterations), salt, key}.join('$');
    };
    EXPECT_FALSE(PasswordDigest::needsRehash(stored(600000)));
    EXPECT_TRUE(PasswordDigest::needsRehash(stored(599999)));
    EXPECT_TRUE(PasswordDigest::needsRehash(stored(100000))); // the earlier versions' count
    PasswordDigest::setIterationsForTesting(lowered);
}

TEST(PasswordDigestTest, EarlierMd5DigestsAreRecognisedInEitherCase)
{
    // MD5 of the bytes of "password".
    EXPECT_EQ(PasswordDigest::legacyMd5("password"), "5f933566e6a228758725650790720349");
    for (const QString stored : {"5f933566e6a228758725650790720349", "5F4DCC3B5AA765D61D8327DEB882CF99"}) {
        EXPECT_TRUE(PasswordDigest::isLegacy(stored));
        EXPECT_TRUE(PasswordDigest::verify("password", stored));
        EXPECT_FALSE(PasswordDigest::verify("Password", stored));
    }
}

TEST(PasswordDigestTest, DamagedOrForeignStoredTextsNeverMatch)
{
    const QString good = PasswordDigest::make("x");
    const QStringList parts = good.split('$');
    // The salt and key reused below are the genuine ones for "x", so the other parts must cause
    // the refusal. The cases include the bare password itself, an empty salt and key, a count of
    // zero, a count too large for a 32-bit integer, and another scheme. The last is a good digest
    // with a fifth part, which would match if extra parts were ignored.
    for (const QString &stored :
         {QString(), QString("x"), QString("password"), QString("pbkdf2-sha256$100000$$"),
          QString("pbkdf2-sha256$0$%1$%2").arg(parts[2], parts[3]),
          QString("pbkdf2-sha256$999999999999$%1$%2").arg(parts[2], parts[3]),
          QString("pbkdf2-sha1$100000$%1$%2").arg(parts[2], parts[3]), QString("%1$extra").arg(good)})
        EXPECT_FALSE(PasswordDigest::verify("x", stored)) << stored.toStdString();
}

TEST(PasswordDigestTest, OneLengthRuleAndNoCharacterFilter)
{
    EXPECT_FALSE(PasswordDigest::isAcceptable(""));
    EXPECT_TRUE(PasswordDigest::isAcceptable("a"));
    // The length limits are inclusive: 1 and 32 characters pass, 0 and 33 do not.
    EXPECT_TRUE(PasswordDigest::isAcceptable(QString(32, 'z')));
    EXPECT_FALSE(PasswordDigest::isAcceptable(QString(33, 'z')));
    // The characters the earlier login dropped are ordinary password characters.
    const QString symbols = "-;+`&'#:<=>?@ \\";
    EXPECT_TRUE(PasswordDigest::isAcceptable(symbols));
    EXPECT_TRUE(PasswordDigest::verify(symbols, PasswordDigest::make(symbols)));
}
