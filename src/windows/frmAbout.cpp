// SPDX-License-Identifier: MIT
#include "windows/frmAbout.h"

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
#include "web/modHelp.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

using FormControls::Fill;
using FormControls::Sizing;

// A transparent label on the window, lettered and coloured as designed.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, const QColor& color,
                  Sizing sizing = Sizing::AutoSize, const QRect& geometry = QRect())
{
    return FormControls::newLabel(parent, QLatin1String(name), text, geometry, color, font, Fill::Transparent,
                                  sizing);
}

// A link in lilac underlined Verdana, sized to its one-line text.
LinkLabel* makeLink(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new LinkLabel(parent);
    FormControls::setUpLabel(label, QLatin1String(name), text, QRect(), FormStyle::headingLilac(),
                             FormStyle::verdana(8.25, false, true), Fill::Transparent, Sizing::AutoSize);
    return label;
}

// A label that sizes itself to its one-line text, growing from its top-left.
void placeAutoSized(QLabel* label, int left, int top)
{
    label->move(Twips::point(left, top));
    label->resize(label->sizeHint());
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(AppInfo::windowCaption());
    setWindowIcon(ProgramIcon::windowIcon());
    FormAccessibility::install();
    setFont(FormStyle::verdana(8.25));
    FormStyle::setFill(this, FormStyle::windowBlue());
    setFixedSize(Twips::size(5475, 2940));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(Twips::rect(90, 120, 480, 480));
    picIcon->setAccessibleName(tr("Rurudez icon"));
    paintIcon();

    Label2 = makeLabel(this, "Label2", AppInfo::windowCaption(), FormStyle::verdana(12, true),
                       FormStyle::headingLilac());
    placeAutoSized(Label2, 750, 120);

    Label1 = makeLabel(this, "Label1",
                       tr("Rurudez lets you know about your pet's inherent characteristics based on numerology."),
                       FormStyle::verdana(8.25), FormStyle::cyan(), Sizing::Wrap, Twips::rect(750, 390, 4665, 615));

    lblHomePage = makeLink(this, "lblHomePage", tr("Click here to visit %1").arg(modHelp::ForumHomeAddress()));
    placeAutoSized(lblHomePage, 1365, 1005);

    Label3 = makeLabel(this, "Label3",
                       tr("Home Business Opportunity. Start your own Internet business and make money online. "
                          "Get this software fully branded for your website."),
                       FormStyle::verdana(8.25, true), FormStyle::cyan(), Sizing::Wrap, Twips::rect(90, 1440, 5325, 615));

    lblCoBrand = makeLink(this, "lblCoBrand", tr("Click here for more details"));
    placeAutoSized(lblCoBrand, 3120, 2055);

    // A white rule, 2 pixels thick, across the whole width above the button.
    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::NoFrame);
    FormStyle::setFill(Line2, Qt::white);
    const QPoint from = Twips::point(-60, 2430);
    const QPoint to = Twips::point(7200, 2430);
    Line2->setGeometry(from.x(), from.y() - 1, to.x() - from.x() + 1, 2);

    cmdOK = new FormButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(tr("OK"));
    cmdOK->setFont(FormStyle::verdana(8.25, true));
    FormStyle::setFill(cmdOK, FormStyle::buttonGrey());
    cmdOK->setGeometry(Twips::rect(4155, 2520, 1260, 345));
    // Default and cancel button at once: Enter presses it through the
    // default-button rule, Escape through QDialog::reject().
    cmdOK->setAutoDefault(true);
    cmdOK->setDefault(true);

    // cmdOK is first in the keyboard order and has the focus from the
    // start; the links follow in their designed order.
    QWidget::setTabOrder(cmdOK, lblCoBrand);
    QWidget::setTabOrder(lblCoBrand, lblHomePage);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    connect(lblCoBrand, &LinkLabel::clicked, this, &frmAbout::lblCoBrand_Click);

    FormStyle::pinLooks(this);

    // Centred on the screen the main window is on.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(Placement::centred(size(), screen->availableGeometry()));

    // A loaded window while it lives, like the other two.
    Forms::add(this);
}

frmAbout::~frmAbout() = default;

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::lblHomePage_Click()
{
    modHelp::VisitForumHome();
}

void frmAbout::lblCoBrand_Click()
{
    modHelp::OpenFullBrandPage();
}

void frmAbout::showEvent(QShowEvent* event)
{
    // The screen, and with it the pixel density, is known for sure only now.
    paintIcon();
    QDialog::showEvent(event);
}

void frmAbout::paintIcon()
{
    const QSize designSize = Twips::size(480, 480);
    picIcon->setPixmap(windowIcon().pixmap(designSize, devicePixelRatioF()));
}

void frmAbout::ShowModal(QWidget* parent)
{
    // On the heap and guarded: whatever the modal loop does to the parent,
    // the window is deleted exactly once.
    QPointer<frmAbout> about = new frmAbout(parent);
    about->exec();
    delete about;
}
