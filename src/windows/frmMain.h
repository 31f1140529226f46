// SPDX-License-Identifier: MIT
// frmMain: the main window, where a reading takes place.
//
// Two pages share one area: the input page fraMain (the two name boxes and
// cmdProceed) and the result page fraResult (the tab strip TS, one frame per
// name and cmdBack). The result page is built when the first reading needs it
// (LoadResultPage); until then its members are null. A page, a tab's frame
// and a promotion label are shown by raising them within their container,
// never by hiding. The window computes nothing itself: it shows the
// ReadingReport of the two names, and Copy, Save and Print hand on that same
// report.
//
// Controls are public members, named as designed; each widget's objectName
// is its member name, members of a control array carry their index after an
// underscore ("lblResult_3").
#pragma once

#include "reading/ReadingReport.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QContextMenuEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class LinkLabel;
class ResultLabel;
class TabStrip;
class frmCompare;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Promotion strip
    QFrame* fraFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;
    LinkLabel* lblFullBrand = nullptr;
    // Input page
    QFrame* fraMain = nullptr;
    QPushButton* cmdProceed = nullptr;
    QGroupBox* fraName = nullptr;
    QLineEdit* txtNameLast = nullptr;
    QLineEdit* txtNameFirst = nullptr;
    std::array<QLabel*, 6> lblLabel{}; // members 0, 3 and 5 only
    // Result page, null until LoadResultPage
    QFrame* fraResult = nullptr;
    TabStrip* TS = nullptr;
    QPushButton* cmdBack = nullptr;
    QFrame* fraInterpretation2 = nullptr;
    QFrame* fraInterpretation1 = nullptr;
    std::array<QLabel*, 4> lblCaption{};
    std::array<ResultLabel*, 6> lblResult{};
    // Forum banner
    LinkLabel* Label14 = nullptr;
    // Menu bar
    QMenu* mnuFile = nullptr;
    QAction* mnuCompare = nullptr; // opens frmCompare
    QAction* mnuSaveReading = nullptr;  // also on the result page's context menu
    QAction* mnuPrintReading = nullptr; // likewise
    QAction* mnuSep1 = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuOnline = nullptr;
    QAction* mnuVisit = nullptr;
    QAction* mnuSep2 = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuSep3 = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuDonate = nullptr;
    // Context menu of the result page, built with it; Ctrl+C, Ctrl+S and
    // Ctrl+P reach its reading commands while the focus is on that page.
    QMenu* mnuResult = nullptr;
    QAction* mnuCopy = nullptr;        // the text selected in a result label
    QAction* mnuCopyReading = nullptr; // the whole reading, both names

    // The latest reading as plain text (ReadingReport::Text): for each name
    // its name, number, the working behind it, keywords and interpretation.
    // Empty before the first reading.
    QString ReadingText() const;

    // Builds the result page behind the input page, with its menu and
    // keys, unless it is there already. The first reading calls it; it
    // looks as it would have had it been built with the window.
    void LoadResultPage();

    // Form_Unload: what closing the window sets off, by any means. The
    // program hands in its exit sequence at start-up; without a handler the
    // window simply closes. Closing is never cancelled.
    static void setUnloadHandler(std::function<void(frmMain&)> handler);

    // Event procedures.
    void Form_Load();
    bool ValidateNames();
    void cmdProceed_Click();
    void TS_Click();
    void cmdBack_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuCopyReading_Click();
    // Save the latest reading as a card, to a file chosen through
    // ReadingDialogs, or print it; a failure is told in a message box.
    void mnuSaveReading_Click();
    void mnuPrintReading_Click();
    // Opens the Compare Names window with the surname typed here, or brings
    // it forward when it is open; the name chosen there comes back to
    // UseChosenName.
    void mnuCompare_Click();
    // Puts the chosen first name and the surname into the name boxes and
    // shows their reading, as Alt+G does.
    void UseChosenName(const QString& firstName, const QString& surname);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static std::function<void(frmMain&)>& unloadHandler();

    void createMenus();
    void createControls();
    void setUpTabOrder();
    // The result page with its menu and keys, behind the input page and
    // not yet shown.
    void buildResultPage();
    void createResultPage();
    void setUpResultTabOrder();
    void createResultMenu();
    void fraResult_ContextMenu(QContextMenuEvent* event);
    // The keys a desktop user brings along: F1 for the online help,
    // Shift+F10 and the Menu key for the context menu of the control with
    // the focus, Ctrl+C, Ctrl+S and Ctrl+P for the reading commands.
    void createDesktopKeys();
    // Ctrl+C, Ctrl+S and Ctrl+P, on the result page.
    void createReadingKeys();
    void OpenContextMenuOfFocus();
    // A menu opened from the keyboard starts on its first command.
    static void StartOnFirstCommand(QMenu* menu);
    // Copying, saving and printing the reading are offered exactly while a
    // reading is on the screen.
    void ShowReadingCommands(bool available);

    // Fills the three result labels of one name (block 0: first name,
    // block 1: surname) from its reading: the number, keywords and
    // interpretation, and on the number label how the name gave it.
    void ShowReading(int block, const ReadingReport::NameReading& reading);

    bool m_placed = false;
    // The reading the result page shows; Copy, Save and Print use it as it is.
    std::optional<ReadingReport> m_reading;
    // The label the context menu was opened over, if any.
    QPointer<QLabel> m_menuLabel;
    // The Compare Names window while it is open.
    QPointer<frmCompare> m_compare;
};
