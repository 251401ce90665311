/*
 * Keeps the one set of shell callbacks, created on first use.
 */
#include "records/records_links.h"

namespace corvanta {

RecordsLinks& recordsLinks()
{
    static RecordsLinks links;
    return links;
}

}  // namespace corvanta
