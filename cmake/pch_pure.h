// Headers nearly every source of pure code (problem generation and the
// engine's pure modules) reads: the standard library's and QString, no
// widget header. The engine's set (pch_widgets.h) starts with these.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>
