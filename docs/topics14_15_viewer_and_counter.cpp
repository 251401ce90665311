// Topics 14 and 15: the viewer of the held pictures, and the testing counter
// that makes the next answer waits of practice problems move on by
// themselves, so that a run of generated problems can be watched unanswered.
#include "docs/docs_kit.h"
#include "docs/topic_menu.h"

#include "lesson_flow/picture_viewer_link.h"
#include "lesson_window/engine_state.h"
#include "platform/dialogs.h"

namespace corvanta::docs {
namespace {

// The viewer is modal; the topic menu comes back once it is closed.
void ViewGalleryImages() { OpenPictureViewer(); }

// The answer waits read the counter and lower it; this topic only sets it,
// and the documentation ends.
void EnterTestingCounter()
{
    const std::optional<QString> typed = Dialogs::instance().input(
        QStringLiteral("Enter testing counter (e.g., 25)"), DialogTitle(), QString(), false, InputBoxTopLeft());
    engine().gTestCounter = ReadTestingCounter(typed);
    LeaveDocumentation();
}

}  // namespace

CORVANTA_DOCS_TOPIC(14, " 14. View picGallery() images", ViewGalleryImages);
CORVANTA_DOCS_TOPIC(15, " 15. Enter testing counter", EnterTestingCounter);

}  // namespace corvanta::docs
