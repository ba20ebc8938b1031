/*
 * Chains a byte array, a buffer and a PDF writer, each built on the one before, which is why the
 * members keep that order.
 */
#include "Tarsendo/Onderdelen/Pdfschrijver.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

using namespace Qt::StringLiterals;

Pdfschrijver::Pdfschrijver(const QString& titel) : m_buffer(&m_data), m_schrijver(&m_buffer) {
    m_buffer.open(QIODevice::WriteOnly);
    m_schrijver.setResolution(72);
    m_schrijver.setTitle(titel);
    m_schrijver.setCreator(u"Palvaro"_s);
}

bool Pdfschrijver::zetPagina(QSizeF punten) {
    // An exact match keeps Qt from swapping the size for a standard one close to it.
    const QPageSize maat(punten, QPageSize::Point, QString(), QPageSize::ExactMatch);
    return m_buffer.isOpen() &&
           m_schrijver.setPageLayout(QPageLayout(maat, QPageLayout::Portrait, QMarginsF()));
}

std::optional<QByteArray> Pdfschrijver::sluit(QPainter& schilder) {
    // The painter ends first, because the writer then still has to put the end of the file in the
    // open buffer.
    if (!schilder.end() || !m_buffer.isOpen())
        return std::nullopt;
    m_buffer.close();
    if (m_data.isEmpty())
        return std::nullopt;
    return m_data;
}
