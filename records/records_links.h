#pragma once
#include <functional>

namespace corvanta {

// What the records ask of the shell above them: the sign-in's logo window
// and welcome notice, and the menu window's test-passing label and signed-in
// student. They are installed at start-up by the shell; an entry left empty
// does nothing.
struct RecordsLinks {
    std::function<void()> showLogo;                // the logo window that opens every sign-in
    std::function<void()> showWelcome;             // the welcome notice for an empty roster
    std::function<void()> testPassPercentChanged;  // the menu's "Test Passing Percent" label
    std::function<void()> studentSignedOut;        // the menu shows no one signed in, at once
    std::function<void()> studentRenamed;          // the menu shows the signed-in student's new name, at once
};

RecordsLinks& recordsLinks();

}  // namespace corvanta
