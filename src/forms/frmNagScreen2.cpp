/*
 * Builds the fixed-size exit window with a single Exit button and registers it among the loaded
 * forms. Clicking the button and closing the window both go to modHelp::UnloadAllForms.
 */
#include "frmNagScreen2.h"

#include "AppInfo.h"
#include "Forms.h"
#include "Twips.h"
#include "UnloadAllForms.h"

#include <QCloseEvent>
#include <QPushButton>

frmNagScreen2::frmNagScreen2(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    setWindowTitle(AppInfo::windowCaption());
    setFixedSize(Twips::size(11115, 4725));

    cmdClose = new QPushButton(tr("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(Twips::rect(6000, 2760, 1245, 375));
    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);

    // Registered so that Forms::loaded() and Forms::find list it until it is destroyed.
    Forms::add(this);
}

frmNagScreen2::~frmNagScreen2() = default;

void frmNagScreen2::cmdClose_Click()
{
    modHelp::UnloadAllForms();
}

void frmNagScreen2::closeEvent(QCloseEvent* event)
{
    event->accept();
    modHelp::UnloadAllForms();
}
