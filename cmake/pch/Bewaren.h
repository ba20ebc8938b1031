// Precompiled: the Qt Core headers of debounced saving.
#pragma once

#include <QObject>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
