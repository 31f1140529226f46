// SPDX-License-Identifier: MIT
// TextAsGiven: every byte given reaches the text. A byte order mark at the
// start stays a character, and a byte that makes no character, in the middle
// or cut off at the very end, becomes U+FFFD: never dropped without a sign.
#include "reading/TextAsGiven.h"
#include "TestMain.h"

#include <QtTest>

#include <string_view>

class tst_TextAsGiven : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
};

void tst_TextAsGiven::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain letters") << QByteArray("Rex") << QStringLiteral("Rex");
    QTest::newRow("a whole two-byte character") << QByteArray("Zo\xc3\xab") << QStringLiteral("Zo\u00eb");
    QTest::newRow("a byte order mark at the start") << QByteArray("\xef\xbb\xbfRex") << QStringLiteral("\ufeffRex");
    QTest::newRow("a byte order mark alone") << QByteArray("\xef\xbb\xbf") << QStringLiteral("\ufeff");
    // A cut character is one U+FFFD for each of its bytes, wherever it is.
    QTest::newRow("a cut character in the middle") << QByteArray("R\xc3x") << QStringLiteral("R\ufffdx");
    QTest::newRow("a cut character at the end") << QByteArray("Rex\xc3") << QStringLiteral("Rex\ufffd");
    QTest::newRow("Latin-1 in the middle") << QByteArray("Caf\xe9s") << QStringLiteral("Caf\ufffds");
    QTest::newRow("Latin-1 at the end") << QByteArray("Caf\xe9") << QStringLiteral("Caf\ufffd");
    QTest::newRow("two bytes of three in the middle") << QByteArray("R\xe2\x82x") << QStringLiteral("R\ufffd\ufffdx");
    QTest::newRow("two bytes of three at the end") << QByteArray("Rex\xe2\x82") << QStringLiteral("Rex\ufffd\ufffd");
    QTest::newRow("a cut character alone") << QByteArray("\xf0\x9f\x90") << QStringLiteral("\ufffd\ufffd\ufffd");
    QTest::newRow("a cut byte order mark") << QByteArray("\xef\xbb") << QStringLiteral("\ufffd\ufffd");
}

// Both ways in: the reading's UTF-8, and an argument of the command line.
void tst_TextAsGiven::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    QCOMPARE(TextAsGiven::FromUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))), expected);
    QCOMPARE(TextAsGiven::FromLocal8Bit(bytes.constData()), expected);
}

RURUDEZ_TEST_APPLESS_MAIN(tst_TextAsGiven)
#include "tst_TextAsGiven.moc"
