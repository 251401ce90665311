#include "records/sign_in.h"

namespace corvanta {

// Placeholder until sign-in is built: record keeping stays on, no student.
void ShowSignIn() {}

}  // namespace corvanta
