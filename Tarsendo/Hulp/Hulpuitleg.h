#pragma once

#include "Kern/Hulp/Hulpfiche.h"

#include <QWidget>

#include <functional>

// The unfolded part of one help card: its explanation and numbered steps read as Markdown, the tablet
// steps under "Op een tablet" only where they differ, and "Toon me: " with the card's place, which hands
// that place to `toon`. The teacher can select and copy its texts.
class Hulpuitleg : public QWidget {
    Q_OBJECT
public:
    using Toon = std::function<void(const Hulpbestemming&)>;

    Hulpuitleg(const Hulpfiche& fiche, Toon toon, QWidget* ouder = nullptr);
};
