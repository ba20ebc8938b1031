#pragma once

#include "Tarsendo/Lessen/Lesbladkaart.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class Getekendeknop;
class Lesbladstaat;
class LesopnamesModel;
class Opnemer;
class QDialog;
class QLabel;
class QLineEdit;
class Ballon;
class QMenu;
class QMessageBox;
class QVBoxLayout;
class Speelknop;
class Speler;

// The card "Opnames" of a lesson sheet: recording and stopping (Ctrl+. through the window's recording
// notice), the line while it records, a row per recording with its play button, time and menu, and the
// sheets and questions of the menu.
class Lesopnames : public Lesbladkaart {
    Q_OBJECT

public:
    // `leerlingId` is none for a group; `staat` holds the lesson the recordings belong to;
    // `bewaarLopendeOpname` keeps a recording that is still running.
    Lesopnames(Administratie& administratie, std::optional<QString> leerlingId, Lesbladstaat& staat,
               Opnemer& opnemer, std::function<void()> bewaarLopendeOpname, QWidget* ouder = nullptr);
    // With a player of the caller's (it becomes the model's).
    Lesopnames(Administratie& administratie, std::optional<QString> leerlingId, Lesbladstaat& staat,
               Opnemer& opnemer, std::function<void()> bewaarLopendeOpname, Speler* speler,
               QWidget* ouder = nullptr);

    const std::optional<QString>& leerlingId() const { return m_leerlingId; }
    LesopnamesModel* model() const { return m_model; }
    // The recording menu of a row, as the menu button and the context menu show it.
    QMenu* maakMenu(const QString& opnameId, QWidget* ouder);

private:
    QWidget* maakRechts();
    QWidget* maakOpnameregel();
    void werkBij();
    void bouwRijen();
    void toonNaamvraag();
    void toonInkortblad();
    void toonWerkkiezer();
    void toonDeelblad();
    void toonStartfout();

    Administratie& m_administratie;
    std::optional<QString> m_leerlingId;
    LesopnamesModel* m_model;
    Getekendeknop* m_opnemen = nullptr;
    Getekendeknop* m_stoppen = nullptr;
    QWidget* m_opnameregel = nullptr;
    QLabel* m_opnametekst = nullptr;
    struct Rijdelen {
        QString id;
        Speelknop* knop;
        QLabel* tijd;
    };
    QList<Rijdelen> m_rijdelen;
    QPointer<QDialog> m_inkortblad;
    QPointer<QDialog> m_werkkiezer;
    QPointer<QDialog> m_deelblad;
    QPointer<QMessageBox> m_meldingvenster;
    QPointer<Ballon> m_startfout;
};
