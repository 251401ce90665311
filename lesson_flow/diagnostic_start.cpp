/*
 * Starts and ends the diagnostic test by switching the engine and the lesson window into test mode
 * and back. Starting passes several gates in turn: the student's consent, valid class and student
 * numbers, a readable Diag.dat and, if an earlier result exists, consent to replace it. The search
 * leaves the record's position in the engine state, and the test is marked active once every gate
 * is passed. EndDiagnosticTest undoes the mode settings made at the start.
 */
#include "lesson_flow/diagnostic_start.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "records/diag_file.h"
#include "records/record_file.h"
#include "records/settings.h"

#include <QPushButton>

namespace corvanta {
namespace {

// The first part ends without punctuation because each branch continues the sentence: a full stop
// on a network, a comma and a further clause otherwise.
QString introduction()
{
    QString text = QStringLiteral("The Corvanta Diagnostic Test contains %1 questions.\r\n"
                                  "It measures your skill level in areas covered by a course\r\n"
                                  "in business math")
                       .arg(engine().gDiagnosticCount);
    if (networkMode())
        text += QStringLiteral(".\r\n\r\nYour teacher will be able to print out the results\r\n"
                               "and review them with you.\r\n\r\nWould you like to begin the test?");
    else
        text += QStringLiteral(", and provides a suggested study plan\r\nbased on your performance.\r\n\r\n"
                               "After the test you will be able to view or print\r\n"
                               "the results using the Diagnostics Menu.\r\n\r\nWould you like to begin the test?");
    return text;
}

}  // namespace

// Returns true once the test is active. A refusal or an unreadable file returns false with the
// mode settings untouched, though the record fields may already have changed.
bool StartDiagnosticTest()
{
    auto& e = engine();
    Dialogs& dialogs = Dialogs::instance();
    if (dialogs.message(introduction(), MsgButtons::YesNo, MsgIcon::Information) != MsgResult::Yes)
        return false;
    // Both numbers form the search key below, so the program ends here rather than search with an
    // unset one.
    if (e.gClassNum <= 0 || e.gStudentNum <= 0)
        fatalEnd(QStringLiteral("gClassNum% or gStudentNum% do not have proper values"));

    std::string contents;
    recfile::FileError err;
    if (!recfile::readFile(e.gDataPath, kDiagFileName, contents, err)) {
        dialogs.message(QStringLiteral("Failed in attempt to read file Diag.dat\r\n%1")
                            .arg(QString::fromLocal8Bit(err.text.c_str())),
                        MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // -1 means no earlier result; a found position counts records from 1.
    e.gDiagnosticRecordPos = -1;
    const std::size_t count = recfile::recordCount(contents, kDiagRecordLength);
    for (std::size_t n = 1; n <= count; ++n) {
        const std::string_view record = recfile::recordAt(contents, kDiagRecordLength, n);
        // Overwritten for every record looked at. When nothing matches it holds the last record
        // read, so test gDiagnosticRecordPos before relying on it.
        e.gDiagRecord = std::string(record);
        // The key is "K1", then two characters for the class and two for the student: "K10712" is
        // class 7, student 12. The first match ends the search.
        if (record.substr(0, 2) == "K1" && recfile::numericValue(record.substr(4, 2)) == e.gStudentNum &&
            recfile::numericValue(record.substr(2, 2)) == e.gClassNum) {
            e.gDiagnosticRecordPos = static_cast<int>(n);
            break;
        }
    }
    // Refusing here leaves the old result as it is; nothing in this function writes to the file.
    if (e.gDiagnosticRecordPos != -1) {
        const QString again = QStringLiteral(
            "You have already taken a Corvanta Diagnostic Test.\r\n"
            "If you take the test again it will erase the previous\r\nresults.\r\n\r\n"
            "Would you like to take the test again (and erase the previous results)?");
        if (dialogs.message(again, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes)
            return false;
    }

    // Clears the mark of an earlier run, which would otherwise suppress the closing message of
    // this one.
    e.gDiagnosticEndedEarly = 0;
    e.gDiagnostic.Active = 1;
    e.gDiagnostic.Problem = 1;
    // The hidden bar and the button's new caption last until EndDiagnosticTest resets both.
    e.gNavBarHidden = -1;
    frmQM().cmdNavigate[3]->setText(QStringLiteral("End Diagnostic Test"));
    return true;
}

// Shows the closing words unless the test was ended early, then leaves test mode.
void EndDiagnosticTest()
{
    auto& e = engine();
    // A result kept out of Diag.dat (its student has left the roster) was
    // not saved: the closing words do not say the teacher can print it.
    if (e.gDiagnosticEndedEarly != 1)
        Dialogs::instance().message(DiagnosticResultKeptOut()
                                        ? QStringLiteral("You have completed the Corvanta Diagnostic Test.")
                                        : QStringLiteral("You have completed the Corvanta Diagnostic Test.\r\n\r\n"
                                                         "Your teacher will be able to print out the results\r\n"
                                                         "and review them with you."),
                                    MsgButtons::Ok, MsgIcon::Information);
    // Runs after an early end too, so the window returns to normal either way.
    e.gDiagnostic.Active = 0;
    e.gNavBarHidden = 0;
    frmQM().cmdNavigate[3]->setText(QStringLiteral("Return to Menu"));
}

}  // namespace corvanta
