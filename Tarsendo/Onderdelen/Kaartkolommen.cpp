#include "Tarsendo/Onderdelen/Kaartkolommen.h"

Kaartkolommen::Kaartkolommen(bool naastElkaar, const QList<QWidget*>& links, const QList<QWidget*>& rechts,
                             QWidget* ouder)
    : QWidget(ouder), m_naastElkaar(naastElkaar) {
    Q_UNUSED(links);
    Q_UNUSED(rechts);
}

void Kaartkolommen::zetNaastElkaar(bool naastElkaar) {
    m_naastElkaar = naastElkaar;
}
