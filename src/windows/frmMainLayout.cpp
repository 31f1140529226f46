// SPDX-License-Identifier: MIT
// frmMain's layout: its menus and controls, placed in twips as designed,
// and the tab order.
#include "windows/frmMain.h"
#include "controls/FormControls.h"
#include "controls/FormStyle.h"
#include "controls/LinkLabel.h"
#include "controls/NameBox.h"
#include "reading/ReadingReport.h"
#include "controls/ResultLabel.h"
#include "controls/TabStrip.h"
#include "controls/Twips.h"
#include "web/modHelp.h"
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace FormControls;

namespace {

// A label of the result page: transparent, its text selectable by mouse.
ResultLabel* newResultLabel(QWidget* parent, int index, const QString& caption, const QRect& geometry,
                            const QColor& textColor, const QFont& font, Sizing sizing)
{
    // Giving the label its parent at creation puts it under Qt's parent ownership, so it is
    // deleted with the frame. setUpLabel then sets the rest, including an object name made by
    // arrayName from "lblResult" and the index.
    auto* label = new ResultLabel(parent);
    setUpLabel(label, arrayName("lblResult", index), caption, geometry, textColor, font, Fill::Transparent, sizing);
    return label;
}

// The refusal text is handed to refuseOtherCharacters. Every name box then gets the same font and
// colours, whichever frame it is placed in.
NameBox* newNameBox(QWidget* parent, const QString& name, const QString& refusal, const QRect& geometry)
{
    auto* box = new NameBox(parent);
    box->refuseOtherCharacters(refusal);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(FormStyle::verdana(8.25));
    // Starts from the box's current palette and changes only Base and Text: white ground, black
    // text. All other roles stay as the box had them, including any that follow the parent frame.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

} // namespace

void frmMain::createMenus()
{
    QMenuBar* bar = menuBar();
    // The menus keep the system font; the window's font is for its controls.
    bar->setFont(QApplication::font(bar));

    // QMenu::addAction creates each action owned by its menu, so the member pointers only refer to
    // them. The object names repeat the member names so the actions can be found by name.
    mnuFile = bar->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuCompare = mnuFile->addAction(tr("&Compare Names..."));
    mnuCompare->setObjectName(QStringLiteral("mnuCompare"));
    mnuSaveReading = mnuFile->addAction(tr("&Save Reading As..."));
    mnuSaveReading->setObjectName(QStringLiteral("mnuSaveReading"));
    mnuPrintReading = mnuFile->addAction(tr("&Print Reading..."));
    mnuPrintReading->setObjectName(QStringLiteral("mnuPrintReading"));
    // Nothing to save or print until the first reading (see createResultMenu).
    mnuSaveReading->setEnabled(false);
    mnuPrintReading->setEnabled(false);
    mnuSep1 = mnuFile->addSeparator();
    mnuSep1->setObjectName(QStringLiteral("mnuSep1"));
    mnuExit = mnuFile->addAction(tr("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = mnuHelp->addAction(tr("&Online Help"));
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    mnuVisit = mnuHelp->addAction(tr("&Visit Us Online"));
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuSep2 = mnuHelp->addSeparator();
    mnuSep2->setObjectName(QStringLiteral("mnuSep2"));
    mnuUpdate = mnuHelp->addAction(tr("Check for Software &Update"));
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuSep3 = mnuHelp->addSeparator();
    mnuSep3->setObjectName(QStringLiteral("mnuSep3"));
    mnuAbout = mnuHelp->addAction(tr("&About Software"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    // Donate is an action placed on the bar itself, not a menu, so choosing it from the bar
    // triggers it at once with no drop-down.
    mnuDonate = bar->addAction(tr("&Donate"));
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));

    connect(mnuCompare, &QAction::triggered, this, &frmMain::mnuCompare_Click);
    connect(mnuSaveReading, &QAction::triggered, this, &frmMain::mnuSaveReading_Click);
    connect(mnuPrintReading, &QAction::triggered, this, &frmMain::mnuPrintReading_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    // The modHelp functions are connected with this window as context, so Qt drops each connection
    // when frmMain is destroyed. The bool that triggered carries is not passed on.
    connect(mnuOnline, &QAction::triggered, this, &modHelp::OpenOnlineHelp);
    connect(mnuVisit, &QAction::triggered, this, &modHelp::VisitForumHome);
    connect(mnuUpdate, &QAction::triggered, this, &modHelp::OpenDownloadPage);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(mnuDonate, &QAction::triggered, this, &modHelp::OpenDonatePage);

    // A letter that the menu bar shares with a button goes to the button in
    // front (see eventFilter).
    bar->installEventFilter(this);
}

// Each widget is placed absolutely in twips, with no layout, so every position below depends on
// the client keeping its fixed size.
void frmMain::createControls()
{
    using FormStyle::cyan;
    using FormStyle::verdana;
    using Twips::rect;

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // 8505 by 5670 twips holds every part below. For example, fraMain spans y 480 to 4780, and the
    // promotion strip spans 4800 to 5650.
    client->setFixedSize(Twips::size(8505, 5670));
    FormStyle::setFill(client, FormStyle::windowBlue());
    setCentralWidget(client);

    // Created in design order: of two siblings, the later one lies in front.

    // Promotion strip: two opaque offers on one rectangle.
    fraFullBrand = newFrame(client, QStringLiteral("fraFullBrand"), rect(0, 4800, 8500, 850));
    // lblCobrand and lblFullBrand share one rectangle in fraFullBrand, and both are opaque. Since
    // lblFullBrand is created later, it covers lblCobrand wherever both are shown.
    lblCobrand = newLinkLabel(
        fraFullBrand, QStringLiteral("lblCobrand"),
        tr("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
           "Put your site's name &&  link here. See \"Help\" for details. "
           "Click Here for more info on co-branding."),
        rect(120, 165, 8295, 600), Fill::Opaque);
    lblFullBrand = newLinkLabel(
        fraFullBrand, QStringLiteral("lblFullBrand"),
        tr("Home Business Opportunity. Start your own Internet business and make money online. "
           "Get this software fully branded for your website. Click here for more details."),
        rect(120, 165, 8295, 600), Fill::Opaque);

    // Input page.
    fraMain = newFrame(client, QStringLiteral("fraMain"), rect(0, 480, 8500, 4300));
    fraMain->setAccessibleName(tr("Input page"));
    // The ampersand makes Alt+G the button's access key.
    cmdProceed = newButton(fraMain, QStringLiteral("cmdProceed"), tr("&Get My Pet's Numerology Reading"),
                           rect(2152, 3480, 4200, 375));
    // The accessible name is the caption without the ampersand, so a screen reader does not speak
    // the marker.
    cmdProceed->setAccessibleName(tr("Get My Pet's Numerology Reading"));

    // The group box's caption uses the bold font and cyan text on the window blue. The box gets
    // index 0 of the "fraName" names that arrayName builds.
    fraName = new QGroupBox(tr("Name"), fraMain);
    fraName->setObjectName(arrayName("fraName", 0));
    fraName->setGeometry(rect(2152, 1560, 4200, 1800));
    fraName->setFont(verdana(8.25, true));
    FormStyle::setTextColor(fraName, cyan());
    FormStyle::setFill(fraName, FormStyle::windowBlue());

    // txtNameLast is created before txtNameFirst, although it lies lower (y 1320 against 550).
    // Creation order only decides stacking; setUpTabOrder puts first name before last name.
    txtNameLast = newNameBox(fraName, QStringLiteral("txtNameLast"), tr("Last Name Can Accept Text Only"),
                             rect(90, 1320, 4000, 345));
    txtNameFirst = newNameBox(fraName, QStringLiteral("txtNameFirst"), tr("First Name Can Accept Text Only"),
                              rect(90, 550, 4000, 345));
    // Each prompt sits just above its box inside fraName: lblLabel[5] at y 1005 over txtNameLast
    // at 1320, and lblLabel[3] at 240 over txtNameFirst at 550.
    lblLabel[5] = newLabel(fraName, arrayName("lblLabel", 5), tr("Enter Your Pet's Surname (Your Family Name)"),
                           rect(90, 1005, 3975, 195), cyan(), verdana(8.25), Fill::Transparent, Sizing::AutoSize);
    lblLabel[3] = newLabel(fraName, arrayName("lblLabel", 3), tr("Enter Your Pet's First Name"),
                           rect(90, 240, 2340, 195), cyan(), verdana(8.25), Fill::Transparent, Sizing::AutoSize);
    // Each box is named by the words of its prompt, which it is known by.
    txtNameLast->setAccessibleName(lblLabel[5]->text());
    txtNameFirst->setAccessibleName(lblLabel[3]->text());
    // This text belongs to fraMain rather than fraName and is centred across 7620 twips from x
    // 442. Its middle, 442 + 3810 = 4252, lines up with fraName's and cmdProceed's middle, 2152 +
    // 2100.
    lblLabel[0] = newLabel(fraMain, arrayName("lblLabel", 0),
                           tr("Know more about what kind of person you pet is. Rurudez lets you know "
                              "about your pet's inherent characteristics based on numerology."),
                           rect(442, 600, 7620, 435), cyan(), verdana(8.25, true), Fill::Transparent, Sizing::Wrap,
                           Qt::AlignHCenter);

    // Forum banner.
    Label14 = newLinkLabel(client, QStringLiteral("Label14"),
                           tr("The Most Popular Online Mystic Discussion Forum. Click Here To Visit %1 Now.")
                               .arg(modHelp::ForumHomeAddress()),
                           rect(1597, 30, 5310, 435), Fill::Transparent);

    // Each link's clicked signal goes straight to a modHelp function, with frmMain as context.
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(Label14, &LinkLabel::clicked, this, &modHelp::VisitForumHome);
    connect(lblCobrand, &LinkLabel::clicked, this, &modHelp::OpenCoBrandPage);
    connect(lblFullBrand, &LinkLabel::clicked, this, &modHelp::OpenFullBrandPage);

    // cmdProceed and, on the result page, cmdBack are the buttons whose events eventFilter sees.
    cmdProceed->installEventFilter(this);
    // Raising a page gives its buttons their access keys (see eventFilter).
    fraMain->installEventFilter(this);
}

// The result page, in the client area's place shared with the input page,
// behind it; its own menu and keys are added by LoadResultPage.
void frmMain::createResultPage()
{
    using FormStyle::cyan;
    using FormStyle::verdana;
    using Twips::rect;

    // This is the client set by createControls, so that method must run first; before it,
    // centralWidget() has nothing to return.
    QWidget* client = centralWidget();
    // The page takes exactly fraMain's rectangle, (0, 480, 8500, 4300), so the two pages occupy
    // one place in the client.
    fraResult = newFrame(client, QStringLiteral("fraResult"), rect(0, 480, 8500, 4300));
    fraResult->setAccessibleName(tr("Result page"));
    TS = new TabStrip(fraResult);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setGeometry(rect(0, 180, 8505, 345));
    // The standard colours of a tab strip, not the window's blue.
    TS->setPalette(FormStyle::classicPalette());
    TS->setFont(verdana(8.25, true));
    TS->addTab(tr("Interpretation of First Name"));
    TS->addTab(tr("Interpretation of Last Name"));
    TS->setSelectedItem(1);
    TS->setAccessibleName(tr("Interpretation tabs"));
    // Starting at x 4215, the 4200-twip button ends at 8415, inside the page's 8500.
    cmdBack = newButton(fraResult, QStringLiteral("cmdBack"), tr("&Do It Once Again"),
                        rect(4215, 3825, 4200, 375));
    cmdBack->setAccessibleName(tr("Do It Once Again"));

    // The sample reading the result labels hold until the first reading.
    const QString sampleText = ReadingReport::MeaningOf(6).interpretation;
    // The section captions get lilac, and the large number labels get yellow.
    const QColor lilac = FormStyle::headingLilac();
    const QColor yellow = FormStyle::yellow();

    // Both interpretation frames share rect (0, 500, 8500, 3300). fraInterpretation1, for the
    // first name, is created second and so lies in front of fraInterpretation2.
    fraInterpretation2 = newFrame(fraResult, QStringLiteral("fraInterpretation2"), rect(0, 500, 8500, 3300));
    fraInterpretation2->setAccessibleName(tr("Interpretation of Last Name"));
    lblCaption[3] = newLabel(fraInterpretation2, arrayName("lblCaption", 3), tr("Interpretation"),
                             rect(120, 1305, 1545, 240), lilac, verdana(9.75, true), Fill::Transparent,
                             Sizing::AutoSize);
    lblCaption[2] = newLabel(fraInterpretation2, arrayName("lblCaption", 2), tr("Keywords"),
                             rect(120, 585, 1065, 240), lilac, verdana(9.75, true), Fill::Transparent,
                             Sizing::AutoSize);
    // lblResult[3] to [5] belong to the surname and lblResult[0] to [2] to the first name. In each
    // trio the first holds the number, the second the keywords and the third the interpretation;
    // the "1" texts stay until a reading replaces them.
    lblResult[4] = newResultLabel(fraInterpretation2, 4, QStringLiteral("1"), rect(120, 960, 135, 210), cyan(),
                                  verdana(9, true), Sizing::AutoSize);
    lblResult[5] = newResultLabel(fraInterpretation2, 5, sampleText, rect(120, 1680, 8055, 950), cyan(),
                                  verdana(9, true), Sizing::Wrap);
    // The yellow number sits at the top (y 120), the keywords under the "Keywords" caption (960),
    // and the interpretation under its caption (1680).
    lblResult[3] = newResultLabel(fraInterpretation2, 3, QStringLiteral("1"), rect(120, 120, 210, 345), yellow,
                                  verdana(14.25, true), Sizing::AutoSize);

    fraInterpretation1 = newFrame(fraResult, QStringLiteral("fraInterpretation1"), rect(0, 500, 8500, 3300));
    fraInterpretation1->setAccessibleName(tr("Interpretation of First Name"));
    lblCaption[1] = newLabel(fraInterpretation1, arrayName("lblCaption", 1), tr("Interpretation"),
                             rect(120, 1305, 1545, 240), lilac, verdana(9.75, true), Fill::Transparent,
                             Sizing::AutoSize);
    lblCaption[0] = newLabel(fraInterpretation1, arrayName("lblCaption", 0), tr("Keywords"),
                             rect(120, 585, 1065, 240), lilac, verdana(9.75, true), Fill::Transparent,
                             Sizing::AutoSize);
    lblResult[1] = newResultLabel(fraInterpretation1, 1, QStringLiteral("1"), rect(120, 960, 135, 210), cyan(),
                                  verdana(9, true), Sizing::AutoSize);
    lblResult[0] = newResultLabel(fraInterpretation1, 0, QStringLiteral("1"), rect(120, 120, 210, 345), yellow,
                                  verdana(14.25, true), Sizing::AutoSize);
    lblResult[2] = newResultLabel(fraInterpretation1, 2, sampleText, rect(120, 1680, 8055, 855), cyan(),
                                  verdana(9, true), Sizing::Wrap);

    // QT_TR_NOOP only marks the strings for translation tools, and tr() in the loop translates
    // them at run time. Entry i names lblResult[i], so this order must match the indices set
    // above.
    static const char* const resultNames[6] = {QT_TR_NOOP("First name number"), QT_TR_NOOP("First name keywords"),
                                               QT_TR_NOOP("First name interpretation"), QT_TR_NOOP("Surname number"),
                                               QT_TR_NOOP("Surname keywords"), QT_TR_NOOP("Surname interpretation")};
    // Six is both the array's size and the number of lblResult entries filled above. For example,
    // i = 4 names lblResult[4] "Surname keywords".
    for (int i = 0; i < 6; ++i)
        lblResult[i]->setAccessibleName(tr(resultNames[i]));

    // As on the input page, eventFilter watches the result page's button.
    connect(cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);
    connect(TS, &TabStrip::clicked, this, &frmMain::TS_Click);
    cmdBack->installEventFilter(this);
}

void frmMain::setUpTabOrder()
{
    // QWidget::setTabOrder(a, b) moves b to come right after a. The chained calls therefore build
    // first name, last name, cmdProceed, then the links.
    QWidget::setTabOrder(txtNameFirst, txtNameLast);
    QWidget::setTabOrder(txtNameLast, cmdProceed);
    // The links come after the designed order, from the top of the window
    // down; of the two offers Tab stops at the one in front.
    QWidget::setTabOrder(cmdProceed, Label14);
    QWidget::setTabOrder(Label14, lblCobrand);
    QWidget::setTabOrder(lblCobrand, lblFullBrand);
}

void frmMain::setUpResultTabOrder()
{
    // Between the input page's button and the links.
    QWidget::setTabOrder(cmdProceed, TS);
    // Once setUpTabOrder has run, the first call moves TS in after cmdProceed, ahead of Label14,
    // and the second puts cmdBack after TS. The chain becomes cmdProceed, TS, cmdBack, Label14,
    // lblCobrand, lblFullBrand.
    QWidget::setTabOrder(TS, cmdBack);
}
