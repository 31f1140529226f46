// SPDX-License-Identifier: MIT
// frmCompare: the Compare Names window, for choosing a name for a new pet.
//
// The person types or pastes candidate first names into txtNames, one a
// line, and grdNames shows each at once with its name number and keywords,
// the interpretation in the row's tooltip. cboNumber keeps only the names
// with a wished number, and each of its choices tells how many names have
// it; cboSort orders the rows from the keyboard, as a column's header does
// with the mouse. The surname, taken over from the main window and editable, is read
// once above the table. Enter on a row, or cmdUse, hands the name and the
// surname to the main window for its reading and closes this window;
// Ctrl+C on the table copies the rows shown, cmdSave saves them as CSV, and
// cmdSuggest adds the popular pet names the program ships.
//
// The window can be resized; the size it was closed at is the size it opens
// at next, while the program runs. It stores nothing on disk and keeps no
// names between openings. The numbers and texts are CandidateModel's, which
// are the reading's.
//
// Controls are public members, each widget's objectName is its member name.
#pragma once

#include <QDialog>

class CandidateFilter;
class CandidateModel;
class NameListBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class frmCompare : public QDialog {
    Q_OBJECT
public:
    explicit frmCompare(const QString& surname, QWidget* parent = nullptr);
    ~frmCompare() override;

    QLabel* lblNames = nullptr;
    NameListBox* txtNames = nullptr;
    QPushButton* cmdSuggest = nullptr;
    QLabel* lblSurname = nullptr;
    QLineEdit* txtSurname = nullptr;
    QLabel* lblSurnameReading = nullptr;
    QLabel* lblNumber = nullptr;
    QComboBox* cboNumber = nullptr;
    QLabel* lblSort = nullptr;
    QComboBox* cboSort = nullptr;
    QTableView* grdNames = nullptr;
    QPushButton* cmdUse = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

    CandidateModel* candidates() const { return m_model; }
    // The rows as grdNames shows them: filtered and sorted.
    CandidateFilter* shownRows() const { return m_shown; }

    // Event procedures.
    void txtNames_Change();
    void txtSurname_Change();
    void cboNumber_Click();
    // The order of the rows, as a click on a column's header sets it too.
    void cboSort_Click();
    void cmdSuggest_Click();
    void cmdUse_Click();
    void cmdSave_Click();
    // Ctrl+C on grdNames: the rows shown as tab-separated text.
    void grdNames_Copy();

signals:
    // cmdUse: the first name chosen and the surname.
    void nameChosen(const QString& firstName, const QString& surname);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void createControls();
    void setUpTabOrder();
    // Places the controls for the window's present size.
    void placeControls();
    int widthInTwips() const;
    int heightInTwips() const;
    // The choices of cboNumber, each with its count of names.
    void fillNumberChoices();

    CandidateModel* m_model = nullptr;
    CandidateFilter* m_shown = nullptr;
};
