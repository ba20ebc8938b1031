#pragma once

#include "Tarsendo/Onderdelen/Balkknop.h"

class Administratie;
class QDialog;

// "Bekijk als ouder": a bar button that shows the parent portal of one pupil as its family sees it,
// with the real data, in a sheet over the window.
class Ouderportaalknop : public Balkknop {
    Q_OBJECT

public:
    Ouderportaalknop(Administratie& administratie, const QString& leerlingId, QWidget* ouder = nullptr);

    // Opens the preview window-modal over the window of `vanaf`; gone once closed.
    static QDialog* open(Administratie& administratie, const QString& leerlingId, QWidget* vanaf);

    static inline const QString tekst = QStringLiteral("Bekijk als ouder");
    static inline const QString hulp =
        QStringLiteral("Zo ziet het ouderportaal van deze leerling eruit, met de echte gegevens");
};
