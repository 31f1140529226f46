// SPDX-License-Identifier: MIT
#include "reading/CandidateModel.h"

#include "engine/modPetNumerology.h"


#include <algorithm>

namespace {

// The engine works on the UTF-8 bytes of the name.
int nameNumber(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    return modPetNumerology::GetNameNumber(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// A field of a CSV record: quoted when it holds a separator, a quote or a
// line break, its quotes doubled.
QString csvField(QString field)
{
    // For example, the field say "hi" becomes "say ""hi""" with outer quotes, while a field
    // holding none of comma, quote, CR or LF goes out unchanged.
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    if (std::none_of(field.cbegin(), field.cend(), [](QChar c) { return needsQuotes.contains(c); }))
        return field;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// Writes a header line from the model's horizontal headers and then one line per row, in the
// model's own order, which for a proxy is its sorted and filtered order. Each cell passes through
// `field`, cells are joined by `fieldEnd`, and every line, the last included, ends with `lineEnd`.
QString shownRows(const QAbstractItemModel& shown, const QString& fieldEnd, const QString& lineEnd,
                  QString (*field)(QString))
{
    QString text;
    const int columns = shown.columnCount();
    auto line = [&](auto cell) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += fieldEnd;
            text += field(cell(column));
        }
        text += lineEnd;
    };
    line([&](int column) { return shown.headerData(column, Qt::Horizontal).toString(); });
    for (int row = 0; row < shown.rowCount(); ++row)
        line([&](int column) { return shown.index(row, column).data().toString(); });
    return text;
}

} // namespace

const std::array<int, 11>& CandidateModel::WishableNumbers()
{
    static const std::array<int, 11> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22};
    return numbers;
}

// A linear search over the eleven wishable numbers.
bool CandidateModel::IsNameNumber(int number)
{
    return std::find(WishableNumbers().cbegin(), WishableNumbers().cend(), number) != WishableNumbers().cend();
}

CandidateModel::CandidateModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// An equal list emits nothing. A list of the same size goes through changeNames, which signals
// only the changed rows. Any other size resets the model and reloads the meanings in the current
// language. m_meanings and m_counts have 23 slots indexed directly by the number, so every name
// number must lie in 0..22.
void CandidateModel::setNames(const QStringList& names)
{
    if (names == m_names)
        return;
    if (names.size() == m_names.size()) {
        changeNames(names);
        return;
    }
    beginResetModel();
    for (std::size_t number = 0; number < m_meanings.size(); ++number)
        m_meanings[number] = ReadingReport::MeaningOf(int(number));
    m_counts.fill(0);
    m_names = names;
    m_numbers.clear();
    m_numbers.reserve(std::size_t(names.size()));
    for (const QString& name : names) {
        m_numbers.push_back(nameNumber(name));
        ++m_counts[std::size_t(m_numbers.back())];
    }
    endResetModel();
}

// Called only by setNames after it has found the lists unequal, so at least one row differs and
// `first` never stays -1.
void CandidateModel::changeNames(const QStringList& names)
{
    // A letter typed into one name changes one row: only the rows whose
    // names changed are read again and told, so typing in a long list
    // costs what one name costs.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype row = 0; row < names.size(); ++row) {
        if (names.at(row) == m_names.at(row))
            continue;
        // The count of the old number is lowered before the new number is counted, so m_counts
        // keeps adding up to the row count.
        --m_counts[std::size_t(m_numbers[std::size_t(row)])];
        m_names[row] = names.at(row);
        m_numbers[std::size_t(row)] = nameNumber(names.at(row));
        ++m_counts[std::size_t(m_numbers[std::size_t(row)])];
        first = first < 0 ? row : first;
        last = row;
    }
    // One signal spans from the first to the last changed row across all columns, unchanged rows
    // between included: if rows 2 and 5 change, rows 2 to 5 are refreshed in columns 0 to 2.
    emit dataChanged(index(int(first), 0), index(int(last), ColumnCount - 1));
}

int CandidateModel::countOf(int number) const
{
    // Numbers outside 0..22 return 0 instead of reading past the array.
    return number >= 0 && number < int(m_counts.size()) ? m_counts[std::size_t(number)] : 0;
}

int CandidateModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no rows beneath it.
    return parent.isValid() ? 0 : int(m_names.size());
}

int CandidateModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CandidateModel::data(const QModelIndex& index, int role) const
{
    // An index past the last row yields an empty variant, not an out-of-range read.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const QString& name = m_names.at(index.row());
    const int number = m_numbers[std::size_t(index.row())];
    const ReadingReport::Meaning& meaning = m_meanings[std::size_t(number)];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == NameColumn)
            return name;
        if (index.column() == NumberColumn)
            return QString::number(number);
        // Every column other than name and number, which means the keywords column, shows the
        // keywords.
        return meaning.keywords;
    case NumberRole:
        return number;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return meaning.interpretation;
    case Qt::AccessibleTextRole:
        // Each cell is heard with its column's name: "Bella, number 5,
        // keywords Bold, Daring, Restlessness".
        if (index.column() == NameColumn)
            return name;
        if (index.column() == NumberColumn)
            return tr("number %1").arg(number);
        return tr("keywords %1").arg(meaning.keywords);
    default:
        return QVariant();
    }
}

QVariant CandidateModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case NumberColumn:
        return tr("Number");
    case KeywordsColumn:
        return tr("Keywords");
    default:
        return QVariant();
    }
}

CandidateFilter::CandidateFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Text columns sort without regard to letter case and in the order of the current locale.
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

void CandidateFilter::setWishedNumber(int number)
{
    if (number == m_wished)
        return;
    m_wished = number;
    // Only the filter is re-run; the sort order is untouched.
    invalidateRowsFilter();
}

bool CandidateFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_wished == 0)
        return true;
    // The number is read through NumberRole from column 0 of the source, since that role gives the
    // number in every column.
    return sourceModel()->index(sourceRow, 0, sourceParent).data(CandidateModel::NumberRole).toInt() == m_wished;
}

bool CandidateFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Comparing as integers puts 11 after 9, where comparing the shown text would put it before.
    if (left.column() == CandidateModel::NumberColumn) {
        // The sort is stable: names with one number keep their order.
        return left.data(CandidateModel::NumberRole).toInt() < right.data(CandidateModel::NumberRole).toInt();
    }
    // Other columns use the base comparison, with the case and locale settings from the
    // constructor.
    return QSortFilterProxyModel::lessThan(left, right);
}

namespace CandidateRows {

QString ShownAsTabs(const QAbstractItemModel& shown)
{
    // Tab form: cells go out as they are, and lines end in LF.
    return shownRows(shown, QStringLiteral("\t"), QStringLiteral("\n"), [](QString field) { return field; });
}

QByteArray ShownAsCsv(const QAbstractItemModel& shown)
{
    // CSV form: cells quoted by csvField, lines ending in CRLF, the whole encoded as UTF-8.
    return shownRows(shown, QStringLiteral(","), QStringLiteral("\r\n"), csvField).toUtf8();
}

} // namespace CandidateRows
