#pragma once

#include "Tarsendo/Onderdelen/Materiaalkaart.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class Draaiwiel;
class Lesbladstaat;
class Meerknop;
class QVBoxLayout;
class Voorkeuren;

// The frame of a lesson sheet's cards of rows (its attachments, its recordings): a `Materiaalkaart`
// whose header ends in a busy wheel and the card's own buttons, and whose content is the empty text or
// the rows, "meer" and the gap under the last row; the rows are built anew only when what they show
// changed, and a deletion the model asks about is put to the teacher as the card's question.
class Lesbladkaart : public QWidget {
    Q_OBJECT

public:
    Lesbladstaat* staat() const;
    Materiaalkaart* kaart() const { return m_kaart; }
    QWidget* bezigwiel() const;
    QWidget* leeg() const { return m_leeg; }
    Meerknop* meerknop() const { return m_meer; }
    // The rows shown, in order.
    QList<QWidget*> rijen() const;
    // The question for a row's new name, and its field, while it is asked.
    QDialog* naamvraag() const { return m_naamvraag; }
    QLineEdit* naamveld() const { return m_naamveld; }

protected:
    // `staat` holds the lesson the rows belong to.
    Lesbladkaart(Lesbladstaat& staat, QWidget* ouder);

    // The header's trailing part: the busy wheel, then `knoppen`.
    QWidget* kopRechts(const QList<QWidget*>& knoppen);
    // The content: `boven` (if any), the empty text, the rows, `onder` (if any), "meer", whose switch
    // goes to `alles`, and the gap.
    QWidget* inhoud(const QString& leegtekst, QWidget* boven, QWidget* onder,
                    std::function<void(bool)> alles);
    void bouwKaart(Voorkeuren& voorkeuren, const Materiaalkaart::Kop& kop, QWidget* rechts, QWidget* inhoud);

    void toonBezig(bool bezig);
    // True when the rows shown are the `aantal` rows `sleutel` names.
    bool toontRijen(const QString& sleutel, qsizetype aantal) const;
    // The old rows are hidden now and deleted later: one of them may be what asked for the change.
    void vervangRijen(const QString& sleutel, const QList<QWidget*>& rijen);
    // Of `aantal` rows `rest` wait behind "meer" (open while `alles`); `leegtekst` may hide the empty
    // text while there are none.
    void toonAantal(qint64 aantal, qint64 rest, bool alles, bool leegtekst = true);
    // A deletion the model asks about becomes the card's question once none is asked; `ontvangen`
    // clears it on the model first.
    void vraagVerwijdering(const std::optional<Verwijdering>& verwijdering,
                           const std::function<void()>& ontvangen);
    // The question for a new name while `model` renames a row: asked once, with `voorbeeld` in the
    // empty field and `uitleg` under it, and closed when the renaming ends; what is typed goes to the
    // model, and `klaar` hears whether the name was saved.
    template <class Model>
    void vraagNaam(Model* model, const QString& voorbeeld, const QString& uitleg, const QString& titel,
                   std::function<void(Model& model, bool bewaard)> klaar) {
        QPointer<Model> bewaakt(model);
        toonNaamvraag(
            model->hernoemt().has_value(), model->nieuweNaam(), voorbeeld,
            [bewaakt](const QString& tekst) {
                if (bewaakt)
                    bewaakt->zetNieuweNaam(tekst);
            },
            [bewaakt, klaar = std::move(klaar)](bool bewaard) {
                if (bewaakt)
                    klaar(*bewaakt, bewaard);
            },
            uitleg, titel);
    }

private:
    void toonNaamvraag(bool hernoemt, const QString& naam, const QString& voorbeeld,
                       std::function<void(const QString&)> typt, std::function<void(bool)> klaar,
                       const QString& uitleg, const QString& titel);

    QPointer<Lesbladstaat> m_staat;
    Verwijderingsvraag* m_vraag;
    Materiaalkaart* m_kaart = nullptr;
    Draaiwiel* m_bezig = nullptr;
    QWidget* m_leeg = nullptr;
    QWidget* m_lijst = nullptr;
    QVBoxLayout* m_rijen = nullptr;
    Meerknop* m_meer = nullptr;
    QWidget* m_gat = nullptr;
    QString m_sleutel;
    QPointer<QDialog> m_naamvraag;
    QPointer<QLineEdit> m_naamveld;
};
