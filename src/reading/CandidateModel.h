// SPDX-License-Identifier: MIT
// CandidateModel: candidate first names side by side, one row each: the
// name, its name number and its keywords, with the interpretation as the
// row's tooltip and description. The numbers and texts are those of a
// reading (ReadingReport), never worked out again here.
//
// CandidateFilter sits between it and a view: it keeps the rows of one
// wished number, or all of them, and sorts by any column, the number
// column by its value.
//
// ShownAsTabs and ShownAsCsv write the rows a view shows, in its order,
// with a header line: tab-separated for the clipboard and the terminal,
// and RFC 4180 CSV (UTF-8, CRLF) for a file.
#pragma once

#include "reading/ReadingReport.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <array>
#include <vector>

class CandidateModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, NumberColumn, KeywordsColumn, ColumnCount };
    // The number of a row as an integer, in every column: for sorting and
    // filtering.
    static constexpr int NumberRole = Qt::UserRole + 1;

    // The numbers a wish may name, in the order a choice offers them.
    static const std::array<int, 11>& WishableNumbers();
    static bool IsNameNumber(int number);

    explicit CandidateModel(QObject* parent = nullptr);

    // Shows `names`, in their order; nothing changes when they are the
    // names already shown.
    void setNames(const QStringList& names);
    const QStringList& names() const { return m_names; }
    // How many rows have `number`.
    int countOf(int number) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Names as many as those shown, some of them changed.
    void changeNames(const QStringList& names);

    QStringList m_names;
    std::vector<int> m_numbers;
    // The meaning of each possible number, looked up once per list.
    std::array<ReadingReport::Meaning, 23> m_meanings;
    std::array<int, 23> m_counts{};
};

class CandidateFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit CandidateFilter(QObject* parent = nullptr);

    // 0 shows every row; a name number shows only the rows with it.
    void setWishedNumber(int number);
    int wishedNumber() const { return m_wished; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int m_wished = 0;
};

namespace CandidateRows {

// The rows `shown` holds, in its order, with its column headers first.
QString ShownAsTabs(const QAbstractItemModel& shown);
QByteArray ShownAsCsv(const QAbstractItemModel& shown);

} // namespace CandidateRows
