#pragma once

namespace corvanta {

// The sign-in of the start-up, chosen by the record-keeping mode: frmLogin
// (single-user) or frmNetworkLogin, each opening with the logo window.
void ShowSignIn();

// Removes the hidden copies that rewrites of the data files killed part-way
// left in the data folder (ShowSignIn does it first).
void RemoveStaleDataCopies();

// The roster window, opened by Records > Manage Student Names.
void ShowStudents();
// Asks who signs in, as at start-up but without the logo: the signed-in
// student was deleted from the roster.
void SignInAgain();

}  // namespace corvanta
