#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

// A PDF written into memory at 72 dpi, so that one unit is one point, on pages without margins.
class Pdfschrijver {
public:
    explicit Pdfschrijver(const QString& titel);

    // What texts are measured on, so that they are laid out as they will be drawn.
    QPdfWriter& apparaat() { return m_schrijver; }
    // The size of the pages from here on, in points; false when the writer refuses it.
    bool zetPagina(QSizeF punten);
    // Ends the painter that drew on it; the file, or nothing when it could not be made.
    std::optional<QByteArray> sluit(QPainter& schilder);

private:
    QByteArray m_data;
    QBuffer m_buffer;
    QPdfWriter m_schrijver;
};
