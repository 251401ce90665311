/*
 * Runs the records dialogs and the sign-in's logo and welcome notices through replaceable hooks
 * kept in file-wide state: runModal gives the dialog to an installed handler or else executes it,
 * and the notices go to recordsLinks() unless overridden.
 */
#include "records/modal.h"

#include "lesson_window/helpers.h"
#include "records/records_links.h"

#include <QDialog>

namespace corvanta {
namespace {
std::function<void(QDialog&)>& handler()
{
    static std::function<void(QDialog&)> h;
    return h;
}
std::function<void()> logoOverride, welcomeOverride;
bool overridden = false;
}  // namespace

void runModal(QDialog& dialog)
{
    if (handler()) {
        handler()(dialog);
        return;
    }
    dialog.setModal(true);
    dialog.adjustSize();
    CenterForm(&dialog);
    dialog.exec();
}

void setModalHandler(std::function<void(QDialog&)> h) { handler() = std::move(h); }

void setSignInNotices(std::function<void()> showLogo, std::function<void()> showWelcome)
{
    // Worked out before the moves below empty the arguments. One given notice overrides both, so
    // the other then shows nothing.
    overridden = showLogo || showWelcome;
    logoOverride = std::move(showLogo);
    welcomeOverride = std::move(showWelcome);
}

void showSignInLogo()
{
    if (!overridden) {
        if (const auto& show = recordsLinks().showLogo)
            show();
    }
    else if (logoOverride)
        logoOverride();
}

void showSignInWelcome()
{
    if (!overridden) {
        if (const auto& show = recordsLinks().showWelcome)
            show();
    }
    else if (welcomeOverride)
        welcomeOverride();
}

}  // namespace corvanta
