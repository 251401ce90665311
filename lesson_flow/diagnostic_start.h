#pragma once

namespace corvanta {

// The menu window's Diagnostics > Diagnostic Test command (its menu stays
// hidden in this course), in two parts around the test, which the dispatcher
// runs. StartDiagnosticTest: introduction, identity check and a look for an
// earlier result in Diag.dat; true when the student goes ahead and the test
// is set up to run. EndDiagnosticTest, once the test has run: the closing
// message, and the lesson window back to lessons.
bool StartDiagnosticTest();
void EndDiagnosticTest();

}  // namespace corvanta
