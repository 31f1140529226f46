// SPDX-License-Identifier: MIT
// frmCompare's layout: its controls, placed in twips from the window's
// edges so that they follow its size, and the tab order.
#include "windows/frmCompare.h"

#include "controls/FormControls.h"
#include "controls/FormStyle.h"
#include "controls/NameBox.h"
#include "controls/NameListBox.h"
#include "controls/Twips.h"
#include "reading/CandidateModel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <utility>

using FormControls::newButton;

namespace {

// The designed size, and the smallest the window may be made.
constexpr int kWidth = 10200;
constexpr int kHeight = 6600;
constexpr int kMinimumHeight = 4800;
// The margin, the gap between controls and the height of a row of them.
constexpr int kMargin = 120;
constexpr int kRow = 345;
constexpr int kButtonRow = 375;
// The left column (the names box) and where the right one starts.
constexpr int kLeftWidth = 2640;
constexpr int kRight = kMargin + kLeftWidth + 2 * kMargin;
constexpr int kUseWidth = 2400;
constexpr int kSaveWidth = 2640;
constexpr int kCloseWidth = 1320;

// A label with an access key that takes the focus to `buddy`, cyan on the
// window's blue as the main window's prompts are.
QLabel* newPrompt(QWidget* parent, const char* name, const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(FormStyle::verdana(8.25, true));
    FormStyle::setTextColor(label, FormStyle::cyan());
    label->setBuddy(buddy);
    // Both read as the label shows, without the access key's mark.
    label->setAccessibleName(FormControls::CaptionText(caption));
    buddy->setAccessibleName(label->accessibleName());
    return label;
}

// A control with the standard colours of the platform the windows were
// designed on (white boxes, black text), lettered as the windows are.
template <typename Control>
Control* classic(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    control->setPalette(FormStyle::classicPalette());
    control->setFont(FormStyle::verdana(8.25));
    return control;
}

} // namespace

void frmCompare::createControls()
{
    using Twips::rect;
    setFont(FormStyle::verdana(8.25));
    FormStyle::setFill(this, FormStyle::windowBlue());
    setMinimumSize(Twips::size(kWidth, kMinimumHeight));
    resize(Twips::size(kWidth, kHeight));

    txtNames = classic(new NameListBox(this), "txtNames");
    txtNames->setCharacterRefusal(tr("A Name Can Accept Text Only"));
    lblNames = newPrompt(this, "lblNames", tr("&First names, one a line:"), txtNames);
    lblNames->setWordWrap(true);
    // Two lines' room, the last right above the box.
    lblNames->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    cmdSuggest = newButton(this, QStringLiteral("cmdSuggest"), tr("Add Popular &Pet Names"), QRect());

    auto* surname = new NameBox(this);
    surname->refuseOtherCharacters(tr("Last Name Can Accept Text Only"));
    txtSurname = classic(surname, "txtSurname");
    lblSurname = newPrompt(this, "lblSurname", tr("&Surname:"), txtSurname);
    lblSurnameReading = new QLabel(this);
    lblSurnameReading->setObjectName(QStringLiteral("lblSurnameReading"));
    lblSurnameReading->setTextFormat(Qt::PlainText);
    lblSurnameReading->setFont(FormStyle::verdana(8.25));
    FormStyle::setTextColor(lblSurnameReading, FormStyle::yellow());

    cboNumber = classic(new QComboBox(this), "cboNumber");
    lblNumber = newPrompt(this, "lblNumber", tr("Show the &number:"), cboNumber);
    cboSort = classic(new QComboBox(this), "cboSort");
    lblSort = newPrompt(this, "lblSort", tr("S&ort by:"), cboSort);
    // The column and order of each choice; -1 keeps the order given.
    cboSort->addItem(tr("Order given"), QVariantList{-1, int(Qt::AscendingOrder)});
    cboSort->addItem(tr("Name"), QVariantList{int(CandidateModel::NameColumn), int(Qt::AscendingOrder)});
    cboSort->addItem(tr("Number, lowest first"), QVariantList{int(CandidateModel::NumberColumn), int(Qt::AscendingOrder)});
    cboSort->addItem(tr("Number, highest first"), QVariantList{int(CandidateModel::NumberColumn), int(Qt::DescendingOrder)});
    cboSort->addItem(tr("Keywords"), QVariantList{int(CandidateModel::KeywordsColumn), int(Qt::AscendingOrder)});

    grdNames = classic(new QTableView(this), "grdNames");
    grdNames->setModel(m_shown);
    grdNames->setAccessibleName(tr("Compared names"));
    grdNames->setSortingEnabled(true);
    // Rows in the order given until a column is chosen.
    grdNames->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grdNames->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdNames->setSelectionMode(QAbstractItemView::SingleSelection);
    grdNames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdNames->setTabKeyNavigation(false);
    grdNames->setWordWrap(false);
    grdNames->verticalHeader()->hide();
    // One height for every row: ten thousand rows are laid out at once.
    grdNames->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdNames->horizontalHeader()->setStretchLastSection(true);
    grdNames->setColumnWidth(CandidateModel::NameColumn, Twips::toPixels(1800));
    grdNames->setColumnWidth(CandidateModel::NumberColumn, Twips::toPixels(1020));

    cmdUse = newButton(this, QStringLiteral("cmdUse"), tr("&Use This Name"), QRect());
    cmdSave = newButton(this, QStringLiteral("cmdSave"), tr("Save &as CSV..."), QRect());
    cmdClose = newButton(this, QStringLiteral("cmdClose"), tr("Close"), QRect());
    for (QPushButton* button : {cmdSuggest, cmdUse, cmdSave, cmdClose}) {
        button->setAccessibleName(FormControls::CaptionText(button->text()));
        // Enter presses the button with the focus only: no default button.
        button->setAutoDefault(false);
    }
    placeControls();
}

void frmCompare::placeControls()
{
    using Twips::rect;
    using Twips::toPixels;
    // The window's size in twips.
    const int width = widthInTwips();
    const int height = heightInTwips();
    const int bottom = height - kMargin - kButtonRow;

    lblNames->setGeometry(rect(kMargin, kMargin, kLeftWidth, 2 * 240));
    txtNames->setGeometry(rect(kMargin, kMargin + 540, kLeftWidth, bottom - kMargin - 540 - kMargin));
    cmdSuggest->setGeometry(rect(kMargin, bottom, kLeftWidth, kButtonRow));

    const int rightWidth = width - kRight - kMargin;
    // Three controls side by side, each under its prompt.
    const int third = (rightWidth - 2 * kMargin) / 3;
    const std::pair<QLabel*, QWidget*> top[] = {{lblSurname, txtSurname}, {lblNumber, cboNumber}, {lblSort, cboSort}};
    for (int i = 0; i < 3; ++i) {
        const int left = kRight + i * (third + kMargin);
        top[i].first->setGeometry(rect(left, kMargin, third, 240));
        top[i].second->setGeometry(rect(left, kMargin + 240, third, kRow));
    }
    lblSurnameReading->setGeometry(rect(kRight, kMargin + 240 + kRow + 60, rightWidth, 240));
    const int tableTop = kMargin + 240 + kRow + 60 + 240 + kMargin;
    grdNames->setGeometry(rect(kRight, tableTop, rightWidth, bottom - kMargin - tableTop));

    cmdUse->setGeometry(rect(kRight, bottom, kUseWidth, kButtonRow));
    cmdClose->setGeometry(rect(width - kMargin - kCloseWidth, bottom, kCloseWidth, kButtonRow));
    cmdSave->setGeometry(rect(width - 2 * kMargin - kCloseWidth - kSaveWidth, bottom, kSaveWidth, kButtonRow));
}

int frmCompare::widthInTwips() const
{
    return width() * Twips::kPerPixel;
}

int frmCompare::heightInTwips() const
{
    return height() * Twips::kPerPixel;
}

void frmCompare::setUpTabOrder()
{
    QWidget::setTabOrder(txtNames, cmdSuggest);
    QWidget::setTabOrder(cmdSuggest, txtSurname);
    QWidget::setTabOrder(txtSurname, cboNumber);
    QWidget::setTabOrder(cboNumber, cboSort);
    QWidget::setTabOrder(cboSort, grdNames);
    QWidget::setTabOrder(grdNames, cmdUse);
    QWidget::setTabOrder(cmdUse, cmdSave);
    QWidget::setTabOrder(cmdSave, cmdClose);
}
