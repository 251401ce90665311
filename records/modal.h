#pragma once
#include <functional>

class QDialog;

namespace corvanta {

// Shows one of the records dialogs modally (centred, as CenterForm places
// it). Tests install a handler that drives the dialog through its public
// members instead of running its event loop.
void runModal(QDialog& dialog);
void setModalHandler(std::function<void(QDialog&)> handler);  // empty restores exec()

// The logo window and the welcome notice of the sign-in belong to the shell
// (records_links.h); tests replace them (empty restores the shell's windows).
void setSignInNotices(std::function<void()> showLogo, std::function<void()> showWelcome);
void showSignInLogo();
void showSignInWelcome();

}  // namespace corvanta
