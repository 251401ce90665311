#pragma once
// Reads a lesson's worked example back from the screen. The lesson runs from
// its unit of the menu into its examples (with its problem pinned, when a
// test gives one) and every pause of the example is kept as the lesson panel,
// the canvases and the wiper box showed it; a test then finds the pause that
// showed a comment and reads the panel there.
#include "lesson_harness.h"
#include "panel_reader.h"
#include "test_support.h"

#include "lesson_flow/lesson_registry.h"

#include <QDir>
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

namespace corvanta::lessons::drive {

// What one pause of a worked example showed.
struct PauseView {
    QImage panel;
    Text comment;              // the wiper box's text; empty while it is hidden
    QImage chart;              // gallery image 1
    bool noteShown = false;    // note 1
    QImage canvas;             // drawing canvas 1
    bool canvasShown = false;
    QRect canvasGeometry;
};

// The lesson class runs under the title while the registration lives.
template <class Lesson>
ScopedLessonRegistration RegisterLesson(const Text& title)
{
    return ScopedLessonRegistration(title, [] {
        Lesson lesson;
        lesson.Run();
    });
}

// A lesson whose every problem is the given one.
template <class Lesson, class Problem>
class Pinned : public Lesson {
public:
    explicit Pinned(Problem problem) : pinned_(std::move(problem)) {}

protected:
    void GenerateProblem() override { this->problem_ = pinned_; }

private:
    Problem pinned_;
};

// The lesson runs under its title with its problem pinned while the
// registration lives.
template <class Lesson, class Problem>
ScopedLessonRegistration PinLesson(const Text& title, Problem problem)
{
    return ScopedLessonRegistration(title, [problem] {
        Pinned<Lesson, Problem> lesson(problem);
        lesson.Run();
    });
}

// Whether a text read back is the expected one: up to `unreadCells` cells
// the reader could not tell apart ('?') are let through.
inline bool SameText(const Text& read, const Text& expected, int unreadCells)
{
    if (read.size() != expected.size())
        return false;
    int unread = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (read[i] == '?' && expected[i] != '?')
            ++unread;
        else if (read[i] != expected[i])
            return false;
    }
    return unread <= unreadCells;
}

namespace detail {
// Matches read[i...] against want[j...]: a '?' read may stand for one
// character or for a blank that is not there (`unread` times at most); a '?'
// wanted (a lesson-font sign) takes any character.
inline bool CommentMatches(const Text& read, std::size_t i, const Text& want, std::size_t j, int unread)
{
    if (i == read.size())
        return j == want.size();
    if (read[i] == '?' && unread > 0 &&
        (CommentMatches(read, i + 1, want, j, unread - 1) ||
         (j < want.size() && CommentMatches(read, i + 1, want, j + 1, unread - 1))))
        return true;
    return j < want.size() && (read[i] == want[j] || want[j] == '?') &&
           CommentMatches(read, i + 1, want, j + 1, unread);
}

inline Text WithoutBlanks(const Text& t)
{
    Text out;
    for (char c : t)
        if (c != ' ' && c != '\xFF')
            out += c;
    return out;
}
}  // namespace detail

// Whether a comment read back from the wiper box is the expected one. Blanks
// are left out of both (a line break of the box drops a run of them); the
// sweep's bar can leave an edge in a few cells, which read as '?'.
inline testing::AssertionResult SameComment(const Text& read, const Text& expected)
{
    if (detail::CommentMatches(detail::WithoutBlanks(read), 0, detail::WithoutBlanks(expected), 0, 8))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the comment reads '" << read << "', not '" << expected << "'";
}

// The panel reads `expected` from (row, col); the lesson font's own signs
// (times, division, dot) read as '?'.
inline testing::AssertionResult Reads(const QImage& panel, double row, double col, const Text& expected)
{
    const Text read = reader::PanelText(panel, row, col, static_cast<int>(expected.size()));
    if (read == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "row " << row << ", column " << col << " reads '" << read << "', not '"
                                       << expected << "'";
}

// The same, letting through a few cells the reader could not tell apart
// (what a sweep or a slide left at their edges).
inline testing::AssertionResult ReadsNearly(const QImage& panel, double row, double col, const Text& expected)
{
    const Text read = reader::PanelText(panel, row, col, static_cast<int>(expected.size()));
    if (SameText(read, expected, 4))
        return testing::AssertionSuccess();
    return Reads(panel, row, col, expected);
}

// A text the panel should read at a place.
struct PanelRead {
    double row = 0;
    double col = 0;
    Text text;
};

// The panel reads every text at its place (nearly: letting through a few
// cells a sweep or a slide left unreadable at their edges); the failure names
// each text that it does not read.
inline testing::AssertionResult ReadsAll(const QImage& panel, const std::vector<PanelRead>& reads,
                                         bool nearly = false)
{
    std::string misses;
    for (const PanelRead& r : reads) {
        const testing::AssertionResult one = nearly ? ReadsNearly(panel, r.row, r.col, r.text)
                                                    : Reads(panel, r.row, r.col, r.text);
        if (!one)
            misses += std::string("\n  ") + one.message();
    }
    if (misses.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the panel does not read:" << misses;
}

// Whether a cell of the panel holds any pixel of the colour.
inline bool CellHasColour(const QImage& panel, double row, double col, Colour c)
{
    const QPoint at = reader::PanelCell(row, col);
    const QRgb want = toRgb(c) & 0xFFFFFF;
    for (int y = at.y(); y < at.y() + 25; ++y)
        for (int x = at.x(); x < at.x() + 16; ++x)
            if ((panel.pixel(x, y) & 0xFFFFFF) == want)
                return true;
    return false;
}

namespace detail {
inline const PauseView& NoPause(const std::vector<PauseView>& views, const Text& wanted)
{
    std::string seen;
    for (const PauseView& v : views)
        seen += "\n  [" + v.comment + "]";
    ADD_FAILURE() << "no pause shows: " << wanted << "\nthe pauses show:" << seen;
    static const PauseView none;
    return none;
}
}  // namespace detail

// The last pause whose comment is `comment`: what the step drew is complete.
inline const PauseView& At(const std::vector<PauseView>& views, const Text& comment)
{
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (SameComment(it->comment, comment))
            return *it;
    return detail::NoPause(views, comment);
}

// The first pause whose comment is `comment`.
inline const PauseView& FirstAt(const std::vector<PauseView>& views, const Text& comment)
{
    for (const PauseView& v : views)
        if (SameComment(v.comment, comment))
            return v;
    return detail::NoPause(views, comment);
}

// The first pause whose panel reads `text` at (row, column), nearly.
inline const PauseView& WithPanelText(const std::vector<PauseView>& views, double row, double col, const Text& text)
{
    for (const PauseView& v : views)
        if (ReadsNearly(v.panel, row, col, text))
            return v;
    ADD_FAILURE() << "no pause shows '" << text << "' at row " << row << ", column " << col;
    static const PauseView none;
    return none;
}

// Whether some pause's comment starts with `start`.
inline bool AnyCommentStarts(const std::vector<PauseView>& views, const Text& start)
{
    for (const PauseView& v : views)
        if (SameComment(v.comment.substr(0, start.size()), start))
            return true;
    return false;
}

class WorkedExampleDrive : public LessonDriveTest {
protected:
    explicit WorkedExampleDrive(int unit) : unit_(unit) {}

    // Starts the lesson from the menu, goes to its examples at the first
    // concept pause, records every pause of the example, declines another
    // example and returns to the menu from the practice problem that follows.
    // With a picture name, the window at each pause is saved under it (the
    // last pause stays).
    std::vector<PauseView> RunExample(const Text& title, const QString& picture = {})
    {
        std::vector<PauseView> views;
        std::deque<Step> steps;
        steps.push_back(AtPauseDo([] { frmQM().picNav_Click(2); }));
        steps.push_back(PauseThrough(4, [&] {
            views.push_back(Record());
            if (!picture.isEmpty())
                frmQM().grab().save(QDir(testOutputDir()).filePath(picture + QStringLiteral(".png")));
        }));
        dialogs.answers.push_back(MsgResult::No);
        steps.push_back(AtAnswer([] { frmQM().cmdNavigate_Click(3); }));
        Autopilot pilot(std::move(steps));
        RunFromMenu(QString::fromLatin1(title.c_str()), unit_);
        EXPECT_TRUE(pilot.finished());
        EXPECT_FALSE(pilot.ranOut());
        return views;
    }

    // The same with the lesson's problem pinned.
    template <class Lesson, class Problem>
    std::vector<PauseView> RunExample(const Text& title, const Problem& problem, const QString& picture = {})
    {
        const auto pinned = PinLesson<Lesson>(title, problem);
        return RunExample(title, picture);
    }

private:
    static PauseView Record()
    {
        const auto& e = engine();
        LessonWindow& w = frmQM();
        PauseView v;
        v.panel = w.pnlLesson->image().copy();
        v.chart = w.picGalleryImage[1]->image().copy();
        v.noteShown = w.picNotes[1]->isVisible();
        v.canvas = w.picGraph2D[1]->image().copy();
        v.canvasShown = w.picGraph2D[1]->isVisible();
        v.canvasGeometry = w.picGraph2D[1]->geometry();
        if (w.picWiperBox->isVisible())
            v.comment = reader::WiperText(w.picWiperBox->image(), e.gWbLeftMargin, e.gWbTopMargin, e.gWbCols,
                                          e.gWbRows);
        return v;
    }

    int unit_;
};

// The drive of one unit's worked examples:
//   using WorkedExampleTest = WorkedExamplesOfUnit<4>;
template <int Unit>
class WorkedExamplesOfUnit : public WorkedExampleDrive {
protected:
    WorkedExamplesOfUnit() : WorkedExampleDrive(Unit) {}
};

}  // namespace corvanta::lessons::drive
