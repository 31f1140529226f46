// SPDX-License-Identifier: MIT
// frmNagScreen2's layout: its controls, placed in twips as designed, and
// the tab order.
#include "windows/frmNagScreen2.h"

#include "controls/FormButton.h"
#include "controls/FormControls.h"
#include "controls/CharacterLimit.h"
#include "controls/FormStyle.h"
#include "controls/LinkLabel.h"
#include "controls/ProgramIcon.h"
#include "controls/Twips.h"
#include "reading/AppInfo.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using modTellAFriend::Field;
using modTellAFriend::Placeholder;

namespace {

QLineEdit* newTextBox(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFont(FormStyle::sansSerif(8.25));
    CharacterLimit::CutBeyond(box);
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

void frmNagScreen2::createControls()
{
    cmdClose = new FormButton(tr("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(Twips::rect(6000, 2760, 1245, 375));
    cmdClose->setAccessibleName(tr("Exit"));
    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);

    Check1 = new FormButton(tr("Click Here To Visit %1 Now").arg(modHelp::ForumHomeAddress()), this);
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
    // The link comes last, after the designed order.
    const QList<QWidget*> order = {cmdClose, Check1,         Picture1,      txtName,   cmdSubmit,
                                   txtEmail, txtFriendEmail, txtFriendName, txtMessage, lblGoToHome};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}
