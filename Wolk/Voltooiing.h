#pragma once

#include "Wolk/Wolkfout.h"

#include <functional>
#include <optional>

// Called on the main thread once a write has been acknowledged (no error) or refused.
using Voltooiing = std::function<void(const std::optional<Wolkfout>&)>;
