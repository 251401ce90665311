#pragma once
// The worked examples of the unit 5 lessons read at their pauses: a lesson
// runs from the menu into its examples (with its problem pinned by the test)
// and every pause keeps what the lesson panel, the table or form canvas and
// the comment box show.
#include "../../support/lesson_harness.h"
#include "../../support/panel_reader.h"

#include "shell/lesson_registry.h"
#include "../../support/test_support.h"

namespace corvanta::unit5::examples {

using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;

struct PauseView {
    QImage panel;
    QImage canvas;
    bool canvasShown = false;
    QRect canvasGeometry;
    Text comment;
};

// Whether a comment read back is the expected one. Blanks are left out of
// both; a cell the reader could not tell ('?') may stand for a character or
// a blank, a few times at most; a '?' expected (the lesson font's times
// sign) matches any character read.
inline bool Matches(const Text& read, std::size_t i, const Text& want, std::size_t j, int unread)
{
    if (i == read.size())
        return j == want.size();
    if (read[i] == '?' && unread > 0 &&
        (Matches(read, i + 1, want, j, unread - 1) ||
         (j < want.size() && Matches(read, i + 1, want, j + 1, unread - 1))))
        return true;
    return j < want.size() && (read[i] == want[j] || want[j] == '?') && Matches(read, i + 1, want, j + 1, unread);
}

inline bool SameComment(const Text& read, const Text& want)
{
    const auto noBlanks = [](const Text& t) {
        Text out;
        for (char c : t)
            if (c != ' ')
                out += c;
        return out;
    };
    return Matches(noBlanks(read), 0, noBlanks(want), 0, 8);
}

class TaxWorkedExampleTest : public LessonDriveTest {
protected:
    std::vector<PauseView> RunExample(const char* title)
    {
        std::vector<PauseView> views;
        std::deque<Step> steps;
        steps.push_back(AtPauseDo([] { frmQM().picNav_Click(2); }));
        steps.push_back(PauseThrough(4, [&] {
            const auto& e = engine();
            LessonWindow& w = frmQM();
            PauseView v;
            v.panel = w.pnlLesson->image().copy();
            v.canvas = w.picGraph2D[1]->image().copy();
            v.canvasShown = w.picGraph2D[1]->isVisible();
            v.canvasGeometry = w.picGraph2D[1]->geometry();
            if (w.picWiperBox->isVisible())
                v.comment = WiperText(w.picWiperBox->image(), e.gWbLeftMargin, e.gWbTopMargin, e.gWbCols, e.gWbRows);
            views.push_back(v);
        }));
        dialogs.answers.push_back(MsgResult::No);
        steps.push_back(AtAnswer([] { frmQM().cmdNavigate_Click(3); }));
        Autopilot pilot(std::move(steps));
        RunFromMenu(QString::fromLatin1(title), 5);
        EXPECT_TRUE(pilot.finished());
        EXPECT_FALSE(pilot.ranOut());
        return views;
    }

    // The last pause whose comment reads as `comment` ('?' for cells the
    // reader cannot tell, such as the lesson font's times sign).
    static const PauseView& At(const std::vector<PauseView>& views, const Text& comment)
    {
        for (auto it = views.rbegin(); it != views.rend(); ++it)
            if (SameComment(it->comment, comment))
                return *it;
        Text seen;
        for (const PauseView& v : views)
            seen += "\n  [" + v.comment + "]";
        ADD_FAILURE() << "no pause shows: " << comment << "\nthe pauses show:" << seen;
        static const PauseView none;
        return none;
    }

    // The first pause whose comment reads as `comment`.
    static const PauseView& First(const std::vector<PauseView>& views, const Text& comment)
    {
        for (const PauseView& v : views)
            if (SameComment(v.comment, comment))
                return v;
        return At(views, comment);
    }

    // Whether a cell of a kept panel holds ink of the colour.
    static bool PanelCellHasInk(const QImage& panel, double row, double col, Colour c)
    {
        const QRect r = CellRect(row, col);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (fromRgb(panel.pixel(x, y)) == c)
                    return true;
        return false;
    }

    static QPoint PanelOrigin() { return frmQM().pnlLesson->geometry().topLeft(); }
};

}  // namespace corvanta::unit5::examples
