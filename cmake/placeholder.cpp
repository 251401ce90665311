// Keeps a lesson library that has no lesson module yet non-empty.
namespace corvanta { [[maybe_unused]] static const int kUnitPlaceholder = 0; }
