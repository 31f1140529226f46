// SPDX-License-Identifier: MIT
#include "windows/frmMain.h"

#include "engine/modPetNumerology.h"
#include "controls/FormAccessibility.h"
#include "controls/FormControls.h"
#include "controls/FormStyle.h"
#include "windows/frmAbout.h"
#include "controls/LinkLabel.h"
#include "controls/NameBox.h"
#include "controls/Placement.h"
#include "controls/ProgramIcon.h"
#include "card/ReadingDialogs.h"
#include "card/ReadingFile.h"
#include "reading/ReadingReport.h"
#include "controls/ResultLabel.h"
#include "controls/SharedPlace.h"
#include "controls/TabStrip.h"
#include "controls/TypedCharacter.h"
#include "controls/Twips.h"
#include "reading/WorkingText.h"
#include "reading/AppInfo.h"
#include "platform/Forms.h"
#include "platform/Platform.h"
#include "reading/TrimBlanks.h"
#include "web/modHelp.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

using namespace FormControls;

namespace {

const QString kFirstNameRefused = QStringLiteral("First Name Can Accept Text Only");
const QString kLastNameRefused = QStringLiteral("Last Name Can Accept Text Only");

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A label of the result page: transparent, its text selectable by mouse.
ResultLabel* newResultLabel(QWidget* parent, int index, const QString& caption, const QRect& geometry,
                            const QColor& textColor, const QFont& font, Sizing sizing)
{
    auto* label = new ResultLabel(parent);
    setUpLabel(label, arrayName("lblResult", index), caption, geometry, textColor, font, Fill::Transparent, sizing);
    return label;
}

// The page in front: of fraMain and fraResult, the one raised last.
QWidget* frontPage(const frmMain& form)
{
    const QObjectList& stacking = form.fraMain->parentWidget()->children();
    return stacking.indexOf(form.fraMain) > stacking.indexOf(form.fraResult) ? form.fraMain : form.fraResult;
}

// True for a control on the page that the other page covers.
bool onPageBehind(const frmMain& form, const QWidget* control)
{
    QWidget* behind = frontPage(form) == form.fraMain ? form.fraResult : form.fraMain;
    return behind->isAncestorOf(control);
}

QLineEdit* newNameBox(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* box = new NameBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(FormStyle::verdana(8.25));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    // Every character must come as a key press, through the key filter; an
    // input method would hand over composed text past it.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    return box;
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppInfo::windowCaption());
    setWindowIcon(ProgramIcon::windowIcon());
    // Fixed single border: it can be minimised and closed, not maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(FormStyle::verdana(8.25));
    FormAccessibility::install();

    createMenus();
    createControls();
    createResultMenu();
    createDesktopKeys();
    setUpTabOrder();
    // What the eye cannot see behind the control in front, assistive
    // technology does not read either.
    SharedPlace::share({fraMain, fraResult});
    SharedPlace::share({fraInterpretation2, fraInterpretation1});
    SharedPlace::share({lblCobrand, lblFullBrand});

    // The window is exactly the client area plus the menu bar, whatever the
    // menu bar needs; the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormStyle::pinLooks(this);

    Forms::add(this);
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::createMenus()
{
    QMenuBar* bar = menuBar();
    // The menus keep the system font; the window's font is for its controls.
    bar->setFont(QApplication::font(bar));

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSaveReading = mnuFile->addAction(QStringLiteral("&Save Reading As..."));
    mnuSaveReading->setObjectName(QStringLiteral("mnuSaveReading"));
    mnuPrintReading = mnuFile->addAction(QStringLiteral("&Print Reading..."));
    mnuPrintReading->setObjectName(QStringLiteral("mnuPrintReading"));
    // Nothing to save or print until the first reading (see createResultMenu).
    mnuSaveReading->setEnabled(false);
    mnuPrintReading->setEnabled(false);
    mnuSep1 = mnuFile->addSeparator();
    mnuSep1->setObjectName(QStringLiteral("mnuSep1"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"));
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    mnuVisit = mnuHelp->addAction(QStringLiteral("&Visit Us Online"));
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuSep2 = mnuHelp->addSeparator();
    mnuSep2->setObjectName(QStringLiteral("mnuSep2"));
    mnuUpdate = mnuHelp->addAction(QStringLiteral("Check for Software &Update"));
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuSep3 = mnuHelp->addSeparator();
    mnuSep3->setObjectName(QStringLiteral("mnuSep3"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About Software"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    mnuDonate = bar->addAction(QStringLiteral("&Donate"));
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));

    connect(mnuSaveReading, &QAction::triggered, this, &frmMain::mnuSaveReading_Click);
    connect(mnuPrintReading, &QAction::triggered, this, &frmMain::mnuPrintReading_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuOnline, &QAction::triggered, this, &modHelp::OpenOnlineHelp);
    connect(mnuVisit, &QAction::triggered, this, &modHelp::VisitForumHome);
    connect(mnuUpdate, &QAction::triggered, this, &modHelp::OpenDownloadPage);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(mnuDonate, &QAction::triggered, this, &modHelp::OpenDonatePage);

    // Alt+D is the access key of both "&Donate" and "&Do It Once Again"; it
    // goes to the one on the page in front (see eventFilter).
    bar->installEventFilter(this);
}

void frmMain::createControls()
{
    using FormStyle::cyan;
    using FormStyle::verdana;
    using Twips::rect;

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(Twips::size(8505, 5670));
    FormStyle::setFill(client, FormStyle::windowBlue());
    setCentralWidget(client);

    // Created in design order: of two siblings, the later one lies in front.

    // Promotion strip: two opaque offers on one rectangle.
    fraFullBrand = newFrame(client, QStringLiteral("fraFullBrand"), rect(0, 4800, 8500, 850));
    lblCobrand = newLinkLabel(
        fraFullBrand, QStringLiteral("lblCobrand"),
        QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                       "Put your site's name &&  link here. See \"Help\" for details. "
                       "Click Here for more info on co-branding."),
        rect(120, 165, 8295, 600), Fill::Opaque);
    lblFullBrand = newLinkLabel(
        fraFullBrand, QStringLiteral("lblFullBrand"),
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                       "Get this software fully branded for your website. Click here for more details."),
        rect(120, 165, 8295, 600), Fill::Opaque);

    // Input page.
    fraMain = newFrame(client, QStringLiteral("fraMain"), rect(0, 480, 8500, 4300));
    fraMain->setAccessibleName(QStringLiteral("Input page"));
    cmdProceed = newButton(fraMain, QStringLiteral("cmdProceed"), QStringLiteral("&Get My Pet's Numerology Reading"),
                           rect(2152, 3480, 4200, 375));
    cmdProceed->setAccessibleName(QStringLiteral("Get My Pet's Numerology Reading"));

    fraName = new QGroupBox(QStringLiteral("Name"), fraMain);
    fraName->setObjectName(arrayName("fraName", 0));
    fraName->setGeometry(rect(2152, 1560, 4200, 1800));
    fraName->setFont(verdana(8.25, true));
    FormStyle::setTextColor(fraName, cyan());
    FormStyle::setFill(fraName, FormStyle::windowBlue());

    txtNameLast = newNameBox(fraName, QStringLiteral("txtNameLast"), rect(90, 1320, 4000, 345));
    txtNameLast->setAccessibleName(QStringLiteral("Pet's surname"));
    txtNameFirst = newNameBox(fraName, QStringLiteral("txtNameFirst"), rect(90, 550, 4000, 345));
    txtNameFirst->setAccessibleName(QStringLiteral("Pet's first name"));
    lblLabel[5] = newLabel(fraName, arrayName("lblLabel", 5), QStringLiteral("Enter Your Pet's Surname (Your Family Name)"),
                           rect(90, 1005, 3975, 195), cyan(), verdana(8.25), Fill::Transparent, Sizing::AutoSize);
    lblLabel[3] = newLabel(fraName, arrayName("lblLabel", 3), QStringLiteral("Enter Your Pet's First Name"),
                           rect(90, 240, 2340, 195), cyan(), verdana(8.25), Fill::Transparent, Sizing::AutoSize);
    lblLabel[0] = newLabel(fraMain, arrayName("lblLabel", 0),
                           QStringLiteral("Know more about what kind of person you pet is. Rurudez lets you know "
                                          "about your pet's inherent characteristics based on numerology."),
                           rect(442, 600, 7620, 435), cyan(), verdana(8.25, true), Fill::Transparent, Sizing::Wrap,
                           Qt::AlignHCenter);

    // Result page.
    fraResult = newFrame(client, QStringLiteral("fraResult"), rect(0, 480, 8500, 4300));
    fraResult->setAccessibleName(QStringLiteral("Result page"));
    TS = new TabStrip(fraResult);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setGeometry(rect(0, 180, 8505, 345));
    // The standard colours of a tab strip, not the window's blue.
    TS->setPalette(FormStyle::classicPalette());
    TS->setFont(verdana(8.25, true));
    TS->addTab(QStringLiteral("Interpretation of First Name"));
    TS->addTab(QStringLiteral("Interpretation of Last Name"));
    TS->setSelectedItem(1);
    TS->setAccessibleName(QStringLiteral("Interpretation tabs"));
    cmdBack = newButton(fraResult, QStringLiteral("cmdBack"), QStringLiteral("&Do It Once Again"),
                        rect(4215, 3825, 4200, 375));
    cmdBack->setAccessibleName(QStringLiteral("Do It Once Again"));

    // The sample reading the result labels hold until the first reading.
    const auto* sample = modPetNumerology::FindReading(6);
    const QString sampleText = sample ? fromUtf8(sample->interpretation) : QString();
    const QColor lilac = FormStyle::headingLilac();
    const QColor yellow = FormStyle::yellow();

    fraInterpretation2 = newFrame(fraResult, QStringLiteral("fraInterpretation2"), rect(0, 500, 8500, 3300));
    fraInterpretation2->setAccessibleName(QStringLiteral("Interpretation of Last Name"));
    lblCaption[3] = newLabel(fraInterpretation2, arrayName("lblCaption", 3), QStringLiteral("Interpretation"),
                             rect(120, 1305, 1545, 240), lilac, verdana(9.75, true), Fill::Transparent,
                             Sizing::AutoSize);
    lblCaption[2] = newLabel(fraInterpretation2, arrayName("lblCaption", 2), QStringLiteral("Keywords"),
                             rect(120, 585, 1065, 240), lilac, verdana(9.75, true), Fill::Transparent,
                             Sizing::AutoSize);
    lblResult[4] = newResultLabel(fraInterpretation2, 4, QStringLiteral("1"), rect(120, 960, 135, 210), cyan(),
                                  verdana(9, true), Sizing::AutoSize);
    lblResult[5] = newResultLabel(fraInterpretation2, 5, sampleText, rect(120, 1680, 8055, 950), cyan(),
                                  verdana(9, true), Sizing::Wrap);
    lblResult[3] = newResultLabel(fraInterpretation2, 3, QStringLiteral("1"), rect(120, 120, 210, 345), yellow,
                                  verdana(14.25, true), Sizing::AutoSize);

    fraInterpretation1 = newFrame(fraResult, QStringLiteral("fraInterpretation1"), rect(0, 500, 8500, 3300));
    fraInterpretation1->setAccessibleName(QStringLiteral("Interpretation of First Name"));
    lblCaption[1] = newLabel(fraInterpretation1, arrayName("lblCaption", 1), QStringLiteral("Interpretation"),
                             rect(120, 1305, 1545, 240), lilac, verdana(9.75, true), Fill::Transparent,
                             Sizing::AutoSize);
    lblCaption[0] = newLabel(fraInterpretation1, arrayName("lblCaption", 0), QStringLiteral("Keywords"),
                             rect(120, 585, 1065, 240), lilac, verdana(9.75, true), Fill::Transparent,
                             Sizing::AutoSize);
    lblResult[1] = newResultLabel(fraInterpretation1, 1, QStringLiteral("1"), rect(120, 960, 135, 210), cyan(),
                                  verdana(9, true), Sizing::AutoSize);
    lblResult[0] = newResultLabel(fraInterpretation1, 0, QStringLiteral("1"), rect(120, 120, 210, 345), yellow,
                                  verdana(14.25, true), Sizing::AutoSize);
    lblResult[2] = newResultLabel(fraInterpretation1, 2, sampleText, rect(120, 1680, 8055, 855), cyan(),
                                  verdana(9, true), Sizing::Wrap);

    static const char* const resultNames[6] = {"First name number", "First name keywords",
                                               "First name interpretation", "Surname number",
                                               "Surname keywords", "Surname interpretation"};
    for (int i = 0; i < 6; ++i)
        lblResult[i]->setAccessibleName(QLatin1String(resultNames[i]));

    // Forum banner.
    Label14 = newLinkLabel(client, QStringLiteral("Label14"),
                           QStringLiteral("The Most Popular Online Mystic Discussion Forum. Click Here To Visit ")
                               + modHelp::ForumHomeAddress() + QStringLiteral(" Now."),
                           rect(1597, 30, 5310, 435), Fill::Transparent);

    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);
    connect(TS, &TabStrip::clicked, this, &frmMain::TS_Click);
    connect(Label14, &LinkLabel::clicked, this, &modHelp::VisitForumHome);
    connect(lblCobrand, &LinkLabel::clicked, this, &modHelp::OpenCoBrandPage);
    connect(lblFullBrand, &LinkLabel::clicked, this, &modHelp::OpenFullBrandPage);

    txtNameFirst->installEventFilter(this);
    txtNameLast->installEventFilter(this);
    cmdProceed->installEventFilter(this);
    cmdBack->installEventFilter(this);
}

void frmMain::setUpTabOrder()
{
    QWidget::setTabOrder(txtNameFirst, txtNameLast);
    QWidget::setTabOrder(txtNameLast, cmdProceed);
    QWidget::setTabOrder(cmdProceed, TS);
    QWidget::setTabOrder(TS, cmdBack);
}

void frmMain::Form_Load()
{
    fraMain->raise();
    // The first control in the tab order takes the focus when the window
    // opens.
    txtNameFirst->setFocus();
}

bool frmMain::NameBox_KeyPress(QLineEdit* box, const QString& refusal, QKeyEvent* event)
{
    const int code = TypedCharacter::Of(*event);
    if (code == TypedCharacter::kTypesNothing)
        return false;
    if (code == TypedCharacter::kSwallowedKey)
        return true;
    if (TypedCharacter::IsNameCharacter(code))
        return false;
    Platform::current().showMessage(this, refusal, Platform::MessageIcon::Critical, Platform::MessageButtons::Ok);
    box->setFocus();
    return true;
}

bool frmMain::NameBox_InputMethod(QLineEdit* box, const QString& refusal, QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    const bool lettersOnly = std::all_of(committed.cbegin(), committed.cend(), [](QChar c) {
        return c.unicode() < 128 && TypedCharacter::IsNameCharacter(c.unicode());
    });
    if (lettersOnly)
        return false;
    Platform::current().showMessage(this, refusal, Platform::MessageIcon::Critical, Platform::MessageButtons::Ok);
    box->setFocus();
    return true;
}

bool frmMain::ValidateNames()
{
    if (TrimBlanksView(txtNameFirst->text()).isEmpty()) {
        Platform::current().showMessage(this, ReadingReport::FirstNameMissing(), Platform::MessageIcon::Critical,
                                        Platform::MessageButtons::Ok);
        txtNameFirst->setFocus();
        return false;
    }
    if (TrimBlanksView(txtNameLast->text()).isEmpty()) {
        Platform::current().showMessage(this, ReadingReport::LastNameMissing(), Platform::MessageIcon::Critical,
                                        Platform::MessageButtons::Ok);
        txtNameLast->setFocus();
        return false;
    }
    return true;
}

namespace {

// The name in a name box, trimmed, as UTF-8 in `utf8`: converted once, with
// no copy of the text on the way, into the buffer the string already has.
void storeTrimmedName(const QLineEdit* box, std::string& utf8)
{
    const QString text = box->text();
    const QByteArray converted = TrimBlanksView(text).toUtf8();
    utf8.assign(converted.constData(), std::size_t(converted.size()));
}

} // namespace

void frmMain::cmdProceed_Click()
{
    if (!ValidateNames())
        return;

    storeTrimmedName(txtNameFirst, modPetNumerology::strFirstName);
    storeTrimmedName(txtNameLast, modPetNumerology::strLastName);
    // The working ends with the name number, so one walk over each name
    // gives both.
    const auto firstWorking = modPetNumerology::ExplainNameNumber(modPetNumerology::strFirstName);
    const auto lastWorking = modPetNumerology::ExplainNameNumber(modPetNumerology::strLastName);
    modPetNumerology::intFirstNumber = firstWorking.nameNumber;
    modPetNumerology::intLastNumber = lastWorking.nameNumber;

    ShowReading(0, firstWorking);
    ShowReading(1, lastWorking);
    m_hasReading = true;
    ShowReadingCommands(true);

    // Selecting tab 1 brings its frame to the front through TS_Click; when
    // it is already selected there is no change to report, so do it here.
    if (TS->selectedItem() != 1)
        TS->setSelectedItem(1);
    else
        TS_Click();
    fraResult->raise();
    // The name boxes are covered now: the focus goes to the reading's tab
    // strip, where the arrow keys switch tabs and a screen reader starts
    // reading.
    TS->setFocus(Qt::OtherFocusReason);
}

void frmMain::ShowReading(int block, const modPetNumerology::NameNumberWorking& working)
{
    const int number = working.nameNumber;
    ResultLabel* numberLabel = lblResult[std::size_t(block * 3)];
    ResultLabel* keywordsLabel = lblResult[std::size_t(block * 3 + 1)];
    ResultLabel* interpretationLabel = lblResult[std::size_t(block * 3 + 2)];

    numberLabel->setCaption(QString::number(number));
    // How the number was made, for the mouse and for screen readers alike.
    const QString workingText = WorkingText::Describe(working);
    numberLabel->setToolTip(WorkingText::Wrapped(workingText));
    numberLabel->setAccessibleDescription(workingText);

    if (const auto* entry = modPetNumerology::FindReading(std::int16_t(number))) {
        keywordsLabel->setCaption(fromUtf8(entry->keywords));
        interpretationLabel->setCaption(fromUtf8(entry->interpretation));
    } else {
        // Only a name without letters has no reading; what an earlier pet's
        // reading said must not stay on the page.
        keywordsLabel->setCaption(ReadingReport::NoReadingKeywords());
        interpretationLabel->setCaption(ReadingReport::NoReadingText());
    }
    // The tab that opens this reading says it all, so that a screen reader
    // reads it out on arriving at the tab.
    TS->setTabDescription(block + 1, QStringLiteral("Name number %1. Keywords: %2. Interpretation: %3")
                                         .arg(numberLabel->text(), keywordsLabel->text(),
                                              interpretationLabel->text()));
}

void frmMain::createResultMenu()
{
    // The page's own menu: assistive technology finds it on the page while
    // it is open.
    mnuResult = new QMenu(fraResult);
    mnuResult->setObjectName(QStringLiteral("mnuResult"));
    mnuCopy = mnuResult->addAction(QStringLiteral("&Copy"));
    mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    mnuCopyReading = mnuResult->addAction(QStringLiteral("Copy &Reading"));
    mnuCopyReading->setObjectName(QStringLiteral("mnuCopyReading"));
    // Nothing to copy until the first reading has been shown.
    mnuCopyReading->setEnabled(false);

    connect(mnuCopy, &QAction::triggered, this, [this] {
        if (m_menuLabel && m_menuLabel->hasSelectedText())
            QApplication::clipboard()->setText(m_menuLabel->selectedText());
    });
    connect(mnuCopyReading, &QAction::triggered, this, &frmMain::mnuCopyReading_Click);

    // Saving and printing sit beside Copy Reading, the same commands as in
    // the File menu, and are available together with it.
    mnuResult->addAction(mnuSaveReading);
    mnuResult->addAction(mnuPrintReading);

    // The result labels, the tab strip and the button leave their context
    // menu to the page.
    fraResult->installEventFilter(this);
}

void frmMain::fraResult_ContextMenu(QContextMenuEvent* event)
{
    m_menuLabel = qobject_cast<QLabel*>(fraResult->childAt(event->pos()));
    mnuCopy->setEnabled(m_menuLabel && m_menuLabel->hasSelectedText());
    mnuResult->popup(event->globalPos());
}

ReadingReport frmMain::LatestReading() const
{
    return ReadingReport::Of(QString::fromStdString(modPetNumerology::strFirstName),
                             QString::fromStdString(modPetNumerology::strLastName));
}

QString frmMain::ReadingText() const
{
    if (!m_hasReading)
        return QString();
    return LatestReading().Text();
}

void frmMain::mnuCopyReading_Click()
{
    if (m_hasReading)
        QApplication::clipboard()->setMimeData(ReadingFile::ToMimeData(LatestReading()));
}

void frmMain::mnuSaveReading_Click()
{
    if (!m_hasReading)
        return;
    const ReadingReport reading = LatestReading();
    const auto target = ReadingDialogs::ChooseSaveTarget(this, ReadingFile::SuggestedName(reading));
    if (!target)
        return;
    const bool replacing = QFileInfo(target->path).isFile();
    QString error;
    if (!ReadingFile::Save(reading, target->path, target->format, &error)) {
        QString message = QStringLiteral("The reading could not be saved as %1: %2").arg(target->path, error);
        if (replacing)
            message += QStringLiteral("\n\nThe file that was there is unchanged.");
        Platform::current().showMessage(this, message, Platform::MessageIcon::Critical,
                                        Platform::MessageButtons::Ok);
    }
}

void frmMain::mnuPrintReading_Click()
{
    if (!m_hasReading)
        return;
    const ReadingReport reading = LatestReading();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(ReadingFile::DefaultPageSize());
    // The job's name, and the file name the dialog offers for printing
    // into a file.
    printer.setDocName(ReadingFile::SuggestedName(reading));
    if (!ReadingDialogs::ChoosePrinter(printer, this))
        return;
    QString error;
    if (!ReadingFile::Print(reading, printer, &error)) {
        const QString message = error.isEmpty() ? QStringLiteral("The reading could not be printed.")
                                                : QStringLiteral("The reading could not be printed: %1").arg(error);
        Platform::current().showMessage(this, message, Platform::MessageIcon::Critical,
                                        Platform::MessageButtons::Ok);
    }
}

void frmMain::TS_Click()
{
    if (TS->selectedItem() == 1)
        fraInterpretation1->raise();
    else
        fraInterpretation2->raise();
}

void frmMain::cmdBack_Click()
{
    txtNameFirst->setText(QString());
    txtNameLast->setText(QString());
    txtNameFirst->setFocus();
    fraMain->raise();
    ShowReadingCommands(false);
}

void frmMain::mnuExit_Click()
{
    close();
}

void frmMain::mnuAbout_Click()
{
    frmAbout::ShowModal(this);
}

std::function<void(frmMain&)>& frmMain::unloadHandler()
{
    static std::function<void(frmMain&)> handler;
    return handler;
}

void frmMain::setUnloadHandler(std::function<void(frmMain&)> handler)
{
    unloadHandler() = std::move(handler);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (const auto& handler = unloadHandler())
        handler(*this);
    event->accept();
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_placed || event->spontaneous())
        return;
    m_placed = true;
    if (QScreen* where = screen())
        move(Placement::centred(frameGeometry().size(), where->availableGeometry()));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (watched == txtNameFirst)
            return NameBox_KeyPress(txtNameFirst, kFirstNameRefused, keyEvent);
        if (watched == txtNameLast)
            return NameBox_KeyPress(txtNameLast, kLastNameRefused, keyEvent);
    } else if (event->type() == QEvent::InputMethodQuery && (watched == txtNameFirst || watched == txtNameLast)) {
        // No input method for the name boxes: the platform's input context
        // asks this alone before it hands a box any composed text.
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (query->queries() == Qt::ImEnabled) {
            query->setValue(Qt::ImEnabled, false);
            query->accept();
            return true;
        }
    } else if (event->type() == QEvent::InputMethod && (watched == txtNameFirst || watched == txtNameLast)) {
        // Should an input method hand over text all the same, it passes the
        // same filter as typed keys: letters only.
        auto* input = static_cast<QInputMethodEvent*>(event);
        return NameBox_InputMethod(static_cast<QLineEdit*>(watched),
                                   watched == txtNameFirst ? kFirstNameRefused : kLastNameRefused, input);
    } else if (event->type() == QEvent::ContextMenu && watched == fraResult) {
        fraResult_ContextMenu(static_cast<QContextMenuEvent*>(event));
        return true;
    } else if (event->type() == QEvent::Shortcut && (watched == menuBar() || watched == cmdBack)) {
        // The menu bar and the button both claim Alt+D, and Qt would hand
        // the key to each in turn. On the result page it presses "Do It
        // Once Again"; on the input page, where that button is covered, it
        // is the Donate command.
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->key() == QKeySequence(Qt::ALT | Qt::Key_D)) {
            if (frontPage(*this) == fraResult)
                cmdBack->animateClick();
            else
                mnuDonate->trigger();
            return true;
        }
    } else if (event->type() == QEvent::Shortcut && watched == cmdProceed && onPageBehind(*this, cmdProceed)) {
        // A covered button cannot be pressed, by its access key neither.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab pass over the controls of the page behind: the
    // focus never rests on a control nobody can see.
    QWidget* current = focusWidget();
    QWidget* candidate = current;
    while (candidate) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!candidate || candidate == current)
            break;
        if (candidate->window() == this && (candidate->focusPolicy() & Qt::TabFocus) && candidate->isEnabled()
            && candidate->isVisibleTo(this) && !candidate->focusProxy() && !onPageBehind(*this, candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::focusNextPrevChild(next);
}
