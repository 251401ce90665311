#include "shell/menu_links.h"

namespace corvanta {

MenuLinks& menuLinks()
{
    static MenuLinks links;
    return links;
}

}  // namespace corvanta
