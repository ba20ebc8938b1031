/*
 * Resolves the detector's entry points at run time, keeps them beside the loaded cascade and turns
 * pixel boxes into normalised ones. Both `geladen` and `zoek` take the mutex before calling
 * `laad`, and `zoek` holds it through the search because the classifier is shared.
 */
#include "Beeld/Cascadezoeker.h"

#include "Beeld/Cascademodule/Cascademodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace {

// Installed, the library lies in the program's own library folder beside its bin folder; in the build
// folder, where this build put it.
QString modulebestand() {
    // The program's folder is known only once an application object exists; without one the build
    // path is used.
    if (QCoreApplication::instance()) {
        const QString geinstalleerd = QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/../" PALVARO_BIBMAP "/" PALVARO_CASCADEMODULENAAM);
        if (QFile::exists(geinstalleerd))
            return geinstalleerd;
    }
    return QStringLiteral(PALVARO_CASCADEMODULE);
}

} // namespace

struct Cascadezoeker::Classificeerder {
    void* cascade = nullptr;
    decltype(&palvaroCascadeZoek) zoek = nullptr;
    decltype(&palvaroCascadeSluit) sluit = nullptr;

    // `laad` checks `sluit` before it loads a cascade, so a non-null cascade has its closing
    // function.
    ~Classificeerder() {
        if (cascade)
            sluit(cascade);
    }
};

Cascadezoeker::Cascadezoeker(QString cascadebestand) : m_bestand(std::move(cascadebestand)) {}

// Defaulted here, where `Classificeerder` is complete, as the unique_ptr needs to delete it.
Cascadezoeker::~Cascadezoeker() = default;

QString Cascadezoeker::standaardbestand() {
    return QStringLiteral(PALVARO_GEZICHTCASCADE);
}

bool Cascadezoeker::geladen() const {
    const std::lock_guard<std::mutex> slot(m_slot);
    laad();
    return m_classificeerder != nullptr;
}

// The caller must hold `m_slot`; locking it here again would be undefined, since std::mutex is not
// recursive.
void Cascadezoeker::laad() const {
    if (m_geladen)
        return;
    // Set before the first attempt, so a failure is remembered too: a cascade file that appears
    // later is not picked up by this object.
    m_geladen = true;
    if (!QFile::exists(m_bestand))
        return;
    // Loaded once and never unloaded: the detector's library stays for the rest of the program.
    QLibrary module(modulebestand());
    const auto leesIn = reinterpret_cast<decltype(&palvaroCascadeLaad)>(module.resolve("palvaroCascadeLaad"));
    auto classificeerder = std::make_unique<Classificeerder>();
    classificeerder->zoek =
        reinterpret_cast<decltype(&palvaroCascadeZoek)>(module.resolve("palvaroCascadeZoek"));
    classificeerder->sluit =
        reinterpret_cast<decltype(&palvaroCascadeSluit)>(module.resolve("palvaroCascadeSluit"));
    // `resolve` gives null when the library cannot be loaded or lacks the symbol, so this one test
    // covers both.
    if (!leesIn || !classificeerder->zoek || !classificeerder->sluit)
        return;
    classificeerder->cascade = leesIn(QFile::encodeName(m_bestand).constData());
    if (classificeerder->cascade)
        m_classificeerder = std::move(classificeerder);
}

QList<QRectF> Cascadezoeker::zoek(const QImage& beeld) const {
    if (beeld.isNull())
        return {};
    const std::lock_guard<std::mutex> slot(m_slot);
    laad();
    if (!m_classificeerder)
        return {};
    // One byte per pixel, as the detector expects. QImage pads rows to four bytes, so the row
    // length is passed separately from the width.
    const QImage grijs = beeld.convertToFormat(QImage::Format_Grayscale8);
    struct Uitkomst {
        double w;
        double h;
        QList<QRectF> gezichten;
    } uit{double(grijs.width()), double(grijs.height()), {}};
    const bool gelukt = m_classificeerder->zoek(
        m_classificeerder->cascade, grijs.constBits(), grijs.width(), grijs.height(),
        static_cast<std::size_t>(grijs.bytesPerLine()),
        [](void* doel, int x, int y, int b, int h) {
            auto* u = static_cast<Uitkomst*>(doel);
            // The y axis flips, so the box starts at its lower edge. In a 1200 × 800 image, a box
            // at (300, 200) of 240 × 240 becomes left 0.25, bottom 1 - 440/800 = 0.45, width 0.2,
            // height 0.3.
            u->gezichten.append(QRectF(x / u->w, 1.0 - (y + h) / u->h, b / u->w, h / u->h));
        },
        &uit);
    if (!gelukt)
        return {}; // a failed search finds no face
    return uit.gezichten;
}
