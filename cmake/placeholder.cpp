// Keeps a folder library that has no source of its own yet non-empty.
namespace corvanta { [[maybe_unused]] static const int kFolderPlaceholder = 0; }
