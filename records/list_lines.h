#pragma once
#include <string>
#include <vector>

class QListWidget;
class QString;

// The name lists of the sign-in and roster windows: each item stands for a
// line of the name field, 100 blanks and the record's key fields; the list
// shows the name and keeps the lines sorted without regard to case.
namespace corvanta {

void FillNameList(QListWidget* list, const std::vector<std::string>& lines, int nameWidth);
// The line of the selected item, or empty when none is selected.
std::string SelectedLine(const QListWidget* list);
// The line of item `row`.
std::string LineAt(const QListWidget* list, int row);
// The row whose line's name field shows `name` (trailing blanks ignored); -1 when none.
int FindNameRow(const QListWidget* list, const QString& name);
// Fills the list with the single-user roster of the data folder; a roster
// that cannot be read is reported and leaves the list empty.
void FillRosterList(QListWidget* list);

}  // namespace corvanta
