#pragma once

namespace corvanta {

// The menu window's Diagnostics > Diagnostic Test command (its menu stays
// hidden in this course): introduction, identity check, a look for an
// earlier result in Diag.dat, the whole test through the dispatcher, and the
// closing message.
void StartDiagnosticTest();

}  // namespace corvanta
