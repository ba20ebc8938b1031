#pragma once

#include <QList>
#include <QString>

#include <optional>

// A list's line of details: the present texts that hold more than spaces and tabs, as given (not
// trimmed), joined by " · "; nothing when none is left.
std::optional<QString> detailregel(const QList<std::optional<QString>>& delen);
