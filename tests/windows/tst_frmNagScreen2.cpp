// SPDX-License-Identifier: MIT
// The exit promotion window and the refer-a-friend request it sends.
#include "FakePlatform.h"
#include "app/ExitSequence.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"
#include "controls/LinkLabel.h"
#include "platform/Forms.h"
#include "reading/TrimBlanks.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"
#include "TestMain.h"

#include <QAccessible>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

using modTellAFriend::Field;

// A field's placeholder, as the program spells it.
QString ph(Field field)
{
    // Row expectations use the program's own placeholder text, so a change of wording there
    // changes these rows with it.
    return modTellAFriend::Placeholder(field);
}

// Stands for "leave txtMessage as the window opened it".
const QString kUntouched = QStringLiteral("<untouched>");

// The product site's home address as it must appear in taf6: ":" and "/"
// percent-encoded (the configured host names are plain DNS names).
QString encodedProductHome()
{
    // Only ":" and "/" are replaced, so the expected taf6 value matches only if the home address
    // needs no other escaping.
    return modHelp::ProductHomeAddress()
        .replace(QLatin1String(":"), QLatin1String("%3A"))
        .replace(QLatin1String("/"), QLatin1String("%2F"));
}

// txtMessage is a QPlainTextEdit and the other boxes are QLineEdit, so the text is read through
// whichever type the widget has.
QString textOf(QWidget* box)
{
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box))
        return edit->toPlainText();
    return qobject_cast<QLineEdit*>(box)->text();
}

// A fake platform, then the window on it (so Form_Load draws from the fake).
struct Fixture {
    // The random values are queued before the window is made, because the window draws its appeal
    // while it is being constructed; appealDrawnAtLoad expects the queue empty afterwards.
    explicit Fixture(const QList<float>& randoms = {})
    {
        platform.randoms = randoms;
        form = std::make_unique<frmNagScreen2>();
    }

    // Returns whether the window became active, so callers can wrap it in QVERIFY before relying
    // on keyboard focus.
    bool showActive()
    {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    QWidget* box(const QString& name) const { return form->findChild<QWidget*>(name); }

    // Into a box the way a user gets there: a click, or for the hidden
    // message box the Tab key from the box before it.
    void enter(QWidget* box)
    {
        // The message box lies outside its frame's visible area, so a click cannot reach it; the
        // focus moves there from the box that precedes it in the tab order.
        if (box == form->txtMessage) {
            // The friend's name box gets the focus first, because the Tab key event is sent to
            // that box.
            form->txtFriendName->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form->txtFriendName, Qt::Key_Tab);
        } else {
            // A click a few pixels inside the box, where it takes the focus.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
        }
    }

    // Picture1 is in the tab order, so clicking it moves the focus off the box while staying in
    // the same window, which is what makes a box restore its placeholder.
    void leave() { QTest::mouseClick(form->Picture1, Qt::LeftButton); }

    // Fills all five boxes in one go; passing kUntouched keeps the message box at the text it
    // opened with, its placeholder and a line break.
    void fill(const QString& name, const QString& email, const QString& message, const QString& friendName,
              const QString& friendEmail)
    {
        form->txtName->setText(name);
        form->txtEmail->setText(email);
        // Only the message box can be left as it opened; the other four are always overwritten,
        // even with empty text.
        if (message != kUntouched)
            form->txtMessage->setPlainText(message);
        form->txtFriendName->setText(friendName);
        form->txtFriendEmail->setText(friendEmail);
    }

    // Declared before form, so the fake platform is built first and destroyed after the window, as
    // members are destroyed in reverse order.
    FakePlatform platform;
    std::unique_ptr<frmNagScreen2> form;
};

} // namespace

class tst_frmNagScreen2 : public QObject {
    Q_OBJECT

private slots:
    void init();

    void orderOfChecks_data();
    void orderOfChecks();
    void addressCarriesTheTypedTexts_data();
    void addressCarriesTheTypedTexts();
    void submittingTwiceSendsTwoEqualRequests();

    void boxesOpenOnTheirPlaceholders_data();
    void boxesOpenOnTheirPlaceholders();
    void placeholders_data();
    void placeholders();
    void focusLeavingTheWindowIsNotLeavingTheBox();
    void blankFilter_data();
    void blankFilter();

    void check1IsAOneShotLink_data();
    void check1IsAOneShotLink();
    void goToHomeOpensTheDirectory();
    void appealDrawnAtLoad_data();
    void appealDrawnAtLoad();
    void appealsNameTheForum();

    void leavingEndsTheProgram_data();
    void leavingEndsTheProgram();
    void altNSubmits();
    void staysOnTopWithoutTakingActivation();
    void opensOnTheMainWindowsScreen();
    void centredOnTheScreen();
    void tabOrder();
    void messageBoxIsHiddenBelowTheFrame();
};

// strReferAddress keeps its value between tests; failure rows expect it empty, so a value left by
// an earlier successful send must be cleared.
void tst_frmNagScreen2::init()
{
    modTellAFriend::strReferAddress.clear();
}

void tst_frmNagScreen2::orderOfChecks_data()
{
    // True rows set the module's five strings and call SendReferral directly, skipping the
    // window's own checks.
    QTest::addColumn<bool>("direct"); // SendReferral called on its own, not through the form
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("expectedMessage");
    QTest::addColumn<QString>("expectedQuery");

    // Every successful query ends with the product home address as taf6.
    const QString taf6 = QStringLiteral("&taf6=") + encodedProductHome();
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");

    // Through the window: its own three checks come first.
    QTest::newRow("same address in both boxes")
        << false << "Ann" << "ann@x.org" << kUntouched << "Bob" << "ann@x.org" << distinct << "";
    // The addresses are trimmed before the comparison, so surrounding blanks do not make them
    // distinct.
    QTest::newRow("same address, blanks around")
        << false << "Ann" << "  ann@x.org" << kUntouched << "Bob" << "ann@x.org   " << distinct << "";
    // The distinct-address check runs before the name and message checks.
    QTest::newRow("same address wins over a missing name")
        << false << ph(Field::Name) << "ann@x.org" << "" << ph(Field::FriendName) << "ann@x.org" << distinct << "";
    // The two e-mail placeholders differ from each other, so the distinct check passes and the
    // proper-address check rejects them.
    QTest::newRow("both e-mail boxes at their placeholders")
        << false << "Ann" << ph(Field::Email) << kUntouched << "Bob" << ph(Field::FriendEmail) << proper
        << "";
    QTest::newRow("sender's e-mail without @")
        << false << "Ann" << "ann.x.org" << kUntouched << "Bob" << "bob@y.org" << proper << "";
    QTest::newRow("friend's e-mail without @")
        << false << "Ann" << "ann@x.org" << kUntouched << "Bob" << "bob.y.org" << proper << "";
    QTest::newRow("sender's e-mail without dot")
        << false << "Ann" << "ann@xorg" << kUntouched << "Bob" << "bob@y.org" << proper << "";
    // The proper-address check runs before the name check, so the empty name is not reported.
    QTest::newRow("friend's e-mail without dot, name missing too")
        << false << "" << "ann@x.org" << kUntouched << "Bob" << "bob@yorg" << proper << "";
    QTest::newRow("name at its placeholder")
        << false << ph(Field::Name) << "ann@x.org" << kUntouched << "Bob" << "bob@y.org"
        << "Please Enter Your Name" << "";
    // The name check comes before the message check; only the name is reported.
    QTest::newRow("name of blanks only, message missing too")
        << false << "   " << "ann@x.org" << "" << "Bob" << "bob@y.org" << "Please Enter Your Name" << "";
    // The message check comes before the friend's name check.
    QTest::newRow("message emptied")
        << false << "Ann" << "ann@x.org" << "" << ph(Field::FriendName) << "bob@y.org" << "Please Enter Your Message"
        << "";
    // The message counts as missing when, after trimming, it is its placeholder.
    QTest::newRow("message at its placeholder within blanks")
        << false << "Ann" << "ann@x.org" << "  Your Message " << "Bob" << "bob@y.org"
        << "Please Enter Your Message" << "";
    QTest::newRow("friend's name at its placeholder")
        << false << "Ann" << "ann@x.org" << kUntouched << ph(Field::FriendName) << "bob@y.org"
        << "Please Enter Your Friend's Name" << "";
    // The comparison is case-sensitive, so the request goes out; the untouched message is sent as
    // its placeholder followed by an encoded CR LF.
    QTest::newRow("addresses differing in case only are distinct")
        << false << "Ann" << "Ann@X.org" << kUntouched << "Bob" << "ann@x.org" << ""
        << "taf1=Ann&taf2=Ann%40X.org&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=ann%40x.org" + taf6;
    // Outer blanks are trimmed, while the inner blank of "Ann Lee" is kept and sent as %20.
    QTest::newRow("all filled in, blanks trimmed, message untouched")
        << false << " Ann Lee " << "ann@x.org " << kUntouched << " Bob" << "bob@y.org" << ""
        << "taf1=Ann%20Lee&taf2=ann%40x.org&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40y.org" + taf6;

    // SendReferral's own checks that the window never lets through to it.
    QTest::newRow("direct: e-mail empty") << true << "Ann" << "" << "Hi" << "Bob" << "bob@y.org"
                                          << "Please Enter Your Email" << "";
    // SendReferral checks the e-mail before the message, so the empty message is not reported.
    QTest::newRow("direct: e-mail placeholder before missing message")
        << true << "Ann" << ph(Field::Email) << "" << "Bob" << "" << "Please Enter Your Email" << "";
    QTest::newRow("direct: friend's e-mail at its placeholder")
        << true << "Ann" << "ann@x.org" << "Hi" << "Bob" << ph(Field::FriendEmail)
        << "Please Enter Your Friend's Email" << "";
    QTest::newRow("direct: friend's e-mail of blanks only")
        << true << "Ann" << "ann@x.org" << "Hi" << "Bob" << "  " << "Please Enter Your Friend's Email" << "";
    // Trimming removes spaces only, so a tab is a name and is sent as %09.
    QTest::newRow("direct: a tab is no blank")
        << true << "\t" << "ann@x.org" << "Hi" << "Bob" << "bob@y.org" << ""
        << "taf1=%09&taf2=ann%40x.org&taf3=Hi&taf4=Bob&taf5=bob%40y.org" + taf6;

    // The longest address the launcher takes, and one character more: each
    // "&" of the message takes three characters of the address.
    const QString around = modHelp::ReferAFriendScriptAddress() + "?taf1=Ann&taf2=ann%40x.org&taf3="
        + "&taf4=Bob&taf5=bob%40y.org" + taf6;
    // room is the number of characters the message can use: the longest address the launcher
    // takes, minus the address with an empty message.
    const int room = modHelp::kLongestWebAddress - int(around.size());
    // Each "&" takes three characters once encoded as %26 and each "a" one, so room / 3 ampersands
    // plus room % 3 letters fill room exactly; with room 100 that is 33 ampersands and one "a".
    const QString longest = QString(room / 3, QLatin1Char('&')) + QString(room % 3, QLatin1Char('a'));
    const QString longestEncoded = QString("%26").repeated(room / 3) + QString(room % 3, QLatin1Char('a'));
    const QString tooLong = QStringLiteral("The message is too long to send. Please shorten it and try again.");
    QTest::newRow("direct: longest message that can be sent")
        << true << "Ann" << "ann@x.org" << longest << "Bob" << "bob@y.org" << ""
        << "taf1=Ann&taf2=ann%40x.org&taf3=" + longestEncoded + "&taf4=Bob&taf5=bob%40y.org" + taf6;
    // One more character exceeds the limit by one, so nothing is sent and the message-length error
    // appears.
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
    // A name alone too long for the address is reported as the name.
    QTest::newRow("direct: a name too long") << true << QString(40000, QLatin1Char('a')) << "ann@x.org" << "Hi"
                                             << "Bob" << "bob@y.org" << tooLongName << "";
    QTest::newRow("direct: a friend's e-mail too long")
        << true << "Ann" << "ann@x.org" << "Hi" << "Bob" << "bob@y.org" + QString(40000, QLatin1Char('b'))
        << tooLongFriendEmail << "";
    // The 5000-character message is not blamed; the much longer e-mail is named in the error.
    QTest::newRow("direct: an e-mail too long beside a longish message")
        << true << "Ann" << "ann@x.org" + QString(30000, QLatin1Char('c')) << QString(5000, QLatin1Char('m'))
        << "Bob" << "bob@y.org" << tooLongEmail << "";
    // Three fields of 20000 characters each give the general referral error instead of naming one
    // field.
    QTest::newRow("direct: three fields too long together")
        << true << many << "ann@x.org" << many << many << "bob@y.org" << tooLongReferral << "";
    // Through the window as well, the length check rejects a 100000-character message and nothing
    // is sent.
    QTest::newRow("100 kB of & in the message")
        << false << "Ann" << "ann@x.org" << QString(100000, QLatin1Char('&')) << "Bob" << "bob@y.org" << tooLong
        << "";
}

// Either a window request or a direct SendReferral call ends in exactly one critical OK message on
// the form and nothing sent, or in one opened address that is also stored and no message.
void tst_frmNagScreen2::orderOfChecks()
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
    // The module strings are set as they stand, untrimmed, because SendReferral is reached without
    // the window's handling.
    if (direct) {
        modTellAFriend::strReferName = name;
        modTellAFriend::strReferEmail = email;
        modTellAFriend::strReferMessage = message;
        modTellAFriend::strReferFriendName = friendName;
        modTellAFriend::strReferFriendEmail = friendEmail;
        modTellAFriend::SendReferral(f.form.get());
    } else {
        // Shown without waiting for activation: only the Submit click is needed here, not keyboard
        // focus.
        f.form->show();
        f.fill(name, email, message, friendName, friendEmail);
        // Taken after filling, because rows with kUntouched do not set the message box.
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

    // An empty expected message marks a row where the request must go out.
    if (!expectedMessage.isEmpty()) {
        QCOMPARE(f.platform.messageTexts(), QStringList{expectedMessage});
        QCOMPARE(f.platform.messages.first().icon, Platform::MessageIcon::Critical);
        QCOMPARE(f.platform.messages.first().buttons, Platform::MessageButtons::Ok);
        // Each message must be parented to the exit window.
        QCOMPARE(f.platform.messages.first().parent, f.form.get());
        QVERIFY(f.platform.openedUrls.isEmpty());
        // A refused request leaves the stored address empty, which depends on init clearing it
        // before each row.
        QVERIFY(modTellAFriend::strReferAddress.isEmpty());
    } else {
        // The expected address is the script address, a "?" and the query, compared character for
        // character in its fully encoded form.
        const QString expected = modHelp::ReferAFriendScriptAddress() + QLatin1Char('?') + expectedQuery;
        QVERIFY2(f.platform.messages.isEmpty(), qPrintable(f.platform.messageTexts().join(QLatin1Char('|'))));
        QCOMPARE(modTellAFriend::strReferAddress, expected);
        QCOMPARE(f.platform.openedUrls.size(), 1);
        QCOMPARE(f.platform.openedUrls.first().toString(QUrl::FullyEncoded), expected);
    }
}

// sentMessage is the message as the script receives it; it differs from the typed text where line
// breaks are converted.
void tst_frmNagScreen2::addressCarriesTheTypedTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("sentMessage");

    // Typed "&" and "=" must be encoded inside their own value, so the query still decodes to the
    // same six keys with the typed texts.
    QTest::newRow("& and = cannot forge keys")
        << "Tom & Jerry=1" << "ann@x.org" << "a=b&taf6=http://evil.example/" << "Rex&taf5=me@evil.example"
        << "bob@y.org" << "a=b&taf6=http://evil.example/";
    // "#", "+" and "?" stay inside their values rather than starting a fragment or being read as
    // spaces.
    QTest::newRow("#, + and ?")
        << "#1 C++ fan?" << "ann+pets@x.org" << "Why? #because" << "Bo+Bo" << "bob?@y.org" << "Why? #because";
    // Each typed line break is sent as CR LF.
    QTest::newRow("line breaks typed into the message")
        << "Ann" << "ann@x.org" << "Hi Bob!\nSee you\n" << "Bob" << "bob@y.org" << "Hi Bob!\r\nSee you\r\n";
    QTest::newRow("non-Latin letters")
        << "Zoë" << "zoë@exämple.org" << "Привет, 猫 🐱" << "Мурка" << "bob@y.org" << "Привет, 猫 🐱";
    // Percent signs are encoded, so "%41" decodes back to "%41" and not to a letter; the friend's
    // name is trimmed at the ends but keeps its double inner blank.
    QTest::newRow("percent signs and inner blanks")
        << "100% Ann" << "ann@x.org" << "%41 %zz %" << " Ann  Lee " << "bob@y.org" << "%41 %zz %";
    // The untouched message is its placeholder plus CR LF, matching the text the box opened with.
    QTest::newRow("message untouched")
        << "Ann" << "ann@x.org" << kUntouched << "Bob" << "bob@y.org" << ph(Field::Message) + "\r\n";
}

// A sent address, once decoded, must give back the script address with exactly the six keys and
// the typed values, whatever characters were typed.
void tst_frmNagScreen2::addressCarriesTheTypedTexts()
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
    // The opened address, fully encoded, must equal the stored one, so both are built from the
    // same string.
    QCOMPARE(sent.toString(QUrl::FullyEncoded), modTellAFriend::strReferAddress);

    const QUrl script(modHelp::ReferAFriendScriptAddress());
    // Without its query the address must equal the script address, so nothing typed reached the
    // path.
    QCOMPARE(sent.adjusted(QUrl::RemoveQuery), script);
    // A "#" typed in a field must not create a fragment.
    QVERIFY(!sent.hasFragment());

    // The e-mails are expected as typed because no row puts blanks around them; the names are
    // compared after trimming.
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("taf1"), TrimBlanks(name)},
        {QStringLiteral("taf2"), email},
        {QStringLiteral("taf3"), sentMessage},
        {QStringLiteral("taf4"), TrimBlanks(friendName)},
        {QStringLiteral("taf5"), friendEmail},
        {QStringLiteral("taf6"), modHelp::ProductHomeAddress()},
    };
    // The list comparison checks count and order too, so an extra key or a reordering fails.
    QCOMPARE(QUrlQuery(sent).queryItems(QUrl::FullyDecoded), expected);
}

// Submitting does not clear the boxes, so a second click sends the same address again without any
// message.
void tst_frmNagScreen2::submittingTwiceSendsTwoEqualRequests()
{
    Fixture f;
    f.form->show();
    f.fill(QStringLiteral("Ann"), QStringLiteral("ann@x.org"), kUntouched, QStringLiteral("Bob"),
           QStringLiteral("bob@y.org"));
    QTest::mouseClick(f.form->cmdSubmit, Qt::LeftButton);
    QTest::mouseClick(f.form->cmdSubmit, Qt::LeftButton);

    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.platform.openedUrls.size(), 2);
    QCOMPARE(f.platform.openedUrls.at(1), f.platform.openedUrls.at(0));
    QCOMPARE(f.form->txtName->text(), QStringLiteral("Ann"));
}

// The field is stored as an int because the data column is declared int; the test casts it back to
// Field.
void tst_frmNagScreen2::boxesOpenOnTheirPlaceholders_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("text");
    QTest::newRow("txtName") << "txtName" << int(Field::Name) << "Your Name" << "Your Name";
    QTest::newRow("txtEmail") << "txtEmail" << int(Field::Email) << "Your Email Address" << "Your Email Address";
    QTest::newRow("txtFriendName") << "txtFriendName" << int(Field::FriendName) << "Friend's Name" << "Friend's Name";
    QTest::newRow("txtFriendEmail") << "txtFriendEmail" << int(Field::FriendEmail) << "Friend's Email Address"
                                    << "Friend's Email Address";
    // The message box opens on its placeholder and a line break.
    QTest::newRow("txtMessage") << "txtMessage" << int(Field::Message) << "Your Message" << "Your Message\n";
}

// The words that name each field: the box's text as the window opens and
// its accessible name.
void tst_frmNagScreen2::boxesOpenOnTheirPlaceholders()
{
    QFETCH(QString, box);
    QFETCH(int, field);
    QFETCH(QString, words);
    QFETCH(QString, text);

    Fixture f;
    // Confirms the placeholder wording the other tests rely on through ph.
    QCOMPARE(ph(Field(field)), words);
    QWidget* target = f.box(box);
    QVERIFY(target);
    QCOMPARE(textOf(target), text);
    // The placeholder is also the box's accessible name.
    QCOMPARE(target->accessibleName(), words);
}

// An empty initial keeps the text the window opened with; afterEntering is the text once the box
// has the focus, afterLeaving once the focus has moved to Picture1.
void tst_frmNagScreen2::placeholders_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("initial"); // empty: as the window opened it
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterEntering");
    QTest::addColumn<QString>("afterLeaving");

    // Entering clears the placeholder; leaving the box empty puts it back.
    QTest::newRow("txtName: left empty") << "txtName" << "" << "" << "" << ph(Field::Name);
    // Typed blanks alone count as empty when the box is left.
    QTest::newRow("txtName: blanks only") << "txtName" << "" << "   " << "" << ph(Field::Name);
    QTest::newRow("txtName: text kept") << "txtName" << "" << "Rex" << "" << "Rex";
    // Entering trims before comparing, so a placeholder surrounded by blanks is cleared as well.
    QTest::newRow("txtName: placeholder within blanks")
        << "txtName" << "  Your Name " << "" << "" << ph(Field::Name);
    // The comparison is case-sensitive, so lower-case words are kept as typed text.
    QTest::newRow("txtName: placeholder in other case is text")
        << "txtName" << "your name" << "" << "your name" << "your name";
    // Only spaces are trimmed, so a leading tab keeps the text from matching the placeholder.
    QTest::newRow("txtName: tab before the placeholder is text")
        << "txtName" << "\tYour Name" << "" << "\tYour Name" << "\tYour Name";
    QTest::newRow("txtEmail") << "txtEmail" << "" << "" << "" << ph(Field::Email);
    QTest::newRow("txtFriendName") << "txtFriendName" << "" << "" << "" << ph(Field::FriendName);
    QTest::newRow("txtFriendEmail: text kept") << "txtFriendEmail" << "" << "b@y.org" << "" << "b@y.org";
    // The message box opens with a line break after its placeholder, which does not match the bare
    // placeholder, so entering keeps it.
    QTest::newRow("txtMessage: its line break keeps it")
        << "txtMessage" << "" << "" << ph(Field::Message) + "\n" << ph(Field::Message) + "\n";
    // The bare placeholder in the message box is cleared on entry.
    QTest::newRow("txtMessage: at the bare placeholder")
        << "txtMessage" << ph(Field::Message) << "" << "" << ph(Field::Message);
    // Blanks are kept on entry since they are not the placeholder, but they count as empty when
    // the box is left.
    QTest::newRow("txtMessage: blanks only") << "txtMessage" << "   " << "" << "   " << ph(Field::Message);
}

// Sets an optional starting text, enters the box as a user would, types and moves on, checking the
// text at entry and after leaving, with no message shown.
void tst_frmNagScreen2::placeholders()
{
    QFETCH(QString, box);
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(QString, afterEntering);
    QFETCH(QString, afterLeaving);

    Fixture f;
    QVERIFY(f.showActive());
    QWidget* target = f.box(box);
    QVERIFY(target);
    // The starting text is set before entering, so the entry handling sees it.
    if (!initial.isEmpty()) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
            edit->setPlainText(initial);
        else
            qobject_cast<QLineEdit*>(target)->setText(initial);
    }

    f.enter(target);
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(textOf(target), afterEntering);

    // An empty typed string sends no keys, which leaves the text as entering made it.
    QTest::keyClicks(target, typed);
    f.leave();
    QVERIFY(!target->hasFocus());
    QCOMPARE(textOf(target), afterLeaving);
    QVERIFY(f.platform.messages.isEmpty());
}

// Losing the focus to another window is not leaving the box: neither placeholder handling runs
// then, and it does run when the focus moves within the exit window.
void tst_frmNagScreen2::focusLeavingTheWindowIsNotLeavingTheBox()
{
    Fixture f;
    QVERIFY(f.showActive());
    f.enter(f.form->txtName);
    QCOMPARE(f.form->txtName->text(), QString());

    // Another window (a message box, another program) takes the focus for
    // a while, and gives it back.
    QWidget other;
    // The only focusable child of the other window, so it takes the focus once that window is
    // active.
    auto* otherBox = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(QApplication::focusWidget(), otherBox);
    // The box stays empty while another window has the focus.
    QCOMPARE(f.form->txtName->text(), QString());

    QVERIFY(f.showActive());
    // Reactivating the window returns the focus to the box it was in.
    QCOMPARE(QApplication::focusWidget(), f.form->txtName);
    // The placeholder words are typed as text so the round trip below can show they are not
    // cleared.
    QTest::keyClicks(f.form->txtName, ph(Field::Name));

    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(f.showActive());
    // After another switch away and back, the typed placeholder is still there because re-entering
    // the window is not entering the box.
    QCOMPARE(f.form->txtName->text(), ph(Field::Name));

    // Moving on within the window is leaving the box.
    f.leave();
    // The box is cleared, entered and left, showing that leaving within the window still restores
    // the placeholder after the round trips.
    f.form->txtName->clear();
    f.enter(f.form->txtName);
    f.leave();
    QCOMPARE(f.form->txtName->text(), ph(Field::Name));
}

// The typed text has two spaces: each e-mail box drops both and shows one message per space, while
// the name boxes keep them silently.
void tst_frmNagScreen2::blankFilter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("messages");

    QTest::newRow("txtEmail") << "txtEmail" << "ann@x.org" << 2;
    QTest::newRow("txtFriendEmail") << "txtFriendEmail" << "ann@x.org" << 2;
    QTest::newRow("txtName") << "txtName" << "ann @x. org" << 0;
    QTest::newRow("txtFriendName") << "txtFriendName" << "ann @x. org" << 0;
}

// The e-mail boxes refuse spaces as they are typed, one message each, and keep the focus; the name
// boxes accept them.
void tst_frmNagScreen2::blankFilter()
{
    QFETCH(QString, box);
    QFETCH(QString, expected);
    QFETCH(int, messages);

    Fixture f;
    QVERIFY(f.showActive());
    auto* target = qobject_cast<QLineEdit*>(f.box(box));
    QVERIFY(target);
    f.enter(target);
    // Entering has already cleared the placeholder, so the typed text is all the box holds.
    QCOMPARE(target->text(), QString());

    // keyClicks types one character at a time, so each space is refused on its own and gives its
    // own message.
    QTest::keyClicks(target, QStringLiteral("ann @x. org"));
    QCOMPARE(target->text(), expected);
    QCOMPARE(f.platform.messages.size(), messages);
    for (const FakePlatform::Message& message : f.platform.messages) {
        QCOMPARE(message.text, QStringLiteral("Email Address Cannot Contain Space"));
        QCOMPARE(message.icon, Platform::MessageIcon::Critical);
        QCOMPARE(message.buttons, Platform::MessageButtons::Ok);
        QCOMPARE(message.parent, f.form.get());
    }
    // After the messages the focus is still in the box, so typing can go on.
    QCOMPARE(QApplication::focusWidget(), target);
}

// The three ways of pressing the box: mouse click, Space key and the accessibility toggle action.
void tst_frmNagScreen2::check1IsAOneShotLink_data()
{
    QTest::addColumn<QString>("by");
    QTest::newRow("mouse clicks") << "mouse";
    QTest::newRow("Space key") << "Space";
    QTest::newRow("accessibility toggle action") << "toggle action";
}

// Check1 is checkable yet never stays checked; each press opens the forum home address once more
// and shows no message.
void tst_frmNagScreen2::check1IsAOneShotLink()
{
    QFETCH(QString, by);
    // The Space key only reaches the box once it has the keyboard focus.
    const bool bySpaceKey = by == QLatin1String("Space");

    Fixture f;
    QVERIFY(f.showActive());
    QPushButton* check = f.form->Check1;
    QVERIFY(check->isCheckable());
    QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);
    if (bySpaceKey)
        check->setFocus(Qt::TabFocusReason);

    for (int press = 1; press <= 2; ++press) {
        if (bySpaceKey) {
            QTest::keyClick(check, Qt::Key_Space);
        } else if (by == QLatin1String("mouse")) {
            QTest::mouseClick(check, Qt::LeftButton);
        } else {
            // What a screen reader or switch access does through AT-SPI.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(check);
            QVERIFY(accessible && accessible->actionInterface());
            // The toggle action has to be offered, which is the case for a checkable button.
            QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        // Unchecked after every press, so a second press opens the address again instead of
        // clearing a tick.
        QVERIFY(!check->isChecked());
        // One more opened address after each press: 1 after the first, 2 after the second.
        QCOMPARE(f.platform.openedUrls.size(), press);
    }
    const QUrl forum(modHelp::ForumHomeAddress());
    QCOMPARE(f.platform.openedUrls.at(0), forum);
    QCOMPARE(f.platform.openedUrls.at(1), forum);
    // The caption names the very address the box opens.
    QVERIFY2(check->text().contains(forum.toString()), qPrintable(check->text()));
    QVERIFY(f.platform.messages.isEmpty());
}

// A click on lblGoToHome opens one address on the forum's host with the path checked below, and
// the label shows a pointing-hand cursor.
void tst_frmNagScreen2::goToHomeOpensTheDirectory()
{
    Fixture f;
    f.form->show();
    QTest::mouseClick(f.form->lblGoToHome, Qt::LeftButton);

    QCOMPARE(f.platform.openedUrls.size(), 1);
    const QUrl opened = f.platform.openedUrls.first();
    QCOMPARE(opened.host(), QUrl(modHelp::ForumHomeAddress()).host());
    QCOMPARE(opened.path(), QStringLiteral("/vizirureraze"));
    QCOMPARE(f.form->lblGoToHome->cursor().shape(), Qt::PointingHandCursor);
}

// The rows match four equal quarters of the range from 0 to below 1: 0.5 falls in the third
// quarter and gives appeal 2, and just below 0.25 still gives 0.
void tst_frmNagScreen2::appealDrawnAtLoad_data()
{
    QTest::addColumn<float>("random");
    QTest::addColumn<int>("appeal");

    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("just below a quarter") << 0.2499999f << 0;
    QTest::newRow("0.25") << 0.25f << 1;
    QTest::newRow("0.5") << 0.5f << 2;
    QTest::newRow("0.75") << 0.75f << 3;
    // The largest float below 1 still gives the last appeal, 3.
    QTest::newRow("largest below 1") << 0.99999994f << 3;
}

// The window seeds the random source once and takes exactly one value while loading, then shows
// the appeal text for the quarter that value falls in.
void tst_frmNagScreen2::appealDrawnAtLoad()
{
    QFETCH(float, random);
    QFETCH(int, appeal);

    Fixture f({random});
    // One seed and an emptied queue: the window took exactly one random value.
    QCOMPARE(f.platform.seedCount, 1);
    QVERIFY(f.platform.randoms.isEmpty());
    QCOMPARE(f.form->Label2->text(), frmNagScreen2::AppealText(appeal));
}

// The four appeal texts each contain the forum home address and no two are the same.
void tst_frmNagScreen2::appealsNameTheForum()
{
    QStringList appeals;
    for (int i = 0; i < 4; ++i) {
        const QString appeal = frmNagScreen2::AppealText(i);
        QVERIFY2(appeal.contains(modHelp::ForumHomeAddress()), qPrintable(appeal));
        QVERIFY2(!appeals.contains(appeal), qPrintable(appeal));
        appeals.append(appeal);
    }
}

// The three ways to leave: the Exit button, Alt+X and the title-bar close button.
void tst_frmNagScreen2::leavingEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "click";
    QTest::newRow("Alt+X") << "alt+x";
    QTest::newRow("title-bar close button") << "close";
}

// Any way of leaving ends with exit status 0, without opening an address or showing a message.
void tst_frmNagScreen2::leavingEndsTheProgram()
{
    QFETCH(QString, how);

    Fixture f;
    QVERIFY(f.showActive());
    if (how == QLatin1String("click"))
        QTest::mouseClick(f.form->cmdClose, Qt::LeftButton);
    else if (how == QLatin1String("alt+x"))
        QTest::keyClick(f.form.get(), Qt::Key_X, Qt::AltModifier); // an animated click: done a moment later
    else
        QVERIFY(f.form->close());

    // A retry loop, because the Alt+X click takes effect a moment later.
    QTRY_VERIFY(!f.platform.exitStatuses.isEmpty());
    // Every recorded exit status must be 0.
    for (int status : f.platform.exitStatuses)
        QCOMPARE(status, 0);
    QVERIFY(f.platform.openedUrls.isEmpty());
    QVERIFY(f.platform.messages.isEmpty());
}

// Alt+N submits the form; with both e-mail boxes at their placeholders the address check fails and
// the program does not exit.
void tst_frmNagScreen2::altNSubmits()
{
    Fixture f;
    QVERIFY(f.showActive());
    QTest::keyClick(f.form.get(), Qt::Key_N, Qt::AltModifier);
    // Both e-mail boxes still at their placeholders.
    QTRY_COMPARE(f.platform.messageTexts(), QStringList{QStringLiteral("Please Enter Proper Email Address")});
    // A failed submission must not end the program.
    QVERIFY(f.platform.exitStatuses.isEmpty());
}

// With two screens, the exit window takes the place of the main window on
// its screen, not the primary one. (Run with two screens by CTest, see
// CMakeLists.txt.)
void tst_frmNagScreen2::opensOnTheMainWindowsScreen()
{
    // Runs only with at least two screens, for each screen in turn.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("needs a second screen");
    for (QScreen* screen : screens) {
        // A new fake platform for each screen, so each main window uses its own.
        FakePlatform platform;
        auto* main = new frmMain;
        main->setScreen(screen);
        // Moved 40 pixels inside the screen's available area so the main window lies on that
        // screen.
        main->move(screen->availableGeometry().topLeft() + QPoint(40, 40));
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(main->screen(), screen);

        // Unloading the main window is what creates the exit window; it is then found through
        // Forms::find after the main window is deleted.
        ExitSequence::MainWindowUnload(*main);
        delete main;
        // The unique_ptr owns the exit window, so it is deleted at the end of each pass before the
        // next screen is tried.
        std::unique_ptr<frmNagScreen2> nag(Forms::find<frmNagScreen2>());
        QVERIFY(nag);
        QVERIFY(QTest::qWaitForWindowExposed(nag.get()));
        QCOMPARE(nag->screen(), screen);
        // The frame centre may be up to 2 pixels, counted as a Manhattan length, from the centre
        // of the screen's available area.
        const QPoint offCentre = nag->frameGeometry().center() - screen->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("%1: %2,%3 off the centre")
                                                                   .arg(screen->name())
                                                                   .arg(offCentre.x())
                                                                   .arg(offCentre.y())));
    }
}

// The window stays on top without minimize or maximize buttons, is shown without taking
// activation, has a fixed 741 by 315 size and keeps the focus on cmdClose.
void tst_frmNagScreen2::staysOnTopWithoutTakingActivation()
{
    Fixture f;
    const Qt::WindowFlags flags = f.form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(f.form->testAttribute(Qt::WA_ShowWithoutActivating));

    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QCOMPARE(f.form->size(), QSize(741, 315));
    // Equal minimum and maximum sizes keep the size fixed.
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    // Before activation the window's own focus widget is already cmdClose, and activation keeps it
    // there.
    QCOMPARE(f.form->focusWidget(), f.form->cmdClose);

    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QCOMPARE(QApplication::focusWidget(), f.form->cmdClose);
}

// Centred on the screen as it is loaded, before it is shown.
void tst_frmNagScreen2::centredOnTheScreen()
{
    // The geometry is checked without showing the window, so centring on the primary screen's
    // available area happens while it loads.
    Fixture f;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(f.form->geometry()));
    QCOMPARE(f.form->geometry().center(), screen.center());
}

// Starting from cmdClose, nine Tab presses visit the listed widgets in order and end back on
// cmdClose.
void tst_frmNagScreen2::tabOrder()
{
    Fixture f;
    QVERIFY(f.showActive());
    QCOMPARE(QApplication::focusWidget(), f.form->cmdClose);

    const QStringList expected = {"Check1", "Picture1", "txtName", "cmdSubmit", "txtEmail",
                                  "txtFriendEmail", "txtFriendName", "txtMessage", "cmdClose"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whatever widget has the focus at that moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
    // Tab left the message box instead of typing into it.
    QCOMPARE(f.form->txtMessage->toPlainText(), ph(Field::Message) + "\n");
}

// txtMessage is placed outside Frame2's area, so none of it shows, yet it stays visible and can
// still take the focus.
void tst_frmNagScreen2::messageBoxIsHiddenBelowTheFrame()
{
    Fixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QCOMPARE(f.form->txtMessage->parentWidget(), f.form->Frame2);
    // The box's geometry lies wholly outside its parent frame, which clips it from view.
    QVERIFY(!f.form->Frame2->rect().intersects(f.form->txtMessage->geometry()));
    QVERIFY(f.form->txtMessage->visibleRegion().isEmpty());
    QVERIFY(f.form->txtMessage->isVisible()); // clipped, not hidden: it still takes the focus
    // The vertical scroll bar is set to always show.
    QCOMPARE(f.form->txtMessage->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

RURUDEZ_TEST_MAIN(tst_frmNagScreen2)
#include "tst_frmNagScreen2.moc"
