// SPDX-License-Identifier: MIT
#include "windows/frmCompare.h"

#include "card/ReadingDialogs.h"
#include "card/ReadingFile.h"
#include "controls/FormAccessibility.h"
#include "controls/FormStyle.h"
#include "controls/NameListBox.h"
#include "controls/ProgramIcon.h"
#include "platform/Forms.h"
#include "platform/Platform.h"
#include "reading/AppInfo.h"
#include "reading/CandidateList.h"
#include "reading/CandidateModel.h"
#include "reading/ReadingReport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// The size the window had when it was last closed, while the program runs.
QSize& lastSize()
{
    // One value for every window opened while the program runs; it stays invalid until a window is
    // first closed.
    static QSize size;
    return size;
}

} // namespace

frmCompare::frmCompare(const QString& surname, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint)
    , m_model(new CandidateModel(this))
    , m_shown(new CandidateFilter(this))
{
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(tr("Compare Names") + QStringLiteral(" - ") + AppInfo::windowCaption());
    setWindowIcon(ProgramIcon::windowIcon());
    FormAccessibility::install();
    // The filter must have its source before createControls, which hands it to grdNames as the
    // table's model.
    m_shown->setSourceModel(m_model);
    createControls();
    setUpTabOrder();
    // Called before any names arrive, so every choice starts at a count of 0.
    fillNumberChoices();

    connect(txtNames, &NameListBox::namesChanged, this, &frmCompare::txtNames_Change);
    connect(txtSurname, &QLineEdit::textChanged, this, &frmCompare::txtSurname_Change);
    connect(cboNumber, &QComboBox::currentIndexChanged, this, &frmCompare::cboNumber_Click);
    connect(cboSort, &QComboBox::currentIndexChanged, this, &frmCompare::cboSort_Click);
    // A click on a header shows its order in the choice as well.
    connect(grdNames->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                // The choice is found by its data {column, order}: a header click on Name
                // descending matches no choice, so findData returns -1 and the box shows nothing.
                const int match = cboSort->findData(QVariantList{column, int(order)});
                // Kept quiet so that the change does not call cboSort_Click and sort a second
                // time.
                const QSignalBlocker quiet(cboSort);
                cboSort->setCurrentIndex(match); // none for an order it does not offer
            });
    connect(cmdSuggest, &QPushButton::clicked, this, &frmCompare::cmdSuggest_Click);
    connect(cmdUse, &QPushButton::clicked, this, &frmCompare::cmdUse_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmCompare::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // What can be used or saved follows the rows shown and the row chosen.
    const auto offerCommands = [this] {
        cmdUse->setEnabled(grdNames->currentIndex().isValid());
        cmdSave->setEnabled(m_shown->rowCount() > 0);
    };
    connect(grdNames->selectionModel(), &QItemSelectionModel::currentChanged, this, offerCommands);
    connect(m_shown, &QAbstractItemModel::modelReset, this, offerCommands);
    connect(m_shown, &QAbstractItemModel::rowsInserted, this, offerCommands);
    connect(m_shown, &QAbstractItemModel::rowsRemoved, this, offerCommands);
    connect(m_shown, &QAbstractItemModel::layoutChanged, this, offerCommands);
    // Sets the starting state, before any of these signals has fired.
    offerCommands();
    // Enter and Ctrl+C on the table are taken in eventFilter.
    grdNames->installEventFilter(this);

    txtSurname->setText(surname);
    // setText emits textChanged only when the text changes, so an empty surname would otherwise
    // leave the label as it is; the explicit call fills it either way.
    txtSurname_Change();
    FormStyle::pinLooks(this);
    // Invalid at the first opening, which keeps the designed size that createControls set.
    if (lastSize().isValid())
        resize(lastSize());
    txtNames->setFocus();
    // A loaded window while it lives, like the others.
    Forms::add(this);
}

frmCompare::~frmCompare() = default;

void frmCompare::done(int result)
{
    // accept() and reject() both end here, so the size is kept however the window is closed.
    lastSize() = size();
    QDialog::done(result);
}

void frmCompare::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The base handler runs first; the controls are then placed for the new size.
    placeControls();
}

void frmCompare::txtNames_Change()
{
    m_model->setNames(txtNames->names());
    fillNumberChoices();
}

void frmCompare::txtSurname_Change()
{
    const ReadingReport::NameReading reading = ReadingReport::OfName(txtSurname->text());
    lblSurnameReading->setText(reading.name.isEmpty()
                                   ? QString()
                                   : tr("%1: number %2, %3").arg(reading.name).arg(reading.number).arg(reading.keywords));
    lblSurnameReading->setToolTip(reading.name.isEmpty() ? QString() : reading.interpretation);
}

void frmCompare::fillNumberChoices()
{
    // All, then each name number, each telling how many names it shows, so
    // that changing the choice says the count too.
    const int choices = 1 + int(CandidateModel::WishableNumbers().size());
    // Items are added only while the box has fewer than the choices, in practice on the first
    // call; later calls relabel them. Each item's data is its number, 0 for All.
    for (int i = cboNumber->count(); i < choices; ++i)
        cboNumber->addItem(QString(), i == 0 ? 0 : CandidateModel::WishableNumbers()[std::size_t(i - 1)]);
    const int all = m_model->rowCount();
    cboNumber->setItemText(0, all == 1 ? tr("All: 1 name") : tr("All: %1 names").arg(all));
    for (int i = 1; i < choices; ++i) {
        const int number = cboNumber->itemData(i).toInt();
        const int count = m_model->countOf(number);
        cboNumber->setItemText(i, count == 1 ? tr("%1: 1 name").arg(number) : tr("%1: %2 names").arg(number).arg(count));
    }
}

void frmCompare::cboNumber_Click()
{
    // 0 for All, or the chosen name number.
    m_shown->setWishedNumber(cboNumber->currentData().toInt());
}

void frmCompare::cboSort_Click()
{
    const QVariantList choice = cboSort->currentData().toList();
    // Column -1 is the "Order given" choice; a missing value reads as 0.
    grdNames->sortByColumn(choice.value(0).toInt(), Qt::SortOrder(choice.value(1).toInt()));
}

void frmCompare::cmdSuggest_Click()
{
    QString text = txtNames->toPlainText();
    // A trailing line break is added only where the text lacks one, so the first suggestion starts
    // its own line and empty text gets no blank first line.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    txtNames->setPlainText(text + CandidateList::Suggestions().join(QLatin1Char('\n')));
}

void frmCompare::cmdUse_Click()
{
    const QModelIndex current = grdNames->currentIndex();
    if (!current.isValid())
        return;
    // The current cell may be in any column; the name is read from the name column of the same
    // shown row.
    const QString name = m_shown->index(current.row(), CandidateModel::NameColumn).data().toString();
    const QString surname = txtSurname->text();
    // Name and surname are read before accept() closes the window, and the signal goes out only
    // after it has closed.
    accept();
    emit nameChosen(name, surname);
}

void frmCompare::grdNames_Copy()
{
    QApplication::clipboard()->setText(CandidateRows::ShownAsTabs(*m_shown));
}

void frmCompare::cmdSave_Click()
{
    const std::optional<QString> path = ReadingDialogs::ChooseCsvTarget(this);
    if (!path)
        return;
    // Checked before saving, since afterwards the file is there either way.
    const bool replacing = QFileInfo(*path).isFile();
    QString error;
    // On success nothing more is said.
    if (ReadingFile::SaveData(*path, CandidateRows::ShownAsCsv(*m_shown), &error))
        return;
    QString message = tr("The names could not be saved as %1: %2").arg(*path, error);
    if (replacing)
        message += tr("\n\nThe file that was there is unchanged.");
    Platform::current().showMessage(this, message, Platform::MessageIcon::Critical, Platform::MessageButtons::Ok);
}

bool frmCompare::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grdNames || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool copy = key->matches(QKeySequence::Copy);
    // Return or keypad Enter with no other modifier; the keypad flag alone still counts as none.
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!copy && !enter)
        return false;
    // Accepting the override keeps a window shortcut from taking the key, which then comes back as
    // a KeyPress and is handled below.
    if (event->type() == QEvent::ShortcutOverride) {
        // The table's own, before any shortcut of the window.
        event->accept();
        return true;
    }
    if (copy)
        grdNames_Copy();
    else
        cmdUse_Click();
    return true;
}
