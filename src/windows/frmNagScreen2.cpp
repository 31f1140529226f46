// SPDX-License-Identifier: MIT
#include "windows/frmNagScreen2.h"

#include "controls/FormAccessibility.h"
#include "controls/FormButton.h"
#include "controls/FormControls.h"
#include "controls/FormStyle.h"
#include "controls/LinkLabel.h"
#include "controls/Placement.h"
#include "controls/ProgramIcon.h"
#include "controls/Twips.h"
#include "reading/AppInfo.h"
#include "platform/Forms.h"
#include "platform/Platform.h"
#include "reading/TrimBlanks.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>


using modTellAFriend::Field;
using modTellAFriend::Placeholder;

namespace {

QLineEdit* newTextBox(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFont(FormStyle::sansSerif(8.25));
    return box;
}

// A navy frame with its caption in white bold Verdana.
QGroupBox* newNavyFrame(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    frame->setFont(FormStyle::verdana(9.75, true));
    // The colours are the frame's own (the style sheet names the frame
    // alone): the boxes and buttons inside keep their usual look.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, FormStyle::navy());
    palette.setColor(QPalette::WindowText, Qt::white);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox#%1 { background-color: #000080; border: 1px solid #c0c0c0; margin-top: 0px; padding-top: 0px; }"
        "QGroupBox#%1::title { color: white; subcontrol-origin: border; subcontrol-position: top left;"
        " left: 6px; top: -1px; padding: 0px 2px; background-color: #000080; }")
                             .arg(QLatin1String(name)));
    return frame;
}

} // namespace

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

void frmNagScreen2::createControls()
{
    cmdClose = new FormButton(tr("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(Twips::rect(6000, 2760, 1245, 375));
    cmdClose->setAccessibleName(tr("Exit"));
    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);

    Check1 = new FormButton(QStringLiteral("Click Here To Visit %1 Now").arg(modHelp::ForumHomeAddress()), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(Twips::rect(30, 2040, 7185, 555));
    Check1->setCheckable(true);
    Check1->setChecked(false);
    Check1->setFont(FormStyle::verdana(14.25));
    // The caption holds the whole forum address; where the face is too wide
    // for it, a smaller size keeps it readable instead of cutting it off.
    for (qreal size = 13.5; Check1->sizeHint().width() > Check1->width() && size >= 8; size -= 0.75)
        Check1->setFont(FormStyle::verdana(size));
    FormStyle::setTextColor(Check1, QColor(0, 0, 192));
    Check1->setCursor(Qt::PointingHandCursor);
    // Every way of checking it counts: the mouse, Space, and the toggle
    // action of assistive technology, which reports no click.
    connect(Check1, &QPushButton::toggled, this, &frmNagScreen2::Check1_Click);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::rect(360, 120, 540, 540));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setPixmap(ProgramIcon::pixmapFor(Picture1));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    FormStyle::showFocus(Picture1);
    Picture1->setAccessibleName(tr("Rurudez icon"));

    Label1 = new QLabel(AppInfo::windowCaption(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(FormStyle::sansSerif(18));
    Label1->move(Twips::point(1080, 240));
    Label1->adjustSize();

    // The caption the window is designed with, until Form_Load draws one.
    Label2 = FormControls::newLabel(this, QStringLiteral("Label2"), AppealText(1), Twips::rect(120, 840, 6975, 1095),
                                    Qt::black, FormStyle::verdana(9.75, true), FormControls::Fill::Transparent,
                                    FormControls::Sizing::Wrap);

    Frame2 = newNavyFrame(this, "Frame2", tr("Refer A Friend"), Twips::rect(120, 3240, 7065, 1455));

    txtName = newTextBox(Frame2, "txtName", Placeholder(Field::Name), Twips::rect(85, 360, 3375, 285));

    cmdSubmit = new FormButton(tr("Refer A Friend &Now"), Frame2);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setGeometry(Twips::rect(1920, 1080, 3375, 285));
    cmdSubmit->setFont(FormStyle::verdana(8.25, true));
    cmdSubmit->setAccessibleName(tr("Refer A Friend Now"));
    connect(cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);

    txtEmail = newTextBox(Frame2, "txtEmail", Placeholder(Field::Email), Twips::rect(3600, 360, 3375, 285));
    txtFriendEmail = newTextBox(Frame2, "txtFriendEmail", Placeholder(Field::FriendEmail),
                                Twips::rect(3600, 720, 3375, 285));
    txtFriendName = newTextBox(Frame2, "txtFriendName", Placeholder(Field::FriendName),
                               Twips::rect(85, 720, 3375, 285));

    // Below the frame's bottom edge: clipped by the frame, never seen.
    txtMessage = new QPlainTextEdit(Frame2);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(Twips::rect(4800, 3600, 1815, 495));
    txtMessage->setFont(FormStyle::sansSerif(8.25));
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on, as in the other boxes; otherwise the focus would be
    // trapped in a box the user cannot see.
    txtMessage->setTabChangesFocus(true);
    // The message box opens on its placeholder and a line break.
    txtMessage->setPlainText(Placeholder(Field::Message) + QStringLiteral("\r\n"));

    // A box's text is its value and may be anything the user typed; its
    // name is what the field is for, the same words as its placeholder.
    for (QWidget* box : {static_cast<QWidget*>(txtName), static_cast<QWidget*>(txtEmail),
                         static_cast<QWidget*>(txtFriendEmail), static_cast<QWidget*>(txtFriendName),
                         static_cast<QWidget*>(txtMessage)})
        box->setAccessibleName(placeholderOf(box));

    Frame6 = newNavyFrame(this, "Frame6", tr("Download Vizirureraze"), Twips::rect(7320, 120, 3735, 4575));

    Label3 = FormControls::newLabel(
        Frame6, QStringLiteral("Label3"),
        tr("Enjoyed Rurudez? Then try our other programs as well!\n\n"
           "Vizirureraze started with a single program and has grown into a large collection "
           "covering astrology, psychic topics, tarot, numerology and the occult.\n\n"
           "Every program of the suite is simple, fun and informative. Try them today and "
           "share the experience with your friends and family."),
        Twips::rect(120, 360, 3495, 3855), Qt::white, FormStyle::verdana(9), FormControls::Fill::Transparent,
        FormControls::Sizing::Wrap);

    lblGoToHome = new LinkLabel(Frame6);
    FormControls::setUpLabel(lblGoToHome, QStringLiteral("lblGoToHome"), tr("Click Here To Visit Vizirureraze"),
                             QRect(Twips::point(75, 4250), QSize()), FormStyle::yellow(),
                             FormStyle::verdana(9, true, true), FormControls::Fill::Transparent,
                             FormControls::Sizing::AutoSize);
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmNagScreen2::lblGoToHome_Click);

    txtEmail->installEventFilter(this);
    txtFriendEmail->installEventFilter(this);
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this,
                                [this](QWidget*, QWidget* now) { focusChanged(now); });
}

void frmNagScreen2::setTabOrder()
{
    const QList<QWidget*> order = {cmdClose, Check1, Picture1, txtName, cmdSubmit,
                                   txtEmail, txtFriendEmail, txtFriendName, txtMessage};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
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
    if (TrimBlanks(boxText(box)) == placeholderOf(box))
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
