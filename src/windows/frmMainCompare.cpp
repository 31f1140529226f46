// SPDX-License-Identifier: MIT
// frmMain: File > Compare Names, and the name chosen there read here.
#include "windows/frmMain.h"
#include "windows/frmCompare.h"

#include <QLineEdit>

void frmMain::mnuCompare_Click()
{
    if (!m_compare) {
        m_compare = new frmCompare(txtNameLast->text(), this);
        m_compare->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_compare, &frmCompare::nameChosen, this, &frmMain::UseChosenName);
    }
    m_compare->show();
    m_compare->raise();
    m_compare->activateWindow();
}

void frmMain::UseChosenName(const QString& firstName, const QString& surname)
{
    txtNameFirst->setText(firstName);
    txtNameLast->setText(surname);
    activateWindow();
    cmdProceed_Click();
}
