#include "Kern/Basis/Csvtekst.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Stuurtekens.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The bytes 80–9F of Windows-1252. The five it leaves undefined (81, 8D, 8F, 90, 9D) read as the
// control characters of the same number, as Latin-1 does, so that no file is refused for them.
constexpr char16_t windows1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString alsWindows1252(QByteArrayView data) {
    QString uit;
    uit.reserve(data.size());
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        uit += QChar(byte >= 0x80 && byte < 0xA0 ? windows1252[byte - 0x80] : char16_t(byte));
    }
    return uit;
}

// The line breaks of bytes in UTF-8 or Windows-1252: LF, CR and CR LF, which mean the same in both.
qsizetype regeleinde(QByteArrayView bytes, qsizetype vanaf) {
    for (qsizetype i = vanaf; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            return i + 1;
        if (bytes[i] == '\r')
            return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? i + 2 : i + 1;
    }
    return bytes.size();
}

// Whether the bytes hold a character written in UTF-8 of two bytes or more: a lead byte with the
// continuation bytes it asks for, neither an overlong form nor a surrogate.
bool houdtUtf8Teken(QByteArrayView bytes) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = byte(i);
        if (b < 0xC2 || b > 0xF4)
            continue;
        const qsizetype lengte = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (i + lengte > bytes.size())
            continue;
        // The second byte's range: narrower after E0, ED, F0 and F4.
        const unsigned char laag = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
        const unsigned char hoog = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
        bool heel = byte(i + 1) >= laag && byte(i + 1) <= hoog;
        for (qsizetype k = 2; heel && k < lengte; ++k)
            heel = byte(i + k) >= 0x80 && byte(i + k) <= 0xBF;
        if (heel)
            return true;
    }
    return false;
}

enum class Utf16 { nee, littleEndian, bigEndian };

// UTF-16 by its byte-order mark, else by its NUL bytes: text of the Latin letters in UTF-16 has one
// on every other byte, and hardly any between. A picture's NULs come in runs, over both.
Utf16 utf16(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return Utf16::littleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return Utf16::bigEndian;
    const qsizetype paren = std::min<qsizetype>(bytes.size(), 4096) / 2;
    qsizetype even = 0;
    qsizetype oneven = 0;
    for (qsizetype i = 0; i < paren; ++i) {
        even += bytes[2 * i] == '\0';
        oneven += bytes[2 * i + 1] == '\0';
    }
    if (oneven * 2 > paren && even * 10 < paren)
        return Utf16::littleEndian;
    if (even * 2 > paren && oneven * 10 < paren)
        return Utf16::bigEndian;
    return Utf16::nee;
}

QString alsUtf16(QByteArrayView bytes, Utf16 volgorde) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        bytes = bytes.sliced(2);
    QStringDecoder decoder(volgorde == Utf16::littleEndian ? QStringDecoder::Utf16LE
                                                           : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// UTF-16 without a mark in another script (Greek, Cyrillic, CJK): there only the characters below 128
// (the separators and line breaks among them) put a NUL on their side of the pair, so the NULs are few
// but on one side. Text of one byte per character holds no NUL at all: two on one side are enough when
// the bytes read as UTF-16 without a control character or half a surrogate pair.
std::optional<QString> alsUtf16ZonderMerk(QByteArrayView bytes) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype even = 0;
    qsizetype oneven = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        even += bytes[i] == '\0';
        oneven += bytes[i + 1] == '\0';
    }
    // Now and then a character has a NUL on the other side too (U+4E00, 一; U+AC00, 가).
    Utf16 volgorde = Utf16::nee;
    if (oneven >= 2 && oneven > even)
        volgorde = Utf16::littleEndian;
    else if (even >= 2 && even > oneven)
        volgorde = Utf16::bigEndian;
    if (volgorde == Utf16::nee)
        return std::nullopt;
    QString tekst = alsUtf16(bytes, volgorde);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (Stuurtekens::isStuurteken(c.unicode()) || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF ||
            c.isLowSurrogate())
            return std::nullopt;
        if (c.isHighSurrogate()) {
            if (i + 1 >= tekst.size() || !tekst[i + 1].isLowSurrogate())
                return std::nullopt;
            ++i;
        }
    }
    return tekst;
}

// Each line as what it is: UTF-8 when it is valid UTF-8 that gives fewer than four replacement
// characters, else Windows-1252. A line that is read as Windows-1252 yet holds a UTF-8 character (other
// than the replacement characters) has two encodings in it; it is counted.
void alsRegels(QByteArrayView bytes, Bestandstekst& uit) {
    uit.tekst.reserve(bytes.size());
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    qsizetype nummer = 0;
    for (qsizetype begin = 0; begin < bytes.size();) {
        const qsizetype einde = regeleinde(bytes, begin);
        const QByteArrayView regel = bytes.sliced(begin, einde - begin);
        ++nummer;
        begin = einde;
        utf8.resetState();
        const QString gelezen = utf8.decode(regel);
        if (!utf8.hasError() && gelezen.count(QChar::ReplacementCharacter) < 4) {
            uit.tekst += gelezen;
            continue;
        }
        uit.tekst += alsWindows1252(regel);
        // Valid UTF-8 read as Windows-1252 for its replacement characters loses any other letter it
        // holds in UTF-8 ("Chloë" would become "ChloÃ«") as much as a line of both encodings does.
        const bool andereLetter =
            !utf8.hasError() && std::any_of(gelezen.cbegin(), gelezen.cend(), [](QChar c) {
                return c.unicode() >= 0x80 && c != QChar::ReplacementCharacter;
            });
        if (andereLetter || (utf8.hasError() && houdtUtf8Teken(regel)))
            uit.gemengdeRegels.append(nummer);
    }
}

// The lines of a text and, in the line being walked, its characters (grapheme clusters). A cluster
// never reaches across a line break (CR LF aside), so clusters are found one line at a time; in a line
// of only characters below U+0300 (no combining mark, joiner or other character that clusters lies
// there) each character is one, and nothing needs finding.
class Tekenloop {
public:
    explicit Tekenloop(QStringView tekst) : m_tekst(tekst) {}

    // The line being walked, its line break included, and where in it the walk stands.
    QStringView regel() const { return m_regel; }
    qsizetype plek() const { return m_plek; }
    void ga(qsizetype plek) { m_plek = plek; }
    // The same place in the whole text, and the number of its line there (1-based).
    qsizetype tekstplek() const { return m_regelbegin + m_plek; }
    qsizetype regelnummer() const { return m_nummer; }
    // Goes on from there, the start of a character on line `nummer`.
    void zetTekstplek(qsizetype plek, qsizetype nummer) {
        m_regelbegin = plek;
        m_regel = {};
        m_plek = 0;
        // The rest of that line is walked as a line of its own.
        m_nummer = nummer - 1;
    }

    // Whether a character begins at `i` of the line, and where the one from there ends.
    bool isGrens(qsizetype i) {
        if (!m_grenzen)
            return i == 0 || m_regel[i - 1] != u'\r' || m_regel[i] != u'\n';
        m_grenzen->setPosition(i);
        return m_grenzen->isAtBoundary();
    }
    qsizetype einde(qsizetype i) {
        if (!m_grenzen)
            return i + (m_regel[i] == u'\r' && i + 1 < m_regel.size() && m_regel[i + 1] == u'\n' ? 2 : 1);
        m_grenzen->setPosition(i);
        const qsizetype e = m_grenzen->toNextBoundary();
        return e > i ? e : m_regel.size();
    }

    // On to the line after this one; false at the end of the text.
    bool volgendeRegel() {
        m_regelbegin += m_regel.size();
        m_plek = 0;
        if (m_regelbegin >= m_tekst.size())
            return false;
        ++m_nummer;
        qsizetype einde = m_regelbegin;
        bool eenvoudig = true;
        const char16_t* tekens = m_tekst.utf16();
        for (; einde < m_tekst.size(); ++einde) {
            const char16_t t = tekens[einde];
            // Below U+000A and from U+000E to U+0084 no character breaks a line.
            if ((t >= 0x0A && t <= 0x0D) || t >= 0x85) {
                if (Bijsnijden::isRegeleinde(t))
                    break;
                eenvoudig = eenvoudig && t < 0x300;
            }
        }
        if (einde < m_tekst.size()) {
            if (m_tekst[einde] == u'\r' && einde + 1 < m_tekst.size() && m_tekst[einde + 1] == u'\n')
                ++einde;
            ++einde;
        }
        m_regel = m_tekst.sliced(m_regelbegin, einde - m_regelbegin);
        // Over the view, not a copy of the line.
        if (eenvoudig)
            m_grenzen.reset();
        else
            m_grenzen.emplace(QTextBoundaryFinder::Grapheme, m_regel);
        return true;
    }

private:
    QStringView m_tekst;
    qsizetype m_regelbegin = 0;
    QStringView m_regel;
    qsizetype m_plek = 0;
    qsizetype m_nummer = 0;
    std::optional<QTextBoundaryFinder> m_grenzen;
};

// What the quote at `open` of the first line opens to the reader. The quoting it opens holds the first
// line's break, so it must begin a cell (white space before it at most) and end one: at a quote not
// followed by a second one, then a separator or a line break, white space between at most. The reader's
// separator is not known yet: any of the three counts. Nothing when it opens no quoting, else the
// separator after it (a null character at a line break or the end).
std::optional<QChar> aanhalingseinde(QStringView tekst, qsizetype open) {
    const auto scheiding = [](QChar c) { return c == u';' || c == u',' || c == u'\t'; };
    for (qsizetype i = open; i-- > 0 && !scheiding(tekst[i]);)
        if (!Bijsnijden::isWitruimte(tekst[i].unicode()))
            return std::nullopt;
    for (qsizetype i = open + 1; i < tekst.size(); ++i) {
        if (tekst[i] != u'"')
            continue;
        if (i + 1 < tekst.size() && tekst[i + 1] == u'"') {
            ++i;
            continue;
        }
        for (qsizetype k = i + 1; k < tekst.size(); ++k) {
            if (scheiding(tekst[k]))
                return tekst[k];
            if (Bijsnijden::isRegeleinde(tekst[k].unicode()))
                return QChar();
            if (!Bijsnijden::isWitruimte(tekst[k].unicode()))
                return std::nullopt;
        }
        return QChar();
    }
    return std::nullopt;
}

} // namespace

Bestandstekst leesBestandstekst(const QByteArray& data) {
    QByteArrayView bytes(data);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    Bestandstekst uit;
    if (const Utf16 volgorde = utf16(bytes); volgorde != Utf16::nee) {
        uit.tekst = alsUtf16(bytes, volgorde);
    } else if (std::optional<QString> zonderMerk = alsUtf16ZonderMerk(bytes)) {
        uit.tekst = *std::move(zonderMerk);
    } else {
        // The mark is gone already; a second one stays in the text.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString tekst = utf8.decode(bytes);
        if (!utf8.hasError() && tekst.count(QChar::ReplacementCharacter) < 4) {
            uit.tekst = std::move(tekst);
        } else {
            tekst = QString();
            alsRegels(bytes, uit);
        }
    }
    const qsizetype stuurtekens = std::count_if(uit.tekst.cbegin(), uit.tekst.cend(), [](QChar teken) {
        return Stuurtekens::isStuurteken(teken.unicode());
    });
    // A list may hold a stray one; a picture or random bytes hold one in eight.
    uit.geenTekst = stuurtekens >= 8 && stuurtekens * 20 > uit.tekst.size();
    return uit;
}

QString bestandstekst(const QByteArray& data) {
    return leesBestandstekst(data).tekst;
}

QChar scheidingsteken(QStringView tekst) {
    QStringView regel = tekst;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (Bijsnijden::isRegeleinde(tekst[i].unicode())) {
            regel = tekst.first(i);
            break;
        }
    }
    // Only outside quotes: the tab with which a written cell keeps a leading "=" as text must not turn
    // the file into a tab-separated one when it is read back.
    bool tab = false;
    bool puntkomma = false;
    // Where the quote left open at the end of the stretch stands, if one is.
    const auto tel = [&](QStringView stuk) -> std::optional<qsizetype> {
        bool tussenAanhalingstekens = false;
        qsizetype opening = 0;
        for (qsizetype i = 0; i < stuk.size(); ++i) {
            if (stuk[i] == u'"') {
                // Two quotes inside quotes are one character of the cell, as they are to the reader.
                if (tussenAanhalingstekens && i + 1 < stuk.size() && stuk[i + 1] == u'"') {
                    ++i;
                    continue;
                }
                tussenAanhalingstekens = !tussenAanhalingstekens;
                opening = i;
            } else if (!tussenAanhalingstekens && stuk[i] == u'\t') {
                tab = true;
            } else if (!tussenAanhalingstekens && stuk[i] == u';') {
                puntkomma = true;
            }
        }
        return tussenAanhalingstekens ? std::optional(opening) : std::nullopt;
    };
    // A quote that opens no quoting to the reader (the rest of the text never closes it, or the quoting
    // would end in the middle of a cell) is a plain character: what follows it on the first line counts
    // as well. Quoting that does ends at a separator, which counts where the line shows none outside
    // quotes.
    if (const std::optional<qsizetype> open = tel(regel)) {
        const std::optional<QChar> einde = aanhalingseinde(tekst, *open);
        if (!einde) {
            tel(regel.sliced(*open + 1));
        } else if (!tab && !puntkomma) {
            tab = *einde == u'\t';
            puntkomma = *einde == u';';
        }
    }
    if (tab)
        return u'\t';
    if (puntkomma)
        return u';';
    return u',';
}

Csvtabel leesCsvtabel(QStringView tekst) {
    const char16_t scheiding = scheidingsteken(tekst).unicode();
    Tekenloop tekens(tekst);
    Csvtabel uit;
    QStringList rij;
    QString cel;
    bool tussenAanhalingstekens = false;
    // Where the open quote began: the walk goes back there when the text ends inside it, or when its
    // quoting held a line break and does not end a cell as quoting must.
    qsizetype na = 0;
    qsizetype naRegel = 0;
    qsizetype celVoor = 0;
    bool bijBegin = false;
    bool overRegel = false;
    // Whether the cell holds more than white space, looked at once per character.
    bool begonnen = false;
    qsizetype nagekeken = 0;
    const auto celBegonnen = [&] {
        for (; !begonnen && nagekeken < cel.size(); ++nagekeken)
            begonnen = !Bijsnijden::isWitruimte(cel[nagekeken].unicode());
        return begonnen;
    };
    const auto eindigCel = [&] {
        rij.append(cel);
        cel.clear();
        begonnen = false;
        nagekeken = 0;
    };
    // The line the row being read begins on.
    qsizetype rijbegin = 1;
    const auto eindigRij = [&] {
        eindigCel();
        bool leeg = true;
        for (QString& c : rij) {
            // Most cells have nothing to trim: no copy for them.
            if (!c.isEmpty() &&
                (Bijsnijden::isWitruimte(c.front().unicode()) || Bijsnijden::isWitruimte(c.back().unicode())))
                c = Bijsnijden::witruimte(c);
            leeg = leeg && c.isEmpty();
        }
        const qsizetype breedte = rij.size();
        if (!leeg) {
            uit.rijen.append(std::move(rij));
            uit.regels.append(rijbegin);
        }
        rij.clear();
        rij.reserve(breedte);
    };
    // After a closing quote: white space (and control characters, left out) at most, then the separator,
    // a line break or the end of the text.
    const auto eindigtCel = [&](QStringView regel, qsizetype vanaf) {
        for (qsizetype k = vanaf; k < regel.size(); ++k) {
            const char16_t t = regel[k].unicode();
            if (t == scheiding || Bijsnijden::isRegeleinde(t))
                return true;
            if (!Bijsnijden::isWitruimte(t) && !Stuurtekens::isStuurteken(t))
                return false;
        }
        return true;
    };
    // The quote at `na` - 1 as a plain character, and the walk on from after it. Inside quotes no row
    // ends, so only the cell has grown since the quote.
    const auto alsTeken = [&] {
        cel.truncate(celVoor);
        cel += u'"';
        begonnen = true;
        tussenAanhalingstekens = false;
        tekens.zetTekstplek(na, naRegel);
    };
    // What the walk looks at: a quote, a control character (left out) and, outside quotes, the
    // separator and a line break. Everything else joins the cell a run at a time. The characters
    // below 128 are looked up, in and outside quotes.
    std::array<std::array<bool, 128>, 2> ascii{};
    for (char16_t t = 0; t < 128; ++t)
        for (const bool tussen : {false, true})
            ascii[tussen][t] = t == u'"' || Stuurtekens::isStuurteken(t) ||
                               (!tussen && (t == scheiding || Bijsnijden::isRegeleinde(t)));
    const auto bijzonder = [&](char16_t t) {
        if (t < 128)
            return ascii[tussenAanhalingstekens][t];
        return Stuurtekens::isStuurteken(t) || (!tussenAanhalingstekens && Bijsnijden::isRegeleinde(t));
    };
    for (;;) {
        const QStringView regel = tekens.regel();
        const qsizetype i = tekens.plek();
        if (i >= regel.size()) {
            if (tekens.volgendeRegel()) {
                overRegel = overRegel || tussenAanhalingstekens;
                continue;
            }
            if (!tussenAanhalingstekens)
                break;
            if (!uit.openAanhalingsteken)
                uit.openAanhalingsteken = naRegel;
            alsTeken();
            continue;
        }
        qsizetype j = i;
        const std::array<bool, 128>& kijk = ascii[tussenAanhalingstekens];
        const char16_t* reeks = regel.utf16();
        for (char16_t t; j < regel.size() && ((t = reeks[j]) < 128 ? !kijk[t] : !bijzonder(t));)
            ++j;
        if (j > i) {
            cel += regel.sliced(i, j - i);
            tekens.ga(j);
            continue;
        }
        const char16_t t = regel[i].unicode();
        // Part of the character before it (after a prepended mark), or carrying marks of its own: a
        // plain character. A control character is always one of its own.
        const bool grens = tekens.isGrens(i);
        const qsizetype einde = grens ? tekens.einde(i) : i + 1;
        const bool regeleinde = Bijsnijden::isRegeleinde(t);
        if (Stuurtekens::isStuurteken(t)) {
            tekens.ga(i + 1);
        } else if (!grens || (einde - i > 1 && !regeleinde)) {
            cel += regel.sliced(i, einde - i);
            tekens.ga(einde);
        } else if (t == u'"') {
            if (!tussenAanhalingstekens) {
                bijBegin = !celBegonnen();
                begonnen = true;
                overRegel = false;
                tussenAanhalingstekens = true;
                tekens.ga(einde);
                na = tekens.tekstplek();
                naRegel = tekens.regelnummer();
                celVoor = cel.size();
            } else if (einde < regel.size() && regel[einde] == u'"' && tekens.einde(einde) == einde + 1) {
                cel += u'"';
                tekens.ga(einde + 1);
            } else if (overRegel && (!bijBegin || !eindigtCel(regel, einde))) {
                // Quoting over line breaks that begins or ends in the middle of a cell is no quoted
                // cell but a stray quote, which would take the lines between into one cell.
                if (!uit.verdwaaldAanhalingsteken)
                    uit.verdwaaldAanhalingsteken = Csvtabel::Verdwaald{naRegel, tekens.regelnummer()};
                alsTeken();
            } else {
                tussenAanhalingstekens = false;
                tekens.ga(einde);
            }
        } else if (regeleinde) {
            eindigRij();
            rijbegin = tekens.regelnummer() + 1;
            tekens.ga(einde);
        } else {
            eindigCel();
            tekens.ga(einde);
        }
    }
    eindigRij();
    return uit;
}

QList<QStringList> csvRijen(QStringView tekst) {
    return leesCsvtabel(tekst).rijen;
}

std::pair<qsizetype, qsizetype> celregels(const QStringList& rij, qsizetype regel, qsizetype kolom) {
    const auto regeleinden = [](QStringView cel) {
        qsizetype n = 0;
        for (qsizetype i = 0; i < cel.size(); ++i)
            n += Bijsnijden::isRegeleinde(cel[i].unicode()) &&
                 !(cel[i] == u'\n' && i > 0 && cel[i - 1] == u'\r');
        return n;
    };
    qsizetype eerste = regel;
    for (qsizetype k = 0; k < kolom && k < rij.size(); ++k)
        eerste += regeleinden(rij[k]);
    return {eerste, eerste + (kolom < rij.size() ? regeleinden(rij[kolom]) : 0)};
}

namespace {

// One cell appended to the text, so that a table of a hundred thousand rows is one string grown in
// place rather than a string per cell and per row joined afterwards. Every line break the reader ends
// a row at is quoted, not only LF: a lone CR or a U+2028 in a cell would split its row otherwise.
void voegCelToe(QString& uit, const QString& cel) {
    // Most cells have nothing to trim and are taken as they are, without a copy.
    const auto weg = [](QChar c) {
        return Bijsnijden::isWitruimte(c.unicode()) || Bijsnijden::isRegeleinde(c.unicode());
    };
    const QString t = !cel.isEmpty() && (weg(cel.front()) || weg(cel.back()))
                          ? Bijsnijden::witruimteEnRegeleinden(cel)
                          : cel;
    const bool formule = !t.isEmpty() && (t[0] == u'=' || t[0] == u'+' || t[0] == u'-' || t[0] == u'@');
    const bool aanhalen =
        formule || std::any_of(t.begin(), t.end(), [](QChar c) {
            return c == u';' || c == u'"' || c == u',' || Bijsnijden::isRegeleinde(c.unicode());
        });
    if (!aanhalen) {
        uit += t;
        return;
    }
    uit += formule ? u"\"\t"_s : u"\""_s;
    for (qsizetype van = 0;;) {
        const qsizetype aanhalingsteken = t.indexOf(u'"', van);
        if (aanhalingsteken < 0) {
            uit += QStringView(t).sliced(van);
            break;
        }
        uit += QStringView(t).sliced(van, aanhalingsteken + 1 - van);
        uit += u'"';
        van = aanhalingsteken + 1;
    }
    uit += u'"';
}

} // namespace

QString csvCel(const QString& cel) {
    QString uit;
    voegCelToe(uit, cel);
    return uit;
}

QString csvTekst(const QList<QStringList>& tabel) {
    qsizetype lengte = 1;
    for (const QStringList& rij : tabel)
        for (const QString& cel : rij)
            lengte += cel.size() + 1;
    QString uit;
    // Room for the cells and their separators; quotes that come on top grow it once more at most.
    uit.reserve(lengte + lengte / 16 + 2 * tabel.size());
    uit += QChar(0xFEFF);
    for (qsizetype r = 0; r < tabel.size(); ++r) {
        if (r > 0)
            uit += u"\r\n"_s;
        const QStringList& rij = tabel.at(r);
        for (qsizetype c = 0; c < rij.size(); ++c) {
            if (c > 0)
                uit += u';';
            voegCelToe(uit, rij.at(c));
        }
    }
    return uit;
}
