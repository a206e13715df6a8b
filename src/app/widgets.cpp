// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets.h"
#include "app/regels.h"
#include "app/svg.h"
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <future>

QString withoutMnemonic(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        out += caption[i];
    }
    return out;
}

QStringList breekInRegels(const QString& tekst, const QFont& font, qreal breedte, const QTextOption& opt) {
    QStringList regels;
    QTextLayout layout(tekst, font);
    layout.setTextOption(opt);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(breedte);
        regels << tekst.mid(l.textStart(), l.textLength());
    }
    layout.endLayout();
    if (regels.isEmpty())
        regels << QString();
    return regels;
}

namespace {

// Splits at every run of three or more spaces (the gaps that set text apart on
// the old screens). A plain scan: the first caption painted would otherwise
// compile a regular expression, which costs the splash a millisecond.
QStringList splitAtRuns(const QString& s) {
    QStringList pieces;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < s.size();) {
        if (s[i] != u' ') {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < s.size() && s[j] == u' ')
            ++j;
        if (j - i >= 3) {
            pieces << s.mid(begin, i - begin);
            begin = j;
        }
        i = j;
    }
    pieces << s.mid(begin);
    return pieces;
}

// A run of three or more blanks inside a caption marks where its line ends;
// within those pieces, text wraps at word boundaries to the width.
QStringList layoutLines(const QString& text, const QFont& font, qreal width) {
    QStringList lines;
    const QStringList hard = text.split(u'\n');
    for (const QString& h : hard) {
        QStringList pieces = splitAtRuns(h);
        // Leading or trailing runs only pad the caption; they make no empty line.
        if (pieces.size() > 1 && pieces.first().isEmpty())
            pieces.removeFirst();
        if (pieces.size() > 1 && pieces.last().isEmpty())
            pieces.removeLast();
        QTextOption opt;
        opt.setWrapMode(QTextOption::WordWrap);
        for (const QString& piece : pieces)
            for (const QString& line : breekInRegels(piece, font, width, opt))
                lines << line.trimmed();
    }
    return lines;
}

void scaledPainter(QPainter& p, const QWidget* w, const QRectF& design) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (design.width() > 0 && design.height() > 0) {
        p.scale(w->width() / design.width(), w->height() / design.height());
    }
}

// Screen readers: a caption reads as text (or, when it can be clicked, as a
// button), a picture as a graphic; their names are their accessible names.
QAccessibleInterface* toegankelijk(const QString& klasse, QObject* o) {
    if (!o || !o->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(o);
    if (klasse == QLatin1String("Caption")) {
        const bool klikbaar = static_cast<Caption*>(o)->isKlikbaar();
        return new QAccessibleWidget(w, klikbaar ? QAccessible::Button : QAccessible::StaticText);
    }
    if (klasse == QLatin1String("Picture"))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    return nullptr;
}

void installeerToegankelijkheid() {
    static const bool klaar = (QAccessible::installFactory(toegankelijk), true);
    Q_UNUSED(klaar);
}

} // namespace

// ---------------------------------------------------------------- Caption

Caption::Caption(QWidget* parent, const QString& text, const TextStyle& st) : QWidget(parent), m_style(st) {
    installeerToegankelijkheid();
    setText(text);
    setFocusPolicy(Qt::NoFocus);
}

void Caption::setText(const QString& t) {
    m_text = t;
    setAccessibleName(withoutMnemonic(t).simplified());
    update();
}

void Caption::setStyle(const TextStyle& st) {
    m_style = st;
    update();
}

QStringList Caption::lines() const {
    const qreal margin = m_style.rand ? 3 : 1;
    return layoutLines(m_text, m_style.font(), m_design.width() - 2 * margin);
}

void Caption::paintEvent(QPaintEvent*) {
    QPainter p(this);
    scaledPainter(p, this, m_design);
    const QRectF r(0, 0, m_design.width(), m_design.height());
    if (m_style.grond.isValid())
        p.fillRect(r, m_style.grond);
    if (m_style.rand) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // A frame or a coloured field without text: no font to load.
    if (m_text.isEmpty())
        return;
    const qreal margin = m_style.rand ? 3 : 1;
    const QFont f = m_style.font();
    p.setFont(f);
    p.setPen(m_style.kleur);
    const QStringList ls = lines();
    const QFontMetricsF fm(f);
    const qreal lh = fm.lineSpacing();
    const qreal total = lh * ls.size();
    qreal y = margin;
    if (m_style.align & Qt::AlignVCenter)
        y = (r.height() - total) / 2;
    else if (m_style.align & Qt::AlignBottom)
        y = r.height() - margin - total;
    const Qt::Alignment h = m_style.align & Qt::AlignHorizontal_Mask;
    for (const QString& line : ls) {
        p.drawText(QRectF(margin, y, r.width() - 2 * margin, lh), int(h | Qt::AlignTop), line);
        y += lh;
    }
}

void kondigAan(QWidget* w, const QString& tekst) {
    if (!w)
        return;
    w->setAccessibleName(tekst); // tells of the name change itself
    QAccessibleEvent alert(w, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

bool isKlikToets(const QKeyEvent* e) {
    if (e->isAutoRepeat() || (e->modifiers() & ~Qt::KeypadModifier))
        return false;
    const int k = e->key();
    return k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Select;
}

// A caption or picture that answers a click is reached with Tab as well (not
// by a click: a child using the mouse gets no ring on the box it clicked).
void Caption::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&Caption::clicked))
        setFocusPolicy(Qt::TabFocus);
    QWidget::connectNotify(signal);
}

void Caption::keyPressEvent(QKeyEvent* e) {
    if (isKlikbaar() && isKlikToets(e))
        emit clicked();
    else
        QWidget::keyPressEvent(e);
}

void Caption::mousePressEvent(QMouseEvent* e) {
    m_pressed = e->button() == Qt::LeftButton;
    QWidget::mousePressEvent(e);
}

void Caption::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

// ---------------------------------------------------------------- Button

Button::Button(QWidget* parent, const QString& caption, const TextStyle& st, const QColor& ground)
    : QPushButton(caption, parent), m_style(st), m_ground(ground) {
    setAccessibleName(withoutMnemonic(caption).simplified());
}

void Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    scaledPainter(p, this, m_design);
    const QRectF r(0, 0, m_design.width(), m_design.height());
    const QColor ground = m_ground.isValid() ? m_ground : QColor(0xF0, 0xF0, 0xF0);
    const bool down = isDown();
    p.fillRect(r, isEnabled() ? ground : ground.lighter(105));
    // A raised bevel, sunk while pressed.
    const QColor light = down ? QColor(0x69, 0x69, 0x69) : Qt::white;
    const QColor dark = down ? Qt::white : QColor(0x69, 0x69, 0x69);
    p.setPen(QPen(light, 1.5));
    p.drawLine(QPointF(0.75, r.height() - 1), QPointF(0.75, 0.75));
    p.drawLine(QPointF(0.75, 0.75), QPointF(r.width() - 1, 0.75));
    p.setPen(QPen(dark, 1.5));
    p.drawLine(QPointF(r.width() - 0.75, 0.75), QPointF(r.width() - 0.75, r.height() - 0.75));
    p.drawLine(QPointF(r.width() - 0.75, r.height() - 0.75), QPointF(0.75, r.height() - 0.75));
    p.setFont(m_style.font());
    p.setPen(isEnabled() ? m_style.kleur : QColor(0x80, 0x80, 0x80));
    const qreal shift = down ? 1 : 0;
    p.drawText(r.adjusted(3 + shift, 2 + shift, -3 + shift, -2 + shift),
               int(Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic), text());
}

void Button::keyPressEvent(QKeyEvent* e) {
    // Outside dialogs a push button takes only Space; Enter clicks it as well.
    if (isKlikToets(e) && e->key() != Qt::Key_Space) {
        if (isEnabled())
            click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

// ---------------------------------------------------------------- text boxes

namespace {
void paintBox(QWidget* w, const TextStyle& st) {
    QPalette pal = w->palette();
    const QColor ground = st.grond.isValid() ? st.grond : QColor(Qt::white);
    pal.setColor(QPalette::Base, ground);
    pal.setColor(QPalette::Window, ground);
    pal.setColor(QPalette::Text, st.kleur);
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

LineBox::LineBox(QWidget* parent, const TextStyle& st, bool border) : QLineEdit(parent), m_style(st) {
    setFrame(border);
    paintBox(this, st);
    setAlignment(st.align & Qt::AlignHorizontal_Mask);
    setFont(st.font());
    setTextMargins(0, 0, 0, 0);
}

void LineBox::applyScale(double s) {
    setFont(arial(qRound(m_style.pixels() * s), m_style.bold, m_style.onderstreept));
}

void LineBox::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::ReadOnlyChange)
        setFocusPolicy(isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
}

TextBox::TextBox(QWidget* parent, const TextStyle& st, bool border, bool scrollBar)
    : QPlainTextEdit(parent), m_style(st) {
    if (!border)
        setFrameShape(QFrame::NoFrame);
    paintBox(this, st);
    viewport()->setAutoFillBackground(true);
    setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WordWrap);
    setTabChangesFocus(true);              // Tab moves on; a child never types a tab
    document()->setUseDesignMetrics(true); // advances in proportion at every size
    setFont(st.font());
    if (st.align & Qt::AlignHCenter) {
        QTextOption o = document()->defaultTextOption();
        o.setAlignment(Qt::AlignHCenter);
        document()->setDefaultTextOption(o);
    }
}

namespace {
// Room left at the end of every line broken at the design size: at small pixel
// sizes glyphs come out up to about 2 % wider than in proportion.
constexpr double kRegelReserve = 0.97;
constexpr double kDocumentMarge = 4; // round the text: design units, or pixels in a box of a line or two
} // namespace

void TextBox::setText(const QString& t) {
    m_tekst = t;
    m_afgebrokenOp = -1;
    toonTekst();
}

void TextBox::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::ReadOnlyChange) {
        if (isReadOnly()) // what was typed stays
            m_tekst = toPlainText();
        m_afgebrokenOp = -1;
        toonTekst();
    }
}

QList<QStringList> TextBox::alineas() const {
    const double balk = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : 18;
    const double breedte = (m_design.width() - 2 * frameWidth() - balk - 2 * kDocumentMarge) * kRegelReserve;
    QTextOption opt = document()->defaultTextOption();
    opt.setWrapMode(QTextOption::WordWrap);
    opt.setUseDesignMetrics(true);
    QList<QStringList> uit;
    for (const QString& alinea : m_tekst.split(u'\n'))
        uit << breekInRegels(alinea, m_style.font(), breedte, opt);
    return uit;
}

void TextBox::toonTekst() {
    // Typed text wraps as it is typed.
    if (!isReadOnly()) {
        setFocusPolicy(Qt::StrongFocus);
        if (toPlainText() != m_tekst)
            setPlainText(m_tekst);
        return;
    }
    if (m_afgebrokenOp == m_design.width())
        return;
    m_afgebrokenOp = m_design.width();
    // Each line of the design ends in a line separator; the paragraphs stay.
    QStringList getoond;
    qsizetype regels = 0;
    for (const QStringList& a : alineas()) {
        getoond << a.join(QChar::LineSeparator);
        regels += a.size();
    }
    setPlainText(getoond.join(u'\n'));
    // Tab stops here only when there is text to scroll to (by the arrow keys).
    const double ruimte = m_design.height() - 2 * frameWidth() - 2 * kDocumentMarge;
    const bool schuift = double(regels) * QFontMetricsF(m_style.font()).lineSpacing() > ruimte;
    setFocusPolicy(schuift ? Qt::StrongFocus : Qt::ClickFocus);
}

void TextBox::applyScale(double s) {
    // A fractional size and a scaled margin: the text keeps its proportions at
    // every size of the display (whole pixel sizes would not).
    QFont f = m_style.font();
    f.setPointSizeF(m_style.pixels() * s * 72.0 / qMax(1, logicalDpiY()));
    setFont(f);
    if (m_afgebrokenOp != m_design.width())
        toonTekst();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return; // a box of a line or two
    document()->setDocumentMargin(kDocumentMarge * s);
    // The frame keeps its pixel width: a strip at the right takes up what the
    // frame leaves over, so the text's width stays in proportion.
    const int balk =
        verticalScrollBar()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const double ontwerp = s * (m_design.width() - 2 * frameWidth() - 18);
    const int over = int(std::floor(width() - 2 * frameWidth() - balk - ontwerp));
    setViewportMargins(0, 0, qMax(0, over), 0);
}

// ---------------------------------------------------------------- Picture

Picture::Picture(QWidget* parent) : QWidget(parent) {
    installeerToegankelijkheid();
    setFocusPolicy(Qt::NoFocus);
}
Picture::~Picture() = default;

namespace {

// A picture file of this program is a few hundred kilobytes; far larger is none.
constexpr qint64 kGrootsteBeeldBestand = 64LL << 20;
// Decoded, a picture takes 4 bytes a pixel: at most 64 MB, however large the
// file says it is.
constexpr qint64 kGrootstePixels = 4096LL * 4096;

bool isSvg(const QString& path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

bool pastIn(const QSize& maat, const QSize& grootste) {
    if (maat.isEmpty())
        return false;
    if (qint64(maat.width()) * maat.height() > kGrootstePixels)
        return false;
    return !grootste.isValid() || (maat.width() <= grootste.width() && maat.height() <= grootste.height());
}

// Loads `path` into `beeld` or `tekening` (whichever applies) after the checks
// that proefBeeld describes.
BeeldProef laadBeeld(const QString& path, const QSize& grootste, QImage* beeld,
                     std::shared_ptr<svgbeeld::Tekening>* tekening) {
    const QFileInfo fi(path);
    if (!fi.exists())
        return BeeldProef::Ontbreekt;
    // Checked before anything opens the file: opening a pipe waits for a writer.
    if (!fi.isFile())
        return BeeldProef::GeenBestand;
    if (fi.size() > kGrootsteBeeldBestand)
        return BeeldProef::TeGroot;
    if (isSvg(path)) {
        auto r = svgbeeld::lees(path);
        if (!r)
            return BeeldProef::Onleesbaar;
        // Drawn at the size it is shown at; its declared size only counts where
        // it is shown at its own size.
        if (grootste.isValid() && !pastIn(r->defaultSize(), grootste))
            return BeeldProef::TeGroot;
        if (tekening)
            *tekening = std::move(r);
        return BeeldProef::Goed;
    }
    // Screens are created afresh on every visit: keep the pictures decoded
    // last, within a few megabytes (cost in kB).
    static QCache<QString, QImage> decoded(8 * 1024);
    const QString key = path + u'|' + QString::number(fi.size()) + u'|' +
                        QString::number(fi.lastModified().toMSecsSinceEpoch());
    if (const QImage* known = decoded.object(key)) {
        if (!pastIn(known->size(), grootste))
            return BeeldProef::TeGroot;
        if (beeld)
            *beeld = *known;
        return BeeldProef::Goed;
    }
    QImageReader reader(path);
    // The size from the header, before a pixel is decoded.
    if (!reader.canRead())
        return BeeldProef::Onleesbaar;
    if (!pastIn(reader.size(), grootste))
        return reader.size().isValid() ? BeeldProef::TeGroot : BeeldProef::Onleesbaar;
    const bool gif = reader.format() == "gif";
    QImage gelezen = reader.read();
    if (gelezen.isNull())
        return BeeldProef::Onleesbaar;
    // A GIF has at most 256 colours, yet decodes to 4 bytes a pixel: kept with
    // a colour table it takes a quarter (the conversion keeps the exact colours
    // when there are no more than 256).
    if (gif && gelezen.depth() > 8)
        gelezen = gelezen.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither);
    decoded.insert(key, new QImage(gelezen), qMax<qsizetype>(1, gelezen.sizeInBytes() / 1024));
    if (beeld)
        *beeld = std::move(gelezen);
    return BeeldProef::Goed;
}

// Draws an SVG, or stretches a picture, over `px` pixels of a transparent
// device (a screen's pixmap, or an image on another thread).
void tekenOp(QPaintDevice& doel, const QSize& px, svgbeeld::Tekening* tekening, const QImage& beeld) {
    QPainter c(&doel);
    c.setRenderHint(QPainter::SmoothPixmapTransform);
    c.setRenderHint(QPainter::Antialiasing);
    if (tekening)
        tekening->render(&c, QRectF(QPointF(0, 0), QSizeF(px)));
    else
        c.drawImage(QRectF(QPointF(0, 0), QSizeF(px)), beeld);
}

// An SVG of the program's own drawn at `px` pixels when the program was built
// (tools/voorteken.cpp), or a null image when it was not drawn at that size.
QImage voorgetekend(const QString& path, const QSize& px) {
    if (!path.startsWith(QLatin1String(":/")))
        return QImage();
    const QResource bron(QStringLiteral(":/voorgetekend/%1-%2x%3.argb")
                             .arg(QFileInfo(path).completeBaseName())
                             .arg(px.width())
                             .arg(px.height()));
    if (!bron.isValid())
        return QImage();
    const QByteArray pixels = bron.uncompressedData();
    QImage beeld(px, QImage::Format_ARGB32_Premultiplied);
    if (beeld.isNull() || pixels.size() != beeld.sizeInBytes())
        return QImage();
    std::memcpy(beeld.bits(), pixels.constData(), size_t(pixels.size()));
    return beeld;
}

// The shared cache's key for a picture drawn at `px` pixels.
QString tekeningSleutel(const QString& source, const QSize& px) {
    return QStringLiteral("%1|%2x%3").arg(source).arg(px.width()).arg(px.height());
}

} // namespace

BeeldProef proefBeeld(const QString& path, const QSize& grootste) {
    QImage beeld;
    return laadBeeld(path, grootste, &beeld, nullptr);
}

void Picture::setSource(const QString& path, const QSize& grootste) {
    m_vooruit.reset();
    m_source = path;
    m_cache = QPixmap();
    m_image = QImage();
    m_svg.reset();
    m_svgLater = false;
    // A broken file gives an empty picture: nothing is drawn.
    if (!path.isEmpty())
        (void)laadBeeld(path, grootste, &m_image, &m_svg);
    update();
}

// What a thread reads and draws ahead for setSourceVooruit.
struct Picture::Vooruit {
    std::future<void> klaar; // waits for the thread when it goes
    std::shared_ptr<svgbeeld::Tekening> tekening;
    QImage getekend;
    bool voorgetekend = false; // drawn when the program was built: the SVG is read when needed
};

void Picture::setSourceVooruit(const QString& path, const QSize& px) {
    if (!isSvg(path) || px.isEmpty()) {
        setSource(path);
        return;
    }
    setSource(QString());
    m_source = path;
    auto v = std::make_shared<Vooruit>();
    Vooruit* ruw = v.get(); // the future in it keeps it until the thread is done
    QThread* gui = thread();
    v->klaar = std::async(std::launch::async, [ruw, path, px, gui] {
        if (QImage klaar = voorgetekend(path, px); !klaar.isNull()) {
            ruw->getekend = std::move(klaar);
            ruw->voorgetekend = true;
            return;
        }
        std::shared_ptr<svgbeeld::Tekening> tekening;
        if (laadBeeld(path, QSize(), nullptr, &tekening) != BeeldProef::Goed || !tekening)
            return;
        QImage beeld(px, QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::transparent);
        tekenOp(beeld, px, tekening.get(), QImage());
        // Drawn at another size later on, by the widget's own thread.
        tekening->verhuis(gui);
        ruw->tekening = std::move(tekening);
        ruw->getekend = std::move(beeld);
    });
    m_vooruit = std::move(v);
    update();
}

void Picture::neemVooruit() const {
    if (!m_vooruit)
        return;
    // Answers about the picture do not change it: they only come later.
    auto* self = const_cast<Picture*>(this);
    const std::shared_ptr<Vooruit> v = std::move(self->m_vooruit);
    v->klaar.wait();
    self->m_svg = v->tekening;
    self->m_svgLater = v->voorgetekend;
    if (!v->getekend.isNull()) {
        // The key first: the drawing is moved into the pixmap.
        const QString sleutel = tekeningSleutel(m_source, v->getekend.size());
        QPixmapCache::insert(sleutel, QPixmap::fromImage(std::move(v->getekend)));
    }
}

void Picture::neemSvg() const {
    neemVooruit();
    if (!m_svgLater)
        return;
    auto* self = const_cast<Picture*>(this); // as in neemVooruit
    self->m_svgLater = false;
    (void)laadBeeld(m_source, QSize(), nullptr, &self->m_svg);
}

bool Picture::isEmpty() const {
    neemVooruit();
    return m_image.isNull() && !m_svg && !m_svgLater;
}

QSize Picture::eigenMaat() const {
    neemSvg();
    return m_svg ? m_svg->defaultSize() : m_image.size();
}

void Picture::copyFrom(const Picture* other) {
    if (other)
        other->neemSvg();
    m_vooruit.reset();
    m_source = other ? other->m_source : QString();
    m_image = other ? other->m_image : QImage();
    m_svg = other ? other->m_svg : nullptr;
    m_svgLater = false; // the other's SVG was read above
    m_cache = QPixmap();
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    if (isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    const QSize px = (QSizeF(size()) * dpr).toSize();
    if (m_cache.size() != px) {
        // Drawing an SVG or smoothly scaling a large picture is slow: do it once per
        // picture and size, also across new instances of a screen.
        const QString key = tekeningSleutel(m_source, px);
        if (!m_source.isEmpty() && QPixmapCache::find(key, &m_cache)) {
            m_cache.setDevicePixelRatio(dpr);
            QPainter p(this);
            p.drawPixmap(0, 0, m_cache);
            return;
        }
        neemSvg();
        m_cache = QPixmap(px);
        m_cache.fill(Qt::transparent);
        tekenOp(m_cache, px, m_svg.get(), m_image);
        m_cache.setDevicePixelRatio(dpr);
        // Only now, with the painter gone: a pixmap being painted on is
        // copied whole by the cache instead of shared.
        if (!m_source.isEmpty())
            QPixmapCache::insert(key, m_cache);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
}

void Picture::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // A hidden picture (a hidden screen's) keeps no drawing of its own; the
    // shared cache may still hold it for its return.
    m_cache = QPixmap();
}

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void Picture::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&Picture::clicked))
        setFocusPolicy(Qt::TabFocus);
    QWidget::connectNotify(signal);
}

void Picture::keyPressEvent(QKeyEvent* e) {
    if (isKlikbaar() && isKlikToets(e))
        emit clicked();
    else
        QWidget::keyPressEvent(e);
}

// ---------------------------------------------------------------- LineShape

LineShape::LineShape(QWidget* parent, Kind kind) : QWidget(parent), m_kind(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, qMax(1.0, width() / qMax(1.0, m_design.width()) * 1.5)));
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    switch (m_kind) {
    case Slash:
        p.drawLine(r.bottomLeft(), r.topRight());
        break;
    case Vertical:
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    case Horizontal:
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
    }
}

namespace {
class CursorRest : public QObject {
  public:
    CursorRest() : m_flashTime(QApplication::cursorFlashTime()) {
        m_rest.setParent(this);
        m_rest.setObjectName(QStringLiteral("tmrCursorRust"));
        m_rest.setSingleShot(true);
        m_rest.setInterval(kCursorRestsAfterMs);
        connect(&m_rest, &QTimer::timeout, this, [this] {
            m_flashTime = QApplication::cursorFlashTime();
            QApplication::setCursorFlashTime(0);
        });
        m_rest.start();
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
            if (QApplication::cursorFlashTime() == 0 && m_flashTime > 0)
                QApplication::setCursorFlashTime(m_flashTime);
            m_rest.start();
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }

  private:
    QTimer m_rest;
    int m_flashTime;
};
} // namespace

void cursorRestsWhenIdle() {
    static CursorRest* rest = nullptr;
    if (rest || !qApp)
        return;
    rest = new CursorRest;
    rest->setParent(qApp);
    qApp->installEventFilter(rest);
}
