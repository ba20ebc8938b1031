#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class Administratie;
class Draaiwiel;
class Getekendeknop;
class Lesbladstaat;
class LesopnamesModel;
class Materiaalkaart;
class Materiaalleeg;
class Meerknop;
class Opnemer;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QMessageBox;
class QVBoxLayout;
class Speelknop;
class Speler;
class Verwijderingsvraag;

// The card "Opnames" of a lesson sheet: recording and stopping (Ctrl+.), the line while it records, a
// row per recording with its play button, time and menu, and the sheets and questions of the menu.
class Lesopnames : public QWidget {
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
    Lesbladstaat* staat() const;
    LesopnamesModel* model() const { return m_model; }
    Materiaalkaart* kaart() const { return m_kaart; }
    // The rows shown, in order.
    QList<QWidget*> rijen() const;
    // The recording menu of a row, as the menu button and the context menu show it.
    QMenu* maakMenu(const QString& opnameId, QWidget* ouder);

private:
    QWidget* maakRechts();
    QWidget* maakInhoud();
    void werkBij();
    void bouwRijen();
    void toonNaamvraag();
    void toonInkortblad();
    void toonWerkkiezer();
    void toonDeelblad();

    Administratie& m_administratie;
    std::optional<QString> m_leerlingId;
    QPointer<Lesbladstaat> m_staat;
    LesopnamesModel* m_model;
    Verwijderingsvraag* m_vraag;
    Materiaalkaart* m_kaart = nullptr;
    Draaiwiel* m_bezig = nullptr;
    Getekendeknop* m_opnemen = nullptr;
    Getekendeknop* m_stoppen = nullptr;
    QWidget* m_opnameregel = nullptr;
    QLabel* m_opnametekst = nullptr;
    Materiaalleeg* m_leeg = nullptr;
    QWidget* m_lijst = nullptr;
    QVBoxLayout* m_rijen = nullptr;
    QLabel* m_fout = nullptr;
    Meerknop* m_meer = nullptr;
    QWidget* m_gat = nullptr;
    QString m_sleutel;
    struct Rijdelen {
        QString id;
        Speelknop* knop;
        QLabel* tijd;
    };
    QList<Rijdelen> m_rijdelen;
    QPointer<QDialog> m_naamvraag;
    QPointer<QDialog> m_inkortblad;
    QPointer<QDialog> m_werkkiezer;
    QPointer<QDialog> m_deelblad;
    QPointer<QMessageBox> m_meldingvenster;
};
