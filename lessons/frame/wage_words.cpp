/*
 * Ends the program with a message giving the list's size and the row asked for.
 */
#include "lessons/frame/wage_words.h"

#include "platform/fatal.h"

namespace corvanta::lessons {

void WordListRowMissing(int row, std::size_t size)
{
    fatalEnd(QStringLiteral("A word list of %1 rows has no row %2").arg(size).arg(row));
}

}  // namespace corvanta::lessons
