#pragma once
#include <functional>

namespace corvanta {

// The developer's picture viewer belongs to the shell; the documentation
// opens it through the opener the shell installs at start-up. Returns true so
// that it can initialise a static.
bool SetPictureViewerOpener(std::function<void()> open);
// Shows the viewer modally and returns when it is closed.
void OpenPictureViewer();

}  // namespace corvanta
