/*
 * Builds the fixed-size About dialog; ShowModal creates one on the stack, runs it modally and
 * destroys it on return.
 */
#include "frmAbout.h"

#include "AppInfo.h"
#include "Twips.h"

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(AppInfo::windowCaption());
    setFixedSize(Twips::size(5475, 2940));
}

frmAbout::~frmAbout() = default;

void frmAbout::ShowModal(QWidget* parent)
{
    frmAbout about(parent);
    about.exec();
}
