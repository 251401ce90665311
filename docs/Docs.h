#pragma once

namespace corvanta::docs {

// The developer documentation, run by the dispatcher like a lesson when the
// reserved key is typed in the menu window: a topic menu in a notes label
// and a numbered input box; each topic explains engine routines by name and
// calls them live, pausing between steps, and comes back to the menu. One
// pass ends on "Leave lesson", on Return to Menu (back to the menu window)
// or on a screen change (the dispatcher starts it again at the topic menu).
void RunDocumentation();

}  // namespace corvanta::docs
