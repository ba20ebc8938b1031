/*
 * Builds the dialog that the template sheets share and regulates their redraws and message boxes.
 * The constructor lays down an empty vertical layout, to which `bouwKop` and then `bouwVoet`
 * append, so they must run in that order. Changes go through `planBijwerken`, which calls the
 * subclass's `werkBij` later, and the two pointers to open boxes keep a redraw from opening a
 * second one.
 */
#include "Tarsendo/Jaarplannen/Sjabloonkader.h"

#include "Tarsendo/Jaarplannen/Sjabloonkop.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

Sjabloonkader::Sjabloonkader(const QString& naam, const QString& titel, Maat maat, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(naam);
    setWindowTitle(titel);
    setWindowModality(Qt::WindowModal);
    const std::optional<int> ruimte = Platform::beschikbareBladbreedte();
    // `std::clamp` needs `minsteBreedte` to be no more than `breedte`. With 400 and 560, room for
    // 480 gives 480 and room for 300 gives 400.
    const int breedte = ruimte ? std::clamp(*ruimte, maat.minsteBreedte, maat.breedte) : maat.breedte;
    Platform::vasteBladmaat(this, breedte,
                            bladhoogte(Platform::beschikbareBladhoogte(), maat.vloer, maat.dak));
    Palet::legPapier(this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
}

QVBoxLayout* Sjabloonkader::bouwKop(const QString& titel, const QString& ondertitel, const QString& naamregel,
                                    int tussenruimte) {
    auto* lagen = qobject_cast<QVBoxLayout*>(layout());
    lagen->addWidget(new Sjabloonkop(titel, ondertitel, naamregel));
    lagen->addWidget(new Balklijn);
    QScrollArea* schuif = rolvlak(Qt::ScrollBarAsNeeded);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(tussenruimte);
    schuif->setWidget(inhoud);
    // The stretch of 1 hands spare height to the scrolling part, so head and foot keep theirs.
    lagen->addWidget(schuif, 1);
    return kolom;
}

void Sjabloonkader::bouwVoet(const QList<QWidget*>& links) {
    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    layout()->addWidget(new Bladvoet(links, {annuleer}));
}

void Sjabloonkader::toonOverOuder() {
    // The pointer that `open` returned dangles once the sheet has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    QDialog::open();
}

void Sjabloonkader::planBijwerken() {
    if (m_gepland)
        return;
    m_gepland = true;
    // The zero timer fires when control is back in the event loop, and is dropped if the sheet is
    // destroyed first. The flag is cleared before drawing, so a change made by `werkBij` itself
    // plans a new round.
    QTimer::singleShot(0, this, [this] {
        m_gepland = false;
        werkBij();
    });
}

void Sjabloonkader::stelVraag(const QString& tekst, const QString& uitleg, const QString& doe,
                              QMessageBox::ButtonRole rol, std::function<void(bool ja)> antwoord) {
    if (m_vraag)
        return;
    m_vraag =
        Vraagvenster::vraag(this, tekst, uitleg, doe, rol, [this, antwoord = std::move(antwoord)](bool ja) {
            // Cleared before the answer is passed on, so the callback can ask a next question.
            m_vraag = nullptr;
            antwoord(ja);
        });
    m_vraag->setObjectName(u"vraag"_s);
}

void Sjabloonkader::toonMelding(const std::optional<QString>& melding, std::function<void()> gesloten) {
    // An empty `melding` opens nothing, so this can be called on each redraw.
    if (!melding || m_meldingvenster)
        return;
    m_meldingvenster = Vraagvenster::meld(this, *melding, [this, gesloten = std::move(gesloten)] {
        m_meldingvenster = nullptr;
        gesloten();
    });
    m_meldingvenster->setObjectName(u"melding"_s);
}
