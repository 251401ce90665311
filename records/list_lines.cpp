/*
 * Fills name lists whose items show only the name but carry the whole line as data, so a selected
 * row leads back to its key fields. FillRosterList reads the roster and hands its lines to
 * FillNameList; SelectedLine and LineAt return what was stored there.
 */
#include "records/list_lines.h"

#include "platform/cp1252.h"
#include "records/records_io.h"
#include "records/roster_file.h"

#include <QListWidget>
#include <algorithm>

namespace corvanta {
namespace {
QString shownName(const std::string& line, int nameWidth)
{
    // A line shorter than the field is taken whole; only trailing blanks are removed below, so
    // leading ones stay visible.
    QString name = FromCp1252(std::string_view(line).substr(0, static_cast<std::size_t>(nameWidth)));
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}
}  // namespace

void FillNameList(QListWidget* list, const std::vector<std::string>& lines, int nameWidth)
{
    std::vector<std::string> sorted = lines;
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        // Decoding first lets accented letters compare without case too. Whole lines are compared,
        // so equal names are ordered by the fields after them.
        return QString::compare(FromCp1252(a), FromCp1252(b), Qt::CaseInsensitive) < 0;
    });
    list->clear();
    for (const std::string& line : sorted) {
        auto* item = new QListWidgetItem(shownName(line, nameWidth), list);
        item->setData(Qt::UserRole, QByteArray(line.data(), static_cast<qsizetype>(line.size())));
        item->setData(Qt::UserRole + 1, nameWidth);
    }
    list->setCurrentRow(-1);
    list->clearSelection();
}

std::string LineAt(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    if (!item)
        return {};
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

std::string SelectedLine(const QListWidget* list)
{
    const auto items = list->selectedItems();
    if (items.isEmpty())
        return {};
    return LineAt(list, list->row(items.front()));
}

int FindNameRow(const QListWidget* list, const QString& name)
{
    // The match is exact, case included, and the first of several equal names wins.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == name)
            return row;
    return -1;
}

void FillRosterList(QListWidget* list)
{
    std::vector<RosterEntry> roster;
    recfile::FileError err;
    const std::string folder = dataFolder();
    if (!withRetry([&](recfile::FileError& e) { return ReadRoster(folder, roster, e); }, err)) {
        // Entries read before the failure are dropped, so no partial roster is listed.
        roster.clear();
        reportReadFailure(QStringLiteral("STUDENTS.DAT"), err);
    }
    std::vector<std::string> lines;
    for (const RosterEntry& r : roster)
        lines.push_back(r.line());
    FillNameList(list, lines, kNameWidth);
}

}  // namespace corvanta
