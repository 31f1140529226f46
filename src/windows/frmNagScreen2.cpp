// SPDX-License-Identifier: MIT
#include "windows/frmNagScreen2.h"

#include "controls/FormAccessibility.h"
#include "controls/FormStyle.h"
#include "controls/Placement.h"
#include "controls/ProgramIcon.h"
#include "controls/ToldEvents.h"
#include "controls/Twips.h"
#include "reading/AppInfo.h"
#include "platform/Forms.h"
#include "platform/Platform.h"
#include "reading/TrimBlanks.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

using modTellAFriend::Field;
using modTellAFriend::Placeholder;

frmNagScreen2::frmNagScreen2(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    setWindowTitle(AppInfo::windowCaption());
    setWindowIcon(ProgramIcon::windowIcon());
    FormAccessibility::install();
    // Fixed single border with a close button, no minimise and no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Twips::size(11115, 4725));
    setFont(FormStyle::sansSerif(8.25));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    createControls();
    setTabOrder();

    FormStyle::pinLooks(this);
    if (QScreen* screen = QApplication::primaryScreen())
        move(Placement::centred(size(), screen->availableGeometry()));

    Forms::add(this);
    Form_Load();
}

frmNagScreen2::~frmNagScreen2()
{
    // QWidget's own destructor still moves the focus; by then this is no
    // longer a frmNagScreen2 and must not hear of it.
    disconnect(m_focusConnection);
}

QString frmNagScreen2::AppealText(int index)
{
    const QString forum = modHelp::ForumHomeAddress();
    switch (index) {
    case 0:
        return tr("Programs like this one can only be made and kept up with your support. %1 is best "
                  "supported by your regular visits and by taking part in its discussions and other "
                  "activities.")
            .arg(forum);
    case 1:
        return tr("Please visit %1 regularly and support it by taking part in its discussions and "
                  "activities. Without your regular visits we cannot support and maintain programs like "
                  "this one.")
            .arg(forum);
    case 2:
        return tr("%1 is a free online discussion forum. Your regular visits help it to develop and "
                  "maintain this program.")
            .arg(forum);
    default:
        return tr("%1 needs your help! Visit it regularly and take part in its discussions and "
                  "activities: that helps us maintain and develop more programs for you.")
            .arg(forum);
    }
}

void frmNagScreen2::Form_Load()
{
    Platform& platform = Platform::current();
    platform.seedRandom();
    const int r = int(platform.nextRandom() * 4.0f);
    Label2->setText(AppealText(qBound(0, r, 3)));
    // What a sighted user reads first, a screen reader tells after the
    // window's title.
    setAccessibleDescription(Label2->text());

    // Above all ordinary windows, and showing it does not take the
    // activation away from whatever the user is doing.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    cmdClose->setFocus(Qt::OtherFocusReason);
}

void frmNagScreen2::Check1_Click()
{
    // A one-shot link: the click that checks the box opens the forum and
    // the box is unchecked again at once.
    if (!Check1->isChecked())
        return;
    Check1->setChecked(false);
    modHelp::VisitForumHome();
}

void frmNagScreen2::lblGoToHome_Click()
{
    modHelp::VisitSoftwareDirectory();
}

void frmNagScreen2::cmdSubmit_Click()
{
    modTellAFriend::strReferName = TrimBlanks(boxText(txtName));
    modTellAFriend::strReferEmail = TrimBlanks(boxText(txtEmail));
    modTellAFriend::strReferMessage = TrimBlanks(boxText(txtMessage));
    modTellAFriend::strReferFriendName = TrimBlanks(boxText(txtFriendName));
    modTellAFriend::strReferFriendEmail = TrimBlanks(boxText(txtFriendEmail));

    const QString& email = modTellAFriend::strReferEmail;
    const QString& friendEmail = modTellAFriend::strReferFriendEmail;
    auto refuse = [this](const QString& message) {
        Platform::current().showMessage(this, message, Platform::MessageIcon::Critical,
                                        Platform::MessageButtons::Ok);
    };
    if (email == friendEmail) {
        refuse(tr("Please Enter Distinct Email Addresses"));
        return;
    }
    if (!email.contains(QLatin1Char('@')) || !friendEmail.contains(QLatin1Char('@'))) {
        refuse(tr("Please Enter Proper Email Address"));
        return;
    }
    if (!email.contains(QLatin1Char('.')) || !friendEmail.contains(QLatin1Char('.'))) {
        refuse(tr("Please Enter Proper Email Address"));
        return;
    }
    modTellAFriend::SendReferral(this);
}

void frmNagScreen2::cmdClose_Click()
{
    Forms::UnloadAllForms();
}

void frmNagScreen2::showEvent(QShowEvent* event)
{
    // The screen, and with it the pixel density, is known for sure only now.
    Picture1->setPixmap(ProgramIcon::pixmapFor(Picture1));
    QWidget::showEvent(event);
    // Centred on the screen it was given (the main window's, see
    // ExitSequence), once.
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        if (QScreen* where = screen())
            move(Placement::centred(frameGeometry().size(), where->availableGeometry()));
    }
}

void frmNagScreen2::closeEvent(QCloseEvent* event)
{
    event->accept();
    Forms::UnloadAllForms();
}

QString frmNagScreen2::placeholderOf(QWidget* box) const
{
    if (box == txtName)
        return Placeholder(Field::Name);
    if (box == txtEmail)
        return Placeholder(Field::Email);
    if (box == txtFriendName)
        return Placeholder(Field::FriendName);
    if (box == txtFriendEmail)
        return Placeholder(Field::FriendEmail);
    return Placeholder(Field::Message);
}

QString frmNagScreen2::boxText(QWidget* box) const
{
    if (box == txtMessage) {
        QString text = txtMessage->toPlainText();
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return text;
    }
    return static_cast<QLineEdit*>(box)->text();
}

void frmNagScreen2::setBoxText(QWidget* box, const QString& text)
{
    if (box == txtMessage)
        txtMessage->setPlainText(text);
    else
        static_cast<QLineEdit*>(box)->setText(text);
}

void frmNagScreen2::Box_GotFocus(QWidget* box)
{
    if (TrimBlanks(boxText(box)) != placeholderOf(box))
        return;
    // Qt tells the focus only after this: the placeholder goes quietly, and
    // a screen reader reads the box, empty, when it hears of the focus.
    FormAccessibility::QuietText quiet(box);
    setBoxText(box, QString());
}

void frmNagScreen2::Box_LostFocus(QWidget* box)
{
    if (TrimBlanks(boxText(box)).isEmpty())
        setBoxText(box, placeholderOf(box));
}

bool frmNagScreen2::EmailBox_KeyPress(QWidget* box, const QString& typed)
{
    if (typed != QLatin1String(" "))
        return false;
    Platform::current().showMessage(this, tr("Email Address Cannot Contain Space"),
                                    Platform::MessageIcon::Critical, Platform::MessageButtons::Ok);
    box->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmNagScreen2::focusChanged(QWidget* now)
{
    // Only a move between the controls of this window counts: a message
    // box, another program or a popup taking the focus for a while does not
    // make the user leave the box, nor does coming back enter it again.
    if (!now || now->window() != this || now == m_currentControl)
        return;
    QWidget* left = m_currentControl;
    m_currentControl = now;
    if (isFormBox(left))
        Box_LostFocus(left);
    if (isFormBox(now))
        Box_GotFocus(now);
}

bool frmNagScreen2::isFormBox(QWidget* widget) const
{
    return widget && (widget == txtName || widget == txtEmail || widget == txtFriendEmail
                      || widget == txtFriendName || widget == txtMessage);
}

bool frmNagScreen2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == txtEmail || watched == txtFriendEmail))
        return EmailBox_KeyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)->text());
    return QWidget::eventFilter(watched, event);
}
