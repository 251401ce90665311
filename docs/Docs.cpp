#include "docs/Docs.h"

#include "docs/docs_kit.h"
#include "docs/topic_menu.h"
#include "drawing/graph.h"
#include "lesson_flow/lesson_registry.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_mode.h"
#include "lesson_window/lesson_wait.h"
#include "panels/notes_gallery.h"
#include "platform/dialogs.h"
#include "platform/surface.h"

#include <QLabel>

namespace corvanta::docs {
namespace {

const char* const kLeaveLine = " 16. Leave lesson";

void ShowTopicMenu()
{
    NewScreen();
    std::vector<std::string> lines;
    for (const Topic& topic : RegisteredTopics())
        lines.emplace_back(topic.menuLine);
    lines.emplace_back(kLeaveLine);
    lblNotesPrepare(1, 2.5, 1, TopicMenuText(lines), kWhite, kBlue, QString(), true, false, 10);
    // The lines start a blank in from the label's left edge; the longest
    // gets the same room before the right edge.
    LessonWindow& w = frmQM();
    QLabel* label = w.lblNotes[1];
    label->resize(label->width() + label->fontMetrics().horizontalAdvance(QLatin1Char(' ')), label->height());
    w.picNotes[1]->setGeometryPx(w.picNotes[1]->x(), w.picNotes[1]->y(), label->width(), label->height());
    lblNotesShow(1);
}

MenuAnswer AskForTopic()
{
    return ReadMenuAnswer(Dialogs::instance().input(QStringLiteral("Enter a number from 0 to 16"), DialogTitle(),
                                                    QString(), false, InputBoxTopLeft()));
}

// Every way out of the documentation lets go of the control that topic 6
// draws through.
struct ReleaseCtrlOnLeaving {
    ~ReleaseCtrlOnLeaving() { ReleaseCtrl(); }
};

}  // namespace

void RunDocumentation()
{
    ReleaseCtrlOnLeaving release;
    auto& e = engine();
    try {
        WaitForLessonWindowReady();
        e.gLessonTitle = kDocsTitle;
        e.gLessonMode = static_cast<int>(LessonMode::ConceptScreens);
        // The header and the screen boxes show this run's values, not the
        // last lesson's; and no test of a lesson goes on in here.
        e.gScreenCount = 1;
        e.gScreenNum = 1;
        e.clearTestState();
        for (;;) {
            ShowTopicMenu();
            const MenuAnswer answer = AskForTopic();
            if (answer.kind == MenuAnswer::Kind::Leave)
                return;
            if (answer.kind == MenuAnswer::Kind::AskAgain)
                continue;
            if (const Topic* topic = FindTopic(answer.topic))
                topic->run();
            else
                Dialogs::instance().message(QStringLiteral("Topic %1 is not available.").arg(answer.topic));
            e.gLessonMode = static_cast<int>(LessonMode::ConceptScreens);
        }
    } catch (const LessonUnwind&) {
        // A pause ended with a screen change or Return to Menu.
    } catch (const DocumentationEnd&) {
    }
}

CORVANTA_REGISTER_LESSON(kDocumentationTitle, RunDocumentation, kDocsTitle);

}  // namespace corvanta::docs
