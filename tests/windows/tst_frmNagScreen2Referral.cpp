// SPDX-License-Identifier: MIT
// The refer-a-friend request the exit window sends: the order of its checks
// and their messages, and the address that carries the typed texts.
#include "NagScreenFixture.h"
#include "reading/TrimBlanks.h"
#include "TestMain.h"

#include <QUrlQuery>
#include <QtTest>

using namespace NagScreenFixture;

// Tests the refer-a-friend request, either through the window, by filling its five boxes and
// clicking cmdSubmit, or by setting modTellAFriend's five shared strings and calling SendReferral
// directly. Results are read from modTellAFriend::strReferAddress and from the fixture's recorded
// messages and opened addresses. In the rows checked here, a rejected request shows one critical
// OK message parented to the form, opens nothing and leaves strReferAddress empty. An accepted one
// opens one address whose fully encoded text equals strReferAddress. Because strReferAddress is
// shared between tests, init empties it before each run.
class tst_frmNagScreen2Referral : public QObject {
    Q_OBJECT

private slots:
    void init();

    void orderOfChecks_data();
    void orderOfChecks();
    void addressCarriesTheTypedTexts_data();
    void addressCarriesTheTypedTexts();
    void submittingTwiceSendsTwoEqualRequests();
    void altNSubmits();
};

void tst_frmNagScreen2Referral::init()
{
    // QtTest runs init before every test function and data row, so an empty strReferAddress after
    // a rejection means this run wrote nothing.
    modTellAFriend::strReferAddress.clear();
}

void tst_frmNagScreen2Referral::orderOfChecks_data()
{
    QTest::addColumn<bool>("direct"); // SendReferral called on its own, not through the form
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    // An empty expectedMessage means the request must go through, and expectedQuery is then
    // compared.
    QTest::addColumn<QString>("expectedMessage");
    QTest::addColumn<QString>("expectedQuery");

    // Every accepted query ends with this product-home pair, already percent-encoded.
    const QString taf6 = QStringLiteral("&taf6=") + encodedProductHome();
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");

    // Through the window: its own three checks come first.
    QTest::newRow("same address in both boxes")
        << false << "Ann" << "ann@x.org" << kUntouched << "Bob" << "ann@x.org" << distinct << "";
    QTest::newRow("same address, blanks around")
        << false << "Ann" << "  ann@x.org" << kUntouched << "Bob" << "ann@x.org   " << distinct << "";
    // The same-address check comes first, ahead of a placeholder name and an empty message.
    QTest::newRow("same address wins over a missing name")
        << false << ph(Field::Name) << "ann@x.org" << "" << ph(Field::FriendName) << "ann@x.org" << distinct << "";
    // With both e-mail boxes at their placeholders, the window reports the proper-address message,
    // not the distinct one.
    QTest::newRow("both e-mail boxes at their placeholders")
        << false << "Ann" << ph(Field::Email) << kUntouched << "Bob" << ph(Field::FriendEmail) << proper
        << "";
    // Each address needs both an "@" and a dot, checked for the sender and for the friend.
    QTest::newRow("sender's e-mail without @")
        << false << "Ann" << "ann.x.org" << kUntouched << "Bob" << "bob@y.org" << proper << "";
    QTest::newRow("friend's e-mail without @")
        << false << "Ann" << "ann@x.org" << kUntouched << "Bob" << "bob.y.org" << proper << "";
    QTest::newRow("sender's e-mail without dot")
        << false << "Ann" << "ann@xorg" << kUntouched << "Bob" << "bob@y.org" << proper << "";
    // The address check comes before the empty-name check.
    QTest::newRow("friend's e-mail without dot, name missing too")
        << false << "" << "ann@x.org" << kUntouched << "Bob" << "bob@yorg" << proper << "";
    QTest::newRow("name at its placeholder")
        << false << ph(Field::Name) << "ann@x.org" << kUntouched << "Bob" << "bob@y.org"
        << "Please Enter Your Name" << "";
    // A name of only blanks counts as missing, and this is reported before the empty message.
    QTest::newRow("name of blanks only, message missing too")
        << false << "   " << "ann@x.org" << "" << "Bob" << "bob@y.org" << "Please Enter Your Name" << "";
    // The message is checked before the friend's name.
    QTest::newRow("message emptied")
        << false << "Ann" << "ann@x.org" << "" << ph(Field::FriendName) << "bob@y.org" << "Please Enter Your Message"
        << "";
    // The placeholder is "Your Message", recognised here after its surrounding blanks are trimmed.
    QTest::newRow("message at its placeholder within blanks")
        << false << "Ann" << "ann@x.org" << "  Your Message " << "Bob" << "bob@y.org"
        << "Please Enter Your Message" << "";
    QTest::newRow("friend's name at its placeholder")
        << false << "Ann" << "ann@x.org" << kUntouched << ph(Field::FriendName) << "bob@y.org"
        << "Please Enter Your Friend's Name" << "";
    // The comparison is case-sensitive. An untouched message is sent as its placeholder followed
    // by CR LF.
    QTest::newRow("addresses differing in case only are distinct")
        << false << "Ann" << "Ann@X.org" << kUntouched << "Bob" << "ann@x.org" << ""
        << "taf1=Ann&taf2=Ann%40X.org&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=ann%40x.org" + taf6;
    // Outer blanks are trimmed, the inner blank is kept and sent as %20, and "@" is sent as %40.
    QTest::newRow("all filled in, blanks trimmed, message untouched")
        << false << " Ann Lee " << "ann@x.org " << kUntouched << " Bob" << "bob@y.org" << ""
        << "taf1=Ann%20Lee&taf2=ann%40x.org&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40y.org" + taf6;

    // SendReferral's own checks that the window never lets through to it.
    QTest::newRow("direct: e-mail empty") << true << "Ann" << "" << "Hi" << "Bob" << "bob@y.org"
                                          << "Please Enter Your Email" << "";
    // The e-mail check comes before the empty message and the empty friend's e-mail.
    QTest::newRow("direct: e-mail placeholder before missing message")
        << true << "Ann" << ph(Field::Email) << "" << "Bob" << "" << "Please Enter Your Email" << "";
    QTest::newRow("direct: friend's e-mail at its placeholder")
        << true << "Ann" << "ann@x.org" << "Hi" << "Bob" << ph(Field::FriendEmail)
        << "Please Enter Your Friend's Email" << "";
    // A friend's e-mail of blanks only counts as missing, like its placeholder.
    QTest::newRow("direct: friend's e-mail of blanks only")
        << true << "Ann" << "ann@x.org" << "Hi" << "Bob" << "  " << "Please Enter Your Friend's Email" << "";
    // Trimming leaves a tab, so the name is accepted and sent as %09.
    QTest::newRow("direct: a tab is no blank")
        << true << "\t" << "ann@x.org" << "Hi" << "Bob" << "bob@y.org" << ""
        << "taf1=%09&taf2=ann%40x.org&taf3=Hi&taf4=Bob&taf5=bob%40y.org" + taf6;

    // The longest address the launcher takes, and one character more: each
    // "&" of the message takes three characters of the address.
    const QString around = modHelp::ReferAFriendScriptAddress() + "?taf1=Ann&taf2=ann%40x.org&taf3="
        + "&taf4=Bob&taf5=bob%40y.org" + taf6;
    // room is how many characters the message may take once encoded; for example, a room of 100
    // gives 33 "&" (99 characters) and one "a".
    const int room = modHelp::kLongestWebAddress - int(around.size());
    const QString longest = QString(room / 3, QLatin1Char('&')) + QString(room % 3, QLatin1Char('a'));
    const QString longestEncoded = QString("%26").repeated(room / 3) + QString(room % 3, QLatin1Char('a'));
    const QString tooLong = QStringLiteral("The message is too long to send. Please shorten it and try again.");
    QTest::newRow("direct: longest message that can be sent")
        << true << "Ann" << "ann@x.org" << longest << "Bob" << "bob@y.org" << ""
        << "taf1=Ann&taf2=ann%40x.org&taf3=" + longestEncoded + "&taf4=Bob&taf5=bob%40y.org" + taf6;
    // One more character puts the address one past kLongestWebAddress.
    QTest::newRow("direct: one character more")
        << true << "Ann" << "ann@x.org" << longest + QLatin1Char('a') << "Bob" << "bob@y.org" << tooLong << "";
    // The message names what made the address too long.
    const QString tooLongName = QStringLiteral("Your name is too long to send. Please shorten it and try again.");
    const QString tooLongEmail
        = QStringLiteral("Your e-mail address is too long to send. Please shorten it and try again.");
    const QString tooLongFriendEmail
        = QStringLiteral("Your friend's e-mail address is too long to send. Please shorten it and try again.");
    const QString tooLongReferral = QStringLiteral("The referral is too long to send. Please shorten it and try again.");
    const QString many = QString(20000, QLatin1Char('a'));
    // A 40000-character name on its own is reported by name.
    QTest::newRow("direct: a name too long") << true << QString(40000, QLatin1Char('a')) << "ann@x.org" << "Hi"
                                             << "Bob" << "bob@y.org" << tooLongName << "";
    QTest::newRow("direct: a friend's e-mail too long")
        << true << "Ann" << "ann@x.org" << "Hi" << "Bob" << "bob@y.org" + QString(40000, QLatin1Char('b'))
        << tooLongFriendEmail << "";
    // The message names the e-mail, not the 5000-character message beside it.
    QTest::newRow("direct: an e-mail too long beside a longish message")
        << true << "Ann" << "ann@x.org" + QString(30000, QLatin1Char('c')) << QString(5000, QLatin1Char('m'))
        << "Bob" << "bob@y.org" << tooLongEmail << "";
    // When name, message and friend's name are each 20000 characters, the message speaks of the
    // referral as a whole.
    QTest::newRow("direct: three fields too long together")
        << true << many << "ann@x.org" << many << many << "bob@y.org" << tooLongReferral << "";
    // This row goes through the window, so the window's own checks come first; all 100000 "&" pass
    // them and the request is then rejected as too long.
    QTest::newRow("100 kB of & in the message")
        << false << "Ann" << "ann@x.org" << QString(100000, QLatin1Char('&')) << "Bob" << "bob@y.org" << tooLong
        << "";
}

void tst_frmNagScreen2Referral::orderOfChecks()
{
    QFETCH(bool, direct);
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, expectedMessage);
    QFETCH(QString, expectedQuery);

    Fixture f;
    // Direct calls skip the window's checks and its trimming, so SendReferral sees the row's
    // values unchanged.
    if (direct) {
        modTellAFriend::strReferName = name;
        modTellAFriend::strReferEmail = email;
        modTellAFriend::strReferMessage = message;
        modTellAFriend::strReferFriendName = friendName;
        modTellAFriend::strReferFriendEmail = friendEmail;
        modTellAFriend::SendReferral(f.form.get());
    } else {
        f.form->show();
        f.fill(name, email, message, friendName, friendEmail);
        // The message column may hold kUntouched rather than the box's text, so the box is read
        // before the click.
        const QString messageBefore = f.form->txtMessage->toPlainText();
        QTest::mouseClick(f.form->cmdSubmit, Qt::LeftButton);

        // The five values are stored, trimmed, before any check.
        QCOMPARE(modTellAFriend::strReferName, TrimBlanks(name));
        QCOMPARE(modTellAFriend::strReferEmail, TrimBlanks(email));
        QCOMPARE(modTellAFriend::strReferFriendName, TrimBlanks(friendName));
        QCOMPARE(modTellAFriend::strReferFriendEmail, TrimBlanks(friendEmail));
        // Neither a message nor a request clears a field.
        QCOMPARE(f.form->txtName->text(), name);
        QCOMPARE(f.form->txtEmail->text(), email);
        QCOMPARE(f.form->txtMessage->toPlainText(), messageBefore);
        QCOMPARE(f.form->txtFriendName->text(), friendName);
        QCOMPARE(f.form->txtFriendEmail->text(), friendEmail);
    }

    // The row's expectedMessage chooses whether a rejection or an accepted request is checked.
    if (!expectedMessage.isEmpty()) {
        QCOMPARE(f.platform.messageTexts(), QStringList{expectedMessage});
        QCOMPARE(f.platform.messages.first().icon, Platform::MessageIcon::Critical);
        QCOMPARE(f.platform.messages.first().buttons, Platform::MessageButtons::Ok);
        QCOMPARE(f.platform.messages.first().parent, f.form.get());
        QVERIFY(f.platform.openedUrls.isEmpty());
        // A rejected request must leave no address behind.
        QVERIFY(modTellAFriend::strReferAddress.isEmpty());
    } else {
        // The query is joined to the script address with "?".
        const QString expected = modHelp::ReferAFriendScriptAddress() + QLatin1Char('?') + expectedQuery;
        // On failure, the report lists any unexpected message texts, separated by "|".
        QVERIFY2(f.platform.messages.isEmpty(), qPrintable(f.platform.messageTexts().join(QLatin1Char('|'))));
        QCOMPARE(modTellAFriend::strReferAddress, expected);
        QCOMPARE(f.platform.openedUrls.size(), 1);
        // The fully encoded form must match the stored address character for character.
        QCOMPARE(f.platform.openedUrls.first().toString(QUrl::FullyEncoded), expected);
    }
}

void tst_frmNagScreen2Referral::addressCarriesTheTypedTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("sentMessage");

    // The typed "&" and "=" must come back inside the values, so the query still holds exactly the
    // six keys, in order.
    QTest::newRow("& and = cannot forge keys")
        << "Tom & Jerry=1" << "ann@x.org" << "a=b&taf6=http://evil.example/" << "Rex&taf5=me@evil.example"
        << "bob@y.org" << "a=b&taf6=http://evil.example/";
    // "#", "+" and "?" must stay inside their values: they must not end the query or start a
    // fragment.
    QTest::newRow("#, + and ?")
        << "#1 C++ fan?" << "ann+pets@x.org" << "Why? #because" << "Bo+Bo" << "bob?@y.org" << "Why? #because";
    // Line breaks in the message are sent as CR LF.
    QTest::newRow("line breaks typed into the message")
        << "Ann" << "ann@x.org" << "Hi Bob!\nSee you\n" << "Bob" << "bob@y.org" << "Hi Bob!\r\nSee you\r\n";
    QTest::newRow("non-Latin letters")
        << "Zoë" << "zoë@exämple.org" << "Привет, 猫 🐱" << "Мурка" << "bob@y.org" << "Привет, 猫 🐱";
    // Percent signs are sent as typed, and the friend's name keeps its inner double blank after
    // trimming.
    QTest::newRow("percent signs and inner blanks")
        << "100% Ann" << "ann@x.org" << "%41 %zz %" << " Ann  Lee " << "bob@y.org" << "%41 %zz %";
    // An untouched message sends its placeholder followed by CR LF.
    QTest::newRow("message untouched")
        << "Ann" << "ann@x.org" << kUntouched << "Bob" << "bob@y.org" << ph(Field::Message) + "\r\n";
}

void tst_frmNagScreen2Referral::addressCarriesTheTypedTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, sentMessage);

    Fixture f;
    f.form->show();
    f.fill(name, email, message, friendName, friendEmail);
    QTest::mouseClick(f.form->cmdSubmit, Qt::LeftButton);

    QVERIFY2(f.platform.messages.isEmpty(), qPrintable(f.platform.messageTexts().join(QLatin1Char('|'))));
    QCOMPARE(f.platform.openedUrls.size(), 1);
    const QUrl sent = f.platform.openedUrls.first();
    QCOMPARE(sent.toString(QUrl::FullyEncoded), modTellAFriend::strReferAddress);

    const QUrl script(modHelp::ReferAFriendScriptAddress());
    // Removing the query must leave exactly the script address.
    QCOMPARE(sent.adjusted(QUrl::RemoveQuery), script);
    QVERIFY(!sent.hasFragment());

    // Only the two names are expected trimmed; the e-mail values are compared exactly as the rows
    // give them.
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("taf1"), TrimBlanks(name)},
        {QStringLiteral("taf2"), email},
        {QStringLiteral("taf3"), sentMessage},
        {QStringLiteral("taf4"), TrimBlanks(friendName)},
        {QStringLiteral("taf5"), friendEmail},
        {QStringLiteral("taf6"), modHelp::ProductHomeAddress()},
    };
    // Values are compared after full decoding, in order, and must form exactly these six pairs.
    QCOMPARE(QUrlQuery(sent).queryItems(QUrl::FullyDecoded), expected);
}

void tst_frmNagScreen2Referral::submittingTwiceSendsTwoEqualRequests()
{
    Fixture f;
    f.form->show();
    f.fill(QStringLiteral("Ann"), QStringLiteral("ann@x.org"), kUntouched, QStringLiteral("Bob"),
           QStringLiteral("bob@y.org"));
    QTest::mouseClick(f.form->cmdSubmit, Qt::LeftButton);
    QTest::mouseClick(f.form->cmdSubmit, Qt::LeftButton);

    QVERIFY(f.platform.messages.isEmpty());
    // Each click sends its own request, and both addresses are equal.
    QCOMPARE(f.platform.openedUrls.size(), 2);
    QCOMPARE(f.platform.openedUrls.at(1), f.platform.openedUrls.at(0));
    // Sending leaves the typed fields in place.
    QCOMPARE(f.form->txtName->text(), QStringLiteral("Ann"));
}

void tst_frmNagScreen2Referral::altNSubmits()
{
    Fixture f;
    QVERIFY(f.showActive());
    // QTRY_COMPARE allows the message to arrive after keyClick returns.
    QTest::keyClick(f.form.get(), Qt::Key_N, Qt::AltModifier);
    // Both e-mail boxes still at their placeholders.
    QTRY_COMPARE(f.platform.messageTexts(), QStringList{QStringLiteral("Please Enter Proper Email Address")});
    // A rejected submission must not end the program.
    QVERIFY(f.platform.exitStatuses.isEmpty());
}

RURUDEZ_TEST_MAIN(tst_frmNagScreen2Referral)
#include "tst_frmNagScreen2Referral.moc"
