/*
 * Keeps the window over the host in step with what is pending in the model. A request sets the
 * model's state, the model signals, and toon compares a key for that state with the key of what is
 * on screen; only when they differ does it close the old window and open the new one. When the
 * user closes a window, its handler first clears the tracking here and then tells the model. That
 * order matters, because telling the model signals at once and runs toon again.
 */
#include "Tarsendo/Leerlingen/Leerlingacties.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Leerlingen/Lesmomentbladen.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QWidget>

using namespace Qt::StringLiterals;

using Dialoog = LeerlingactiesModel::Dialoog;

namespace {

// Wraps a callback so that it does nothing once its receiver has been destroyed.
template <typename F>
F bewaakt(QObject* ontvanger, F actie) {
    // An empty callback goes back unwrapped: a wrapper around it would count as set, and the tests
    // for an empty callback elsewhere would no longer work.
    if (!ontvanger || !actie)
        return actie;
    return [ontvanger = QPointer<QObject>(ontvanger), actie](auto&&... args) {
        if (ontvanger)
            actie(std::forward<decltype(args)>(args)...);
    };
}

QMessageBox::ButtonRole rolVan(LeerlingactiesModel::Knoprol rol) {
    switch (rol) {
    case LeerlingactiesModel::Knoprol::destructief:
        return QMessageBox::DestructiveRole;
    case LeerlingactiesModel::Knoprol::annuleer:
        return QMessageBox::RejectRole;
    case LeerlingactiesModel::Knoprol::gewoon:
        break;
    }
    return QMessageBox::AcceptRole;
}

} // namespace

Leerlingacties::Leerlingacties(Administratie& administratie, QWidget* host, std::function<void()> klaar,
                               std::function<void(const QString&)> melding, QObject* ontvanger)
    : QObject(host)
    , m_host(host)
    , m_model(new LeerlingactiesModel(administratie, bewaakt(ontvanger ? ontvanger : host, std::move(klaar)),
                                      bewaakt(ontvanger ? ontvanger : host, std::move(melding)), this))
    , m_verwijderingsvraag(new Verwijderingsvraag(host)) {
    // Now it is deleted with this object, even if the host lives on.
    m_verwijderingsvraag->setParent(this);
    // The screen is brought up to date first, so listeners to the signal find the new window
    // already in place.
    connect(m_model, &LeerlingactiesModel::gewijzigd, this, [this] {
        toon();
        emit gewijzigd();
    });
    // However the deletion question closes, the pending deletion goes; a confirmation runs its own
    // action just after.
    connect(m_verwijderingsvraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        // Two cases to leave alone: the question is still open, or it was taken down by
        // sluitGetoond, which clears the key beforehand. In the second case sluit would drop
        // whatever became pending in its place.
        if (m_verwijderingsvraag->verwijdering() || !m_getoond.startsWith(u"verwijderen:"_s))
            return;
        m_getoond.clear();
        m_model->sluit();
    });
}

Leerlingacties::~Leerlingacties() {
    // The question box hangs on the window, not on the host: it must not answer a host that is gone.
    if (m_venster) {
        // Cut before closing, because close emits finished and the handler would then answer the
        // model from within this destructor.
        m_venster->disconnect(this);
        m_venster->close();
    }
    if (m_blad) {
        m_blad->disconnect(this);
        m_blad->close();
    }
    // This box reports to the question object, so that is the link to cut. The object still exists
    // here: children are deleted only after this body has run.
    if (QMessageBox* verwijdervraag = m_verwijderingsvraag->dialoog()) {
        verwijdervraag->disconnect(m_verwijderingsvraag);
        verwijdervraag->close();
    }
}

void Leerlingacties::klaar() const {
    if (const auto& klaar = m_model->klaarActie())
        klaar();
}

void Leerlingacties::meld(const QString& tekst) const {
    if (const auto& melding = m_model->meldingActie())
        melding(tekst);
}

void Leerlingacties::vraag(Leerlingvraag vraag) {
    m_model->vraag(std::move(vraag));
}

void Leerlingacties::verwijder(Verwijdering verwijdering) {
    m_model->verwijder(std::move(verwijdering));
}

void Leerlingacties::toon() {
    // Stays empty when nothing is pending. A chooser for the enrolments a and b gives
    // "kiezer:a,b", so another selection counts as another window.
    QString sleutel;
    switch (m_model->dialoog()) {
    case Dialoog::geen:
        break;
    case Dialoog::inschrijven:
    case Dialoog::archiveren:
    case Dialoog::opvragen:
        sleutel = u"vraag:"_s + m_model->openVraag()->id();
        break;
    case Dialoog::verwijderen:
        sleutel = u"verwijderen:"_s + m_model->openVerwijdering()->id;
        break;
    case Dialoog::kiezer:
        sleutel = u"kiezer:"_s + m_model->kiezer()->join(u',');
        break;
    }
    // A signal that changes nothing visible leaves the window standing instead of closing and
    // reopening it under the user.
    if (sleutel == m_getoond)
        return;
    // Must come before the new key is stored, since it may clear m_getoond itself.
    sluitGetoond();
    m_getoond = sleutel;
    switch (m_model->dialoog()) {
    case Dialoog::geen:
        break;
    case Dialoog::inschrijven:
    case Dialoog::archiveren:
        toonVraagvenster();
        break;
    case Dialoog::verwijderen:
        m_verwijderingsvraag->vraag(*m_model->openVerwijdering());
        break;
    case Dialoog::opvragen: {
        const Leerlingvraag& vraag = *m_model->openVraag();
        m_blad =
            Lesmomentbladen::vraagblad(administratie(), QSet<QString>(vraag.ids.cbegin(), vraag.ids.cend()),
                                       vraag.jaar.startJaar, m_host);
        break;
    }
    case Dialoog::kiezer:
        m_blad = Lesmomentbladen::kiezer(administratie(), *m_model->kiezer(), m_host);
        break;
    }
    // Set only if this pass opened a sheet, as sluitGetoond emptied it; the message box and the
    // deletion question have handlers of their own.
    if (m_blad)
        connect(m_blad, &QDialog::finished, this, [this, blad = m_blad.data()] {
            // A late signal from a sheet that has since been replaced must not close its
            // successor.
            if (blad != m_blad)
                return;
            m_blad = nullptr;
            m_getoond.clear();
            m_model->sluit();
        });
}

// Takes down what was shown without answering it: the model has moved on already.
void Leerlingacties::sluitGetoond() {
    // The member is emptied and the link cut before close, because the finished handler would
    // otherwise call sluit on the model and drop what has just become pending.
    if (auto* venster = m_venster.data()) {
        m_venster = nullptr;
        venster->disconnect(this);
        venster->close();
    }
    if (auto* blad = m_blad.data()) {
        m_blad = nullptr;
        blad->disconnect(this);
        blad->close();
    }
    if (m_verwijderingsvraag->verwijdering()) {
        // This link stays in place, so the empty key is what tells the handler in the constructor
        // to ignore the cancellation.
        m_getoond.clear();
        m_verwijderingsvraag->annuleer();
    }
}

void Leerlingacties::toonVraagvenster() {
    QMessageBox* venster = Vraagvenster::maak(m_host, m_model->titel(), m_model->bericht());
    QPushButton* bevestig = nullptr;
    QPushButton* annuleer = nullptr;
    for (const LeerlingactiesModel::Knop& knop : m_model->knoppen()) {
        QPushButton* b = Vraagvenster::knop(venster, knop.tekst, rolVan(knop.rol));
        if (knop.rol == LeerlingactiesModel::Knoprol::annuleer)
            annuleer = b;
        else
            bevestig = b;
    }
    if (annuleer) {
        // Escape and closing the window now count as the cancel button.
        venster->setEscapeButton(annuleer);
        // An archive is not done by pressing Return by accident.
        if (m_model->dialoog() == Dialoog::archiveren)
            venster->setDefaultButton(annuleer);
    }
    m_venster = venster;
    connect(venster, &QDialog::finished, this, [this, venster, bevestig] {
        if (venster != m_venster)
            return;
        // Cleared before the model is told: its signal runs toon at once, which then either finds
        // nothing to show or opens the next pending item.
        m_venster = nullptr;
        m_getoond.clear();
        // The last thing done here: archiving may take the host, and this object, along.
        if (bevestig && venster->clickedButton() == bevestig)
            m_model->bevestig();
        else
            m_model->sluit();
    });
    // Returns at once; the answer arrives through the finished handler.
    venster->open();
}
