// SPDX-License-Identifier: MIT
#include "windows/frmMain.h"

#include "windows/CoveredPage.h"

#include "engine/modPetNumerology.h"
#include "controls/AltChords.h"
#include "controls/FormAccessibility.h"
#include "controls/FormStyle.h"
#include "windows/frmAbout.h"
#include "controls/LinkLabel.h"
#include "controls/Placement.h"
#include "controls/ProgramIcon.h"
#include "controls/ToldEvents.h"
#include "card/ReadingDialogs.h"
#include "card/ReadingFile.h"
#include "card/ReadingPrint.h"
#include "reading/ReadingReport.h"
#include "controls/ResultLabel.h"
#include "controls/SharedPlace.h"
#include "controls/TabStrip.h"
#include "reading/WorkingText.h"
#include "reading/AppInfo.h"
#include "platform/Forms.h"
#include "platform/Platform.h"
#include "reading/TrimBlanks.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <string>

namespace {

// The input page and the result page share one place.
CoveredPage pages(const frmMain& form)
{
    return CoveredPage(form.fraMain, form.fraResult);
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
    // Its access keys leave the focus where they put it, however pressed.
    AltChords::install();

    createMenus();
    createControls();
    createDesktopKeys();
    setUpTabOrder();
    // What the eye cannot see behind the control in front, assistive
    // technology does not read either.
    SharedPlace::share({lblCobrand, lblFullBrand});
    // The result page joins the input page's place when it is built.
    SharedPlace::share({fraMain});

    // The window is exactly the client area plus the menu bar, whatever the
    // menu bar needs; the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormStyle::pinLooks(this);

    Forms::add(this);
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::LoadResultPage()
{
    if (fraResult)
        return;
    buildResultPage();
    fraResult->show();
}

void frmMain::buildResultPage()
{
    createResultPage();
    createResultMenu();
    createReadingKeys();
    setUpResultTabOrder();
    // Covered by the input page until a reading raises it.
    fraResult->stackUnder(fraMain);
    SharedPlace::share({fraMain, fraResult});
    SharedPlace::share({fraInterpretation2, fraInterpretation1});
    FormStyle::pinLooksOfPart(fraResult);
}

void frmMain::Form_Load()
{
    fraMain->raise();
    // The first control in the tab order takes the focus when the window
    // opens.
    txtNameFirst->setFocus();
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

std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

void frmMain::cmdProceed_Click()
{
    if (!ValidateNames())
        return;

    // The first reading builds the page and shows it once it is in front,
    // so that it is told as showing only once.
    if (!fraResult)
        buildResultPage();
    m_reading = ReadingReport::Of(txtNameFirst->text(), txtNameLast->text());
    // The engine's reading state follows the reading on the screen.
    modPetNumerology::strFirstName = utf8(m_reading->First().name);
    modPetNumerology::strLastName = utf8(m_reading->Last().name);
    modPetNumerology::intFirstNumber = std::int16_t(m_reading->First().number);
    modPetNumerology::intLastNumber = std::int16_t(m_reading->Last().number);

    ShowReading(0, m_reading->First());
    ShowReading(1, m_reading->Last());
    ShowReadingCommands(true);

    // Selecting tab 1 brings its frame to the front through TS_Click; when
    // it is already selected there is no change to report, so do it here.
    if (TS->selectedItem() != 1)
        TS->setSelectedItem(1);
    else
        TS_Click();
    fraResult->raise();
    fraResult->show();
    // The name boxes are covered now: the focus goes to the reading's tab
    // strip, where the arrow keys switch tabs and a screen reader starts
    // reading.
    TS->setFocus(Qt::OtherFocusReason);
}

void frmMain::ShowReading(int block, const ReadingReport::NameReading& reading)
{
    ResultLabel* numberLabel = lblResult[std::size_t(block * 3)];
    ResultLabel* keywordsLabel = lblResult[std::size_t(block * 3 + 1)];
    ResultLabel* interpretationLabel = lblResult[std::size_t(block * 3 + 2)];

    numberLabel->setCaption(QString::number(reading.number));
    // How the number was made, for the mouse and for screen readers alike.
    numberLabel->setToolTip(WorkingText::Wrapped(reading.working));
    numberLabel->setAccessibleDescription(reading.working);
    // A name without letters brings the no-reading texts, so that what an
    // earlier pet's reading said does not stay on the page.
    keywordsLabel->setCaption(reading.keywords);
    interpretationLabel->setCaption(reading.interpretation);
    // The tab that opens this reading says it all, so that a screen reader
    // reads it out on arriving at the tab.
    TS->setTabDescription(block + 1, tr("Name number %1. Keywords: %2. Interpretation: %3")
                                         .arg(numberLabel->text(), keywordsLabel->text(),
                                              interpretationLabel->text()));
}

void frmMain::createResultMenu()
{
    // The page's own menu: assistive technology finds it on the page while
    // it is open.
    mnuResult = new QMenu(fraResult);
    mnuResult->setObjectName(QStringLiteral("mnuResult"));
    // Shown nowhere; a screen reader says it as the menu opens.
    mnuResult->setAccessibleName(tr("Reading commands"));
    mnuCopy = mnuResult->addAction(tr("&Copy"));
    mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    mnuCopyReading = mnuResult->addAction(tr("Copy &Reading"));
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
    // Shift+F10, or the Menu key, which the window system turns into this
    // event before the key itself arrives.
    if (event->reason() == QContextMenuEvent::Keyboard)
        StartOnFirstCommand(mnuResult);
}

QString frmMain::ReadingText() const
{
    return m_reading ? m_reading->Text() : QString();
}

void frmMain::mnuCopyReading_Click()
{
    if (m_reading)
        QApplication::clipboard()->setMimeData(ReadingFile::ToMimeData(*m_reading));
}

void frmMain::mnuSaveReading_Click()
{
    if (!m_reading)
        return;
    const ReadingReport& reading = *m_reading;
    const auto target = ReadingDialogs::ChooseSaveTarget(this, ReadingFile::SuggestedName(reading));
    if (!target)
        return;
    const bool replacing = QFileInfo(target->path).isFile();
    QString error;
    if (!ReadingFile::Save(reading, target->path, target->format, &error)) {
        QString message = tr("The reading could not be saved as %1: %2").arg(target->path, error);
        if (replacing)
            message += QStringLiteral("\n\n") + tr("The file that was there is unchanged.");
        Platform::current().showMessage(this, message, Platform::MessageIcon::Critical,
                                        Platform::MessageButtons::Ok);
    }
}

void frmMain::mnuPrintReading_Click()
{
    if (!m_reading)
        return;
    QString error;
    if (ReadingPrint::PrintWithDialog(*m_reading, this, &error) == ReadingPrint::Outcome::Failed) {
        const QString message = error.isEmpty() ? tr("The reading could not be printed.")
                                                : tr("The reading could not be printed: %1").arg(error);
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
    {
        // The box about to take the focus is emptied quietly: a screen
        // reader told of its caret before its focus would move there
        // without a word.
        FormAccessibility::QuietText quiet(txtNameFirst);
        txtNameFirst->setText(QString());
    }
    txtNameLast->setText(QString());
    txtNameFirst->setFocus();
    fraMain->raise();
    ShowReadingCommands(false);
    // The box took the focus while its page was still covered, and a
    // screen reader passes over a focus it cannot see: it is told again
    // now that the page shows.
    if (QAccessible::isActive() && txtNameFirst->hasFocus()) {
        QAccessibleEvent focus(txtNameFirst, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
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
    if (event->type() == QEvent::ContextMenu && watched == fraResult) {
        fraResult_ContextMenu(static_cast<QContextMenuEvent*>(event));
        return true;
    } else if (event->type() == QEvent::ZOrderChange && (watched == fraMain || watched == fraResult)) {
        pages(*this).giveAccessKeysToFront();
    } else if (watched == menuBar() || watched == cmdProceed || watched == cmdBack) {
        // A letter that the button in front shares with the menu bar (in
        // English the D of "Do It Once Again" and "Donate") presses the
        // button; Qt alone would hand the key to each in turn. Any other
        // access key of the menu bar is Qt's.
        if (pages(*this).pressFrontButton(event) || pages(*this).swallowsShortcut(watched, event))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab pass over the controls of the page behind: the
    // focus never rests on a control nobody can see.
    return pages(*this).focusNextPrevChild(this, next) || QMainWindow::focusNextPrevChild(next);
}
