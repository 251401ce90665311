/*
 * Signs a student in from lists read out of the data folder, for a single user or by class on a
 * network, and asks for a password where the student's line holds one. Each window reads a file
 * through readOrEnd, keeps its lines in the shared engine state by keepLines and fills its list
 * widget from there. A login cuts the chosen line at fixed positions and puts the student into the
 * engine state before the window closes, while skipping signs out first. The password dialog
 * answers through gDialogAccepted, which the caller must set to 0 before running it.
 */
#include "records/login_windows.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/helpers.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/cp1252.h"
#include "records/activity_records.h"
#include "records/list_lines.h"
#include "records/modal.h"
#include "records/records_io.h"
#include "records/roster_file.h"
#include "records/roster_window.h"
#include "records/settings.h"

#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace corvanta {
namespace {
// Raised by each OK click in any PasswordDialog, right or wrong. A new dialog does not start it
// afresh; resetPasswordOkClicks does.
int okClicks = 0;

// Sizes of the design are in twips; 15 twips make a pixel.
constexpr int px(int twips) { return twips / 15; }

const QString kStudentsShown = QStringLiteral("STUDENTS.DAT");

// Reads a list file of the data folder; a file that cannot be read ends the
// run, at once unless another copy holds it locked. While that lock is waited
// for, the sign-in window shows (empty until the list is read).
template <typename Entry, typename ReadFn>
std::vector<Entry> readOrEnd(QDialog* window, const QString& shownName, ReadFn read)
{
    // Filled by `read`, which withRetry may call through the lambda below. Coming back from here
    // means the read succeeded, but the vector can still be empty, so callers deal with an empty
    // list themselves.
    std::vector<Entry> entries;
    recfile::FileError err;
    const std::string folder = dataFolder();
    const auto showWindow = [window] {
        // A window that is already up stays where it is, as when a class click reads the roster
        // from the open window.
        if (window->isVisible())
            return;
        // Qt takes up a change of modality only when a window is shown, so this has to come before
        // show().
        window->setModal(true);
        CenterForm(window);
        window->show();
    };
    if (!withRetry([&](recfile::FileError& e) { return read(folder, entries, e); }, err, showWindow))
        fatalEnd(QStringLiteral("Failed in attempt to read file ") + shownName);
    return entries;
}

// A network list that came out empty because of its file, not its contents:
// the student hears which file it is and that the teacher keeps it, once for
// as long as the file stays so (a click reads the roster twice, and other
// classes read the same file). Nothing is created or changed.
void tellWhyListIsEmpty(const QString& listName, const QString& shownName, ListFile state,
                        std::map<QString, ListFile>& told)
{
    // A readable file forgets what was told about it, so that the same trouble is told again if it
    // comes back later.
    if (state == ListFile::Records) {
        told.erase(shownName);
        return;
    }
    // Only the same state of the same file stays silent: a file told as Missing that is then found
    // Empty is told once more.
    if (const auto it = told.find(shownName); it != told.end() && it->second == state)
        return;
    told[shownName] = state;
    QString why;
    switch (state) {
    case ListFile::Records: return;
    case ListFile::Missing:
        // The folder stands on a line of its own: a box that wraps long lines
        // would break it at a separator.
        why = QStringLiteral("is not in the folder\r\n%1")
                  .arg(QDir::toNativeSeparators(QDir::cleanPath(QString::fromStdString(dataFolder()))));
        break;
    case ListFile::Empty: why = QStringLiteral("is empty."); break;
    case ListFile::Unparsed:
        why = QStringLiteral("cannot be read as a %1 list: it is cut short, damaged or of another form.").arg(listName);
        break;
    }
    // One arg call puts in all three texts at once, so a percent sign and digit in the folder's
    // path are not taken for a placeholder.
    Dialogs::instance().message(QStringLiteral("The %1 list cannot be shown: %2 %3\r\n\r\nYour teacher keeps this "
                                               "file with the teacher's program; please tell your teacher. Until "
                                               "then you can use the course with Skip Login, but your work is not "
                                               "saved.")
                                    .arg(listName, shownName, why),
                                MsgButtons::Ok, MsgIcon::Exclamation);
}

std::string trimBlanks(std::string_view s)
{
    // Only blanks count, not tabs, and a text of nothing but blanks gives an empty string. For "
    // Ann " the first other character is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are
    // kept.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

using ListTable = Table1<Text, 1, kMaxStudents>;
// ListTable is sized by kMaxStudents but holds the classes too, and keepLines checks both against
// that one limit.
static_assert(kMaxClasses == kMaxStudents, "the class and student lists share one size");

// Keeps the list lines of a file read by readOrEnd in `table` (from 1) and
// returns their count; more than the table holds ends the run as well.
template <typename Entry>
int keepLines(const std::vector<Entry>& entries, const QString& shownName, ListTable& table)
{
    // Checked before anything is stored, so the loop below cannot run past the table's last line.
    if (entries.size() > static_cast<std::size_t>(kMaxStudents))
        fatalEnd(QStringLiteral("Failed in attempt to read file ") + shownName);
    const int count = static_cast<int>(entries.size());
    // The table counts from 1 and the vector from 0: entries[0] goes to table[1]. Lines after
    // `count` are not touched, which is why the callers clear the table first.
    for (int i = 1; i <= count; ++i)
        table[i] = entries[static_cast<std::size_t>(i - 1)].line();
    return count;
}

void fillFromTable(QListWidget* list, const ListTable& table, int count, int nameWidth)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(table[i]);
    FillNameList(list, lines, nameWidth);
}

// A student line with a name enables Login.
void enableLoginOnName(const QListWidget* students, QPushButton* login)
{
    // This only ever enables. Login stays enabled when another class refills the list and nothing
    // is selected, so the click handlers check the selection again.
    if (!trimBlanks(SelectedLine(students)).empty())
        login->setEnabled(true);
}

QPushButton* button(const QString& text, QWidget* parent, int x, int y, int w, int h)
{
    // The parent owns the button and deletes it, so the windows keep plain pointers and free
    // nothing.
    auto* b = new QPushButton(text, parent);
    b->setGeometry(x, y, w, h);
    return b;
}

QLabel* label(const QString& text, QWidget* parent, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setWordWrap(true);
    return l;
}

// Every character is looked at, whatever the first difference.
bool sameSecret(QStringView typed, const std::string& secret)
{
    // Different lengths end the comparison at once; it also keeps the loop below inside `typed`.
    if (typed.size() != static_cast<qsizetype>(secret.size()))
        return false;
    // Collects the differing bits of all positions and stays 0 only when every pair is equal: 'A'
    // against 'B' adds 0x41 ^ 0x42 = 3. The cast to unsigned char keeps a character above 127 from
    // being widened as a negative number.
    unsigned differ = 0;
    for (std::size_t i = 0; i < secret.size(); ++i)
        differ |= typed[static_cast<qsizetype>(i)].unicode() ^ static_cast<unsigned char>(secret[i]);
    return differ == 0;
}

void connectClicks(QListWidget* list, const std::function<void()>& handler)
{
    // Two signals are needed: itemClicked also comes for a line that is already selected, and
    // itemSelectionChanged also comes for a selection made by keyboard. One mouse click can raise
    // both, so the handler must bear being run twice.
    QObject::connect(list, &QListWidget::itemClicked, list, [handler](QListWidgetItem*) { handler(); });
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, handler);
}
}  // namespace

void WipeSecret(std::string& secret)
{
    // Written through a volatile pointer, because the compiler may drop plain writes to memory
    // that is not read again. The loop must come before clear(), which sets the size to 0.
    volatile char* p = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

void WipeSecret(QString& secret)
{
    // Written through the shared buffer on purpose: the line edit's own text
    // is the same buffer. Text in read-only storage (a literal) has no heap
    // copy to wipe.
    if (secret.data_ptr().isMutable()) {
        // constData() is used because data() would first detach a shared string, and the zeros
        // would then go into a fresh copy. Every QString sharing this buffer reads as zeros
        // afterwards, so call this only when none of them is needed any more.
        volatile char16_t* p = const_cast<char16_t*>(reinterpret_cast<const char16_t*>(secret.constData()));
        for (qsizetype i = 0; i < secret.size(); ++i)
            p[i] = 0;
    }
    secret = QString();
}

int passwordOkClicks() { return okClicks; }
void resetPasswordOkClicks() { okClicks = 0; }

// ---- frmLogin ----

LoginWindow::LoginWindow()
{
    setWindowTitle(QStringLiteral("Student Login"));
    // 5700 / 15 = 380 pixels wide and 5010 / 15 = 334 high. The list and the two buttons keep 40
    // pixels from either side: Skip Login starts at 380 - 170 = 210 and ends at 340.
    setFixedSize(px(5700), px(5010));
    picInstructions = new QFrame(this);
    picInstructions->setGeometry(0, 0, width(), 64);
    picInstructions->setFrameShape(QFrame::Box);
    lblInstructions = label(QStringLiteral("In order to keep records for a student, select the student's name and "
                                           "click \"Login\"."),
                            picInstructions, 12, 8, width() - 24, 48);
    lstStudents = new QListWidget(this);
    lstStudents->setGeometry(40, 76, width() - 80, 190);
    cmdLogin = button(QStringLiteral("&Login"), this, 40, 282, 130, 34);
    cmdLogin->setEnabled(false);
    cmdLogin->setDefault(true);
    cmdSkip = button(QStringLiteral("&Skip Login"), this, width() - 170, 282, 130, 34);
    // An auto-default button becomes the default one when it gets the focus. With that off, Enter
    // stays with Login.
    cmdSkip->setAutoDefault(false);
    connectClicks(lstStudents, [this] { lstStudents_Click(); });
    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Click(); });
    connect(cmdSkip, &QPushButton::clicked, this, [this] { cmdSkip_Click(); });
}

void LoginWindow::load()
{
    CenterForm(this);
    const auto roster = readOrEnd<RosterEntry>(this, kStudentsShown, ReadRoster);
    // Without any student the welcome notice comes first and then the roster window, where names
    // can be entered, before this window fills its own list.
    if (roster.empty()) {
        showSignInWelcome();
        RosterWindow names;
        names.load();
        runModal(names);
    }
    // Read again, not taken from `roster`, because the roster window may have changed the file in
    // the meantime.
    ReadStudents();
    FillStudentList();
}

void LoginWindow::ReadStudents()
{
    EngineState& e = engine();
    e.gStudentList.clear();
    studentCount = keepLines(readOrEnd<RosterEntry>(this, kStudentsShown, ReadRoster), kStudentsShown, e.gStudentList);
}

void LoginWindow::FillStudentList() { fillFromTable(lstStudents, engine().gStudentList, studentCount, kNameWidth); }

void LoginWindow::lstStudents_Click() { enableLoginOnName(lstStudents, cmdLogin); }

void LoginWindow::cmdLogin_Click()
{
    const std::string line = SelectedLine(lstStudents);
    // Nothing selected: the warning is shown and the window stays open with the engine state as it
    // was.
    if (line.empty()) {
        Dialogs::instance().message(QStringLiteral("Be sure to select a student before clicking the LOGIN button"),
                                    MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Login Warning"));
        return;
    }
    EngineState& e = engine();
    // Sign-in without a network has no class; 99 is also the class number a ListedStudent starts
    // with.
    e.gClassName = "Non-Network";
    e.gClassNum = 99;
    // The name is kept as the whole field, with any blanks that fill it up, not trimmed.
    e.gStudentName = line.substr(0, kNameWidth);
    // Here the number is the last two characters of the line. In the network window's lines the
    // password field comes after it, so the two logins cut their lines differently.
    e.gStudentNum = recfile::fieldInt(std::string_view(line).substr(line.size() - 2));
    e.gRecordKeepingEnabled = 1;  // off after Skip Login or a session that ended
    QDialog::done(Accepted);
}

void LoginWindow::cmdSkip_Click()
{
    SignOutStudent();
    // Closes through QDialog::done because reject() is overridden to call this method: calling
    // reject() here would go round without end.
    QDialog::done(Rejected);
}

void LoginWindow::reject() { cmdSkip_Click(); }

// ---- frmNetworkLogin ----

NetworkLoginWindow::NetworkLoginWindow()
{
    setWindowTitle(QStringLiteral("Student Login"));
    // 8325 / 15 = 555 pixels wide: the two lists of 250 start at 20 and 285, which leaves 15
    // between them and 20 at the right edge.
    setFixedSize(px(8325), px(5655));
    lblClasses = label(QStringLiteral("CLASSES"), this, 20, 10, 250, 22);
    lblClasses->setAlignment(Qt::AlignCenter);
    lstClasses = new QListWidget(this);
    lstClasses->setGeometry(20, 34, 250, 236);
    lblClassHint = label(QStringLiteral("First Select Your Class From The List Above"), this, 20, 274, 250, 40);
    lblClassHint->setAlignment(Qt::AlignCenter);
    lblStudents = label(QStringLiteral("STUDENTS"), this, 285, 10, 250, 22);
    lblStudents->setAlignment(Qt::AlignCenter);
    lstStudents = new QListWidget(this);
    lstStudents->setGeometry(285, 34, 250, 236);
    lblStudentHint = label(QStringLiteral("Then Select Your Name in the Student List Above"), this, 285, 274, 250, 40);
    lblStudentHint->setAlignment(Qt::AlignCenter);
    cmdLogin = button(QStringLiteral("&Login"), this, 100, 326, 140, 34);
    cmdLogin->setEnabled(false);
    cmdLogin->setDefault(true);
    cmdSkip = button(QStringLiteral("&Skip Login"), this, 315, 326, 140, 34);
    cmdSkip->setAutoDefault(false);
    connect(lstClasses, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { lstClasses_Click(); });
    // Follows the keyboard as well as the mouse, while itemClicked above lets a click on the
    // current class read its students again. The row is -1 when the list has no current line, for
    // instance while it is emptied, and then there is no class to read.
    connect(lstClasses, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstClasses_Click();
    });
    connectClicks(lstStudents, [this] { lstStudents_Click(); });
    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Click(); });
    connect(cmdSkip, &QPushButton::clicked, this, [this] { cmdSkip_Click(); });
}

void NetworkLoginWindow::load()
{
    CenterForm(this);
    ReadClasses();
    FillClassList();
}

void NetworkLoginWindow::ReadClasses()
{
    EngineState& e = engine();
    // The class chosen before is forgotten together with the old list, so its number cannot
    // outlast the lines it came from.
    e.gClassName.clear();
    e.gClassNum = 0;
    e.gClassList.clear();
    const QString shown = QStringLiteral("CLASSES.DAT");
    ListFile state = ListFile::Records;
    classCount = keepLines(readOrEnd<ClassEntry>(this, shown,
                                                 [&state](const std::string& folder, std::vector<ClassEntry>& out,
                                                          recfile::FileError& err) {
                                                     // The namespace is written out because the member
                                                     // ReadClasses hides the free function of the same
                                                     // name.
                                                     return corvanta::ReadClasses(folder, out, err, &state);
                                                 }),
                           shown, e.gClassList);
    tellWhyListIsEmpty(QStringLiteral("class"), shown, state, toldLists_);
}

void NetworkLoginWindow::FillClassList()
{
    fillFromTable(lstClasses, engine().gClassList, classCount, kClassNameWidth);
}

void NetworkLoginWindow::lstClasses_Click()
{
    const std::string line = SelectedLine(lstClasses);
    // After the name and the padding a line needs at least 5 more characters: 3 for the passing
    // percentage and 2 for the class number at its end. A shorter line, or none, changes nothing,
    // and the cuts below rely on this length.
    if (line.size() < kClassNameWidth + kListPad + 5)
        return;
    EngineState& e = engine();
    const std::string_view v(line);
    e.gClassNum = recfile::fieldInt(v.substr(v.size() - 2));
    // Builds a ClassEntry holding only the percentage field, so that the entry's own
    // passingPercent() turns the text into a number. The engine state has the number and
    // percentage of the class from this click on, but its name only after a login.
    e.gTestPassingPercent = ClassEntry{{}, std::string(v.substr(kClassNameWidth + kListPad, 3)), {}}.passingPercent();
    ReadStudents(e.gClassNum);
    FillStudentList();
}

void NetworkLoginWindow::ReadStudents(int classNum)
{
    EngineState& e = engine();
    // A student belongs to the class just left, so name and number are cleared before the new
    // roster is read.
    e.gStudentName.clear();
    e.gStudentNum = 0;
    e.gStudentList.clear();
    ListFile state = ListFile::Records;
    const auto students = readOrEnd<RosterEntry>(this, kStudentsShown, [classNum, &state](const std::string& folder,
                                                                                          std::vector<RosterEntry>& out,
                                                                                          recfile::FileError& err) {
        return ReadNetworkRoster(folder, classNum, out, err, &state);
    });
    studentCount = keepLines(students, kStudentsShown, e.gStudentList);
    tellWhyListIsEmpty(QStringLiteral("student"), kStudentsShown, state, toldLists_);
}

void NetworkLoginWindow::FillStudentList()
{
    fillFromTable(lstStudents, engine().gStudentList, studentCount, kNameWidth);
}

void NetworkLoginWindow::lstStudents_Click() { enableLoginOnName(lstStudents, cmdLogin); }

void NetworkLoginWindow::cmdLogin_Click()
{
    const std::string studentLine = SelectedLine(lstStudents);
    const std::string classLine = SelectedLine(lstClasses);
    // The layout of a student line: name field, padding, 2 characters for the number and 6 for the
    // scrambled password.
    constexpr std::size_t kStudentLineLength = kNameWidth + kListPad + 2 + 6;
    // Guards the cuts below, which need a full student line and at least the 2 characters of the
    // class number. It also catches a Login that stayed enabled after the student list was
    // refilled.
    if (trimBlanks(studentLine).empty() || studentLine.size() < kStudentLineLength || classLine.size() < 2) {
        Dialogs::instance().message(QStringLiteral("You must first select a class and then\rselect your name"));
        return;
    }
    // Everything is copied into locals first and reaches the engine state only after the password
    // is accepted. A refusal leaves the student's name and number there unchanged.
    const std::string className = classLine.substr(0, kClassNameWidth);
    const int classNum = recfile::fieldInt(std::string_view(classLine).substr(classLine.size() - 2));
    const std::string studentName = studentLine.substr(0, kNameWidth);
    const int studentNum = recfile::fieldInt(std::string_view(studentLine).substr(kNameWidth + kListPad, 2));
    std::string password =
        UnscramblePassword(std::string_view(studentLine).substr(studentLine.size() - 6), passwordOffset());

    EngineState& e = engine();
    // An empty password means that none is asked for, and the student is signed in directly.
    bool accepted = password.empty();
    if (!accepted) {
        // runModal returns no result, so the answer comes back through this flag. It is set to 0
        // first, since Cancel does not touch it and the -1 of an earlier success would otherwise
        // count.
        e.gDialogAccepted = 0;
        {
            PasswordDialog dialog(studentName, password);
            runModal(dialog);
        }
        accepted = e.gDialogAccepted != 0;
    }
    // Wiped before the check below, so that the way out after a refusal is covered too. The window
    // then stays open for another try or another name.
    WipeSecret(password);
    if (!accepted)
        return;
    e.gClassName = className;
    e.gClassNum = classNum;
    e.gStudentName = studentName;
    e.gStudentNum = studentNum;
    QDialog::done(Accepted);
}

void NetworkLoginWindow::cmdSkip_Click()
{
    SignOutStudent();
    QDialog::done(Rejected);
}

void NetworkLoginWindow::reject() { cmdSkip_Click(); }

// ---- frmPassword ----

PasswordEdit::PasswordEdit(QWidget* parent) : QLineEdit(parent)
{
    // Six is also the width of the password field in a student line; further characters are not
    // taken.
    setMaxLength(6);
    setEchoMode(QLineEdit::Password);
    setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    // Text from the context menu or from a drop would get in without passing keyPressEvent, which
    // is what limits the characters.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void PasswordEdit::typeKey(int key, const QString& text)
{
    // Hands the event straight to the handler, without Qt's event queue, so the box has changed
    // when this returns.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    keyPressEvent(&event);
}

void PasswordEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace) {
        // `old` shares the box's buffer, so setText must give the box its new text before `old` is
        // wiped; the other way round would zero text still in use. With "AB7" and the caret after
        // A, the 7 goes and the caret moves to the end. An empty box stays empty.
        QString old = text();
        const QString shorter = old.left(old.size() - 1);
        setText(shorter);
        WipeSecret(old);  // the box let go of it: ours is the last copy
        setCursorPosition(static_cast<int>(shorter.size()));
        return;
    }
    const QString typed = event->text();
    // Every single character ends here: letters and digits are inserted as capitals, anything
    // else, such as a blank, is swallowed.
    if (typed.size() == 1) {
        const QChar c = typed.front();
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            insert(c.toUpper());
        return;
    }
    // Moving the caret is allowed; anything that would put other text in is not.
    if (typed.isEmpty() && !event->matches(QKeySequence::Paste) && event->key() != Qt::Key_Insert)
        QLineEdit::keyPressEvent(event);
}

PasswordDialog::PasswordDialog(const std::string& nameField, const std::string& password) : password_(password)
{
    setWindowTitle(QStringLiteral("Password"));
    setFixedSize(px(5175), px(2205));
    Label1 = label(QStringLiteral("Enter Password For:\n") + FromCp1252(nameField), this, 12, 8, 200, 44);
    Label2 = label(QStringLiteral(" Allowable    password    characters:   A - Z and    0 - 9"), this, 222, 4, 112, 82);
    txtPassword = new PasswordEdit(this);
    txtPassword->setGeometry(12, 58, 196, 26);
    cmdOK = button(QStringLiteral("OK"), this, 30, 100, 100, 32);
    cmdCancel = button(QStringLiteral("Cancel"), this, 190, 100, 100, 32);
    // With neither button auto-default, Enter has no button to press.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    CenterForm(this);
}

// Covers a dialog destroyed without being closed, as can happen when a modal handler drives it.
// After done() the string is already empty and this does nothing.
PasswordDialog::~PasswordDialog() { WipeSecret(password_); }

void PasswordDialog::cmdOK_Click()
{
    // Counted before the comparison. From 0, the first two wrong clicks give 1 and 2 and allow
    // another try, and the third closes the dialog. Without a reset, a later dialog closes on its
    // first wrong click, since 4 is not below 3, but a right password is accepted at any count.
    ++okClicks;
    // Compared where it lies, without a converted copy; then the box's text
    // is wiped and cleared.
    QString typed = txtPassword->text();
    // The outcome is taken first, because wiping `typed` also zeroes the box's text.
    const bool right = sameSecret(QStringView(typed).trimmed(), password_);
    WipeSecret(typed);
    txtPassword->clear();
    if (right) {
        // Any value but 0 means accepted to cmdLogin_Click. It is set before done(), so it stands
        // when the dialog closes.
        engine().gDialogAccepted = -1;
        done(Accepted);
        return;
    }
    if (okClicks < 3) {
        Dialogs::instance().message(QStringLiteral("Password is incorrect."), MsgButtons::Ok, MsgIcon::None,
                                    QStringLiteral("Password"));
        txtPassword->setFocus();
        return;
    }
    Dialogs::instance().message(QStringLiteral("3 Password attempts have failed."), MsgButtons::Ok, MsgIcon::None,
                                QStringLiteral("Password"));
    done(Rejected);
}

void PasswordDialog::cmdCancel_Click() { done(Rejected); }

void PasswordDialog::done(int r)
{
    // Cancel, success and the third failure all close through here. Afterwards there is no
    // password left to compare with, so a dialog serves one sign-in and cmdLogin_Click builds a
    // new one each time.
    WipeSecret(password_);
    QString typed = txtPassword->text();
    WipeSecret(typed);
    txtPassword->clear();
    ClickOnlyDialog::done(r);
}

}  // namespace corvanta
