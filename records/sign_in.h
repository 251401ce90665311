#pragma once

namespace corvanta {

// The sign-in of the start-up: logo, then single-user or network sign-in.
void ShowSignIn();

}  // namespace corvanta
