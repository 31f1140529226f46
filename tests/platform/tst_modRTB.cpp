// SPDX-License-Identifier: MIT
// The character shift of the settings store: every code moves by 85, codes
// that would leave 0..255 are dropped, characters outside Latin-1 count as
// "?" first.
#include "platform/modRTB.h"
#include "TestMain.h"
#include "TextHelpers.h"

#include <QtTest>

using modRTB::DecodeSetting;
using modRTB::EncodeSetting;

using TextHelpers::fromCodes;

class tst_modRTB : public QObject {
    Q_OBJECT

private slots:
    void everyCodeUpTo170RoundTrips();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
};

void tst_modRTB::everyCodeUpTo170RoundTrips()
{
    QString all;
    for (int code = 0; code <= 170; ++code)
        all.append(QChar(char16_t(code)));

    const QString encoded = EncodeSetting(all);
    QCOMPARE(encoded.size(), all.size());
    for (int code = 0; code <= 170; ++code)
        QCOMPARE(int(encoded.at(code).unicode()), code + 85);
    QCOMPARE(DecodeSetting(encoded), all);
}

void tst_modRTB::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("abc") << "abc" << fromCodes({182, 183, 184});
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("Duration") << "Duration" << fromCodes({153, 202, 199, 182, 201, 190, 196, 195});
    // 171 + 85 = 256 is no single-byte code: left out, the rest goes on.
    QTest::newRow("171 dropped") << fromCodes({'a', 171, 'b'}) << fromCodes({182, 183});
    QTest::newRow("170 kept, 255 dropped") << fromCodes({170, 255}) << fromCodes({255});
    QTest::newRow("only dropped characters") << fromCodes({200, 255}) << QString();
    // Outside Latin-1: "?" (63) first, then shifted.
    QTest::newRow("euro sign") << QStringLiteral("1\u20AC") << fromCodes({134, 148});
    QTest::newRow("two CJK characters") << QStringLiteral("\u65E5\u672C") << fromCodes({148, 148});
    QTest::newRow("character beyond 16 bits is one ?") << QStringLiteral("a\U0001F408b") << fromCodes({182, 148, 183});
}

void tst_modRTB::encode()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(EncodeSetting(text), expected);
}

void tst_modRTB::decode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("abc") << fromCodes({182, 183, 184}) << "abc";
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("85 gives code 0") << fromCodes({85}) << fromCodes({0});
    // Below 85 the shifted code would be negative: left out.
    QTest::newRow("codes below 85 dropped") << fromCodes({182, 'T', 0, 183}) << "ab";
    // Outside Latin-1 becomes "?" (63), and 63 - 85 is negative.
    QTest::newRow("outside Latin-1 dropped") << QStringLiteral("\u00B6\u20AC\u00B7") << "ab";
}

void tst_modRTB::decode()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(DecodeSetting(text), expected);
}

RURUDEZ_TEST_APPLESS_MAIN(tst_modRTB)
#include "tst_modRTB.moc"
