#pragma once

#include <QProgressBar>

#include <optional>
#include <utility>

// The small bar a sheet shows before its button while a save of many records runs: busy until the
// store tells how far it got, then the part of the whole that is stored.
class Bewaarbalk : public QProgressBar {
    Q_OBJECT

public:
    explicit Bewaarbalk(QWidget* ouder = nullptr);

    // Shown only while `bezig`; `voortgang` holds the records stored and how many there are.
    void toon(bool bezig, const std::optional<std::pair<qsizetype, qsizetype>>& voortgang);
};
