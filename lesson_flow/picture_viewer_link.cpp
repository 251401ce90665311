#include "lesson_flow/picture_viewer_link.h"

#include "platform/fatal.h"

namespace corvanta {
namespace {
// Installed from a static initialiser, so it is made on first use.
std::function<void()>& opener()
{
    static std::function<void()> open;
    return open;
}
}  // namespace

bool SetPictureViewerOpener(std::function<void()> open)
{
    opener() = std::move(open);
    return true;
}

void OpenPictureViewer()
{
    if (!opener())
        fatalEnd(QStringLiteral("The picture viewer is not installed."));
    opener()();
}

}  // namespace corvanta
