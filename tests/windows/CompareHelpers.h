// SPDX-License-Identifier: MIT
// What the Compare Names window's suites share: a paste as the user makes
// it, and the names the table shows, in its order.
#pragma once

#include "controls/NameListBox.h"
#include "reading/CandidateModel.h"
#include "windows/frmCompare.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QtTest>

inline QStringList namesShown(const frmCompare& window)
{
    QStringList names;
    const QAbstractItemModel* shown = window.grdNames->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        names.append(shown->index(row, CandidateModel::NameColumn).data().toString());
    return names;
}

inline void paste(NameListBox* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

