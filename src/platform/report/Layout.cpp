/*
 * Turns the JSON text of a layout into a Layout value, checking it on the way. Layout::load
 * fetches the bytes and Layout::fromJson goes down through page, sections and controls, with one
 * read function for each level. A level wraps its JSON object in a Reader, whose constructor
 * settles which keys may stand there before a value is taken. Fonts are handed downwards, from the
 * built-in style to the layout, its sections and their controls, and a level overrides just what
 * it names. The first check that fails throws ReportError, so a caller gets a complete Layout or
 * none.
 */
#include "platform/report/Layout.h"

#include "platform/report/ReportError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QSizeF>

namespace report {

namespace {

// Reads one JSON object of a layout, refusing keys it does not know, so that
// a misspelt key in a layout fails at once instead of printing as designed.
class Reader
{
public:
    // The keys are checked here, so a caller's list of known keys must name whatever it reads
    // later; a key left out of the list is refused as soon as a layout uses it. The text in where
    // opens the messages and grows on the way down, as in "Layout x.json section Detail control
    // Total".
    Reader(const QJsonObject &object, QString where, const QStringList &known)
        : m_object(object), m_where(std::move(where))
    {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!known.contains(it.key()))
                fail(QStringLiteral("unknown key \"%1\"").arg(it.key()));
    }

    bool has(const char *key) const { return m_object.contains(QLatin1String(key)); }
    QJsonValue value(const char *key) const { return m_object.value(QLatin1String(key)); }

    QString text(const char *key, const QString &otherwise = {}) const
    {
        const QJsonValue v = value(key);
        // A missing key reads as Undefined, an explicit null as Null. Just the first takes the
        // fallback, so "name": null is refused instead of counting as not given; the other readers
        // here draw the same line.
        if (v.isUndefined())
            return otherwise;
        if (!v.isString())
            fail(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
        return v.toString();
    }
    int twips(const char *key, int otherwise = 0) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return otherwise;
        // Casting to a whole number and back changes a value with a fraction: 12.5 becomes 12 and
        // is refused, 240.0 passes. Negative numbers pass too; callers that need a size above 0
        // test for it themselves.
        if (!v.isDouble() || v.toDouble() != double(qint64(v.toDouble())))
            fail(QStringLiteral("\"%1\" must be a whole number of twips").arg(QLatin1String(key)));
        return v.toInt();
    }
    double number(const char *key, double otherwise) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return otherwise;
        if (!v.isDouble())
            fail(QStringLiteral("\"%1\" must be a number").arg(QLatin1String(key)));
        return v.toDouble();
    }
    bool flag(const char *key, bool otherwise) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return otherwise;
        if (!v.isBool())
            fail(QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key)));
        return v.toBool();
    }
    QJsonObject object(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isUndefined() && !v.isObject())
            fail(QStringLiteral("\"%1\" must be an object").arg(QLatin1String(key)));
        // A missing key gives an empty object, which a Reader accepts, so readFont and readPage
        // run on their fallbacks alone when a layout leaves the part out. array() likewise gives
        // an empty list.
        return v.toObject();
    }
    QJsonArray array(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isUndefined() && !v.isArray())
            fail(QStringLiteral("\"%1\" must be a list").arg(QLatin1String(key)));
        return v.toArray();
    }
    // One of the given words, by position.
    int choice(const char *key, const QStringList &words, int otherwise) const
    {
        // Asked first because text() would answer an empty string for a missing key, which is not
        // among the words and would fail. A key given as "" does fail.
        if (!has(key))
            return otherwise;
        const qsizetype at = words.indexOf(text(key));
        if (at < 0)
            fail(QStringLiteral("\"%1\" must be one of %2")
                     .arg(QLatin1String(key), words.join(QStringLiteral(", "))));
        // Callers cast this position to an enum, so their word lists must keep the order of the
        // enumerators: "textBox" stands at 1, as ControlType::TextBox does. The comparison is
        // case-sensitive.
        return int(at);
    }

    [[noreturn]] void fail(const QString &what) const
    {
        throw ReportError(m_where + QStringLiteral(": ") + what);
    }
    const QString &where() const { return m_where; }

private:
    QJsonObject m_object;
    QString m_where;
};

// The font comes in as a copy of the inherited style and leaves with the given keys replaced. With
// Arial at 10 points above it, {"bold": true} gives bold Arial at 10 points.
FontStyle readFont(const QJsonObject &object, const QString &where, FontStyle font)
{
    const Reader r(object, where,
                   {QStringLiteral("family"), QStringLiteral("size"), QStringLiteral("bold"),
                    QStringLiteral("italic"), QStringLiteral("underline"), QStringLiteral("fixedPitch")});
    if (r.has("family")) {
        const QJsonValue family = r.value("family");
        // A given family replaces the inherited ones as a whole and is not added to them. An empty
        // list therefore leaves no family, for which makeFont in Report.cpp takes the
        // application's default font.
        font.families.clear();
        if (family.isString())
            font.families.append(family.toString());
        else if (family.isArray())
            for (const QJsonValue &name : family.toArray())
                font.families.append(name.toString());
        else
            r.fail(QStringLiteral("\"family\" must be a name or a list of names"));
    }
    font.pointSize = r.number("size", font.pointSize);
    if (font.pointSize <= 0)
        r.fail(QStringLiteral("\"size\" must be above 0"));
    font.bold = r.flag("bold", font.bold);
    font.italic = r.flag("italic", font.italic);
    font.underline = r.flag("underline", font.underline);
    font.fixedPitch = r.flag("fixedPitch", font.fixedPitch);
    return font;
}

Control readControl(const QJsonObject &object, const QString &where, const FontStyle &sectionFont)
{
    const Reader r(object, where,
                   {QStringLiteral("type"), QStringLiteral("name"), QStringLiteral("left"),
                    QStringLiteral("top"), QStringLiteral("width"), QStringLiteral("height"),
                    QStringLiteral("caption"), QStringLiteral("field"), QStringLiteral("format"),
                    QStringLiteral("alignment"), QStringLiteral("visible"), QStringLiteral("canGrow"),
                    QStringLiteral("overRows"), QStringLiteral("lineWidth"), QStringLiteral("font")});
    Control c;
    // The -1 comes back just for a missing "type", since a word not in the list has already thrown
    // inside choice(). The enum's underlying type is int, so it can carry the -1 as far as the
    // test below.
    c.type = ControlType(r.choice(
        "type",
        {QStringLiteral("label"), QStringLiteral("textBox"), QStringLiteral("line"), QStringLiteral("box")},
        -1));
    if (int(c.type) < 0)
        r.fail(QStringLiteral("a control needs its \"type\""));
    c.name = r.text("name");
    c.left = r.twips("left");
    c.top = r.twips("top");
    c.width = r.twips("width");
    c.height = r.twips("height");
    c.caption = r.text("caption");
    c.field = r.text("field");
    c.format = r.text("format");
    c.alignment = Alignment(r.choice(
        "alignment", {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")}, 0));
    c.visible = r.flag("visible", true);
    c.canGrow = r.flag("canGrow", false);
    c.overRows = r.flag("overRows", false);
    c.lineWidth = r.twips("lineWidth", c.lineWidth);
    // The finished style is stored in the control, so drawing need not look up its section or
    // layout, and Section keeps no font of its own.
    c.font = readFont(r.object("font"), where + QStringLiteral(" font"), sectionFont);
    if (c.type == ControlType::TextBox && c.field.isEmpty())
        r.fail(QStringLiteral("a text box needs its \"field\""));
    // Lines and boxes are exempt because a level line has a height of 0 and an upright one a width
    // of 0. For a label or text box the width sets where its lines break.
    if ((c.type == ControlType::Label || c.type == ControlType::TextBox) && (c.width <= 0 || c.height <= 0))
        r.fail(QStringLiteral("a label or text box needs a width and a height above 0"));
    return c;
}

Section readSection(const QJsonObject &object, const QString &where, const FontStyle &layoutFont)
{
    const Reader r(object, where,
                   {QStringLiteral("name"), QStringLiteral("kind"), QStringLiteral("height"),
                    QStringLiteral("visible"), QStringLiteral("font"), QStringLiteral("controls")});
    Section s;
    s.name = r.text("name");
    if (s.name.isEmpty())
        r.fail(QStringLiteral("a section needs its \"name\""));
    s.kind = SectionKind(
        r.choice("kind",
                 {QStringLiteral("reportHeader"), QStringLiteral("pageHeader"), QStringLiteral("detail"),
                  QStringLiteral("pageFooter"), QStringLiteral("reportFooter")},
                 -1));
    if (int(s.kind) < 0)
        r.fail(QStringLiteral("a section needs its \"kind\""));
    s.height = r.twips("height");
    s.visible = r.flag("visible", true);
    const FontStyle font = readFont(r.object("font"), where + QStringLiteral(" font"), layoutFont);
    const QJsonArray controls = r.array("controls");
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (!controls.at(i).isObject())
            r.fail(QStringLiteral("control %1 must be an object").arg(i + 1));
        // The name is read ahead of the Reader so that an error inside the control can say which
        // one it is. Missing or not a text, it comes out empty and the position from 1 is used, as
        // in "control 3".
        const QString name = controls.at(i).toObject().value(QStringLiteral("name")).toString();
        s.controls.append(readControl(
            controls.at(i).toObject(),
            where + QStringLiteral(" control ") + (name.isEmpty() ? QString::number(i + 1) : name), font));
    }
    return s;
}

void readPage(const QJsonObject &object, const QString &where, PageSetup &page)
{
    const Reader r(object, where,
                   {QStringLiteral("size"), QStringLiteral("width"), QStringLiteral("height"),
                    QStringLiteral("orientation"), QStringLiteral("margins")});
    if (r.has("size")) {
        static const QList<std::pair<QString, QPageSize::PageSizeId>> sizes = {
            {QStringLiteral("A4"), QPageSize::A4},
            {QStringLiteral("A5"), QPageSize::A5},
            {QStringLiteral("Letter"), QPageSize::Letter},
            {QStringLiteral("Legal"), QPageSize::Legal}};
        const QString name = r.text("size");
        const auto it =
            std::find_if(sizes.begin(), sizes.end(), [&](const auto &s) { return s.first == name; });
        if (it == sizes.end())
            r.fail(QStringLiteral("\"size\" must be A4, A5, Letter or Legal (or give width and height)"));
        // QPageSize gives upright points and a point is 20 twips, so Letter at 612 by 792 points
        // becomes 12240 by 15840.
        const QSizeF points = QPageSize(it->second).size(QPageSize::Point);
        page.width = qRound(points.width() * 20);
        page.height = qRound(points.height() * 20);
    }
    // Applied after "size", so a width or height given beside it wins: Letter with "height": 10000
    // gives 12240 by 10000 twips. Without any of the three, the defaults of PageSetup stay.
    page.width = r.twips("width", page.width);
    page.height = r.twips("height", page.height);
    if (page.width <= 0 || page.height <= 0)
        r.fail(QStringLiteral("the page needs a width and a height above 0"));
    page.orientation = Orientation(
        r.choice("orientation",
                 {QStringLiteral("printer"), QStringLiteral("portrait"), QStringLiteral("landscape")}, 0));
    const QJsonObject margins = r.object("margins");
    // Margins have a Reader of their own, so a misspelt side is refused as well. A side not given
    // becomes 0.
    const Reader m(
        margins, where + QStringLiteral(" margins"),
        {QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("right"), QStringLiteral("bottom")});
    page.marginLeft = m.twips("left");
    page.marginTop = m.twips("top");
    page.marginRight = m.twips("right");
    page.marginBottom = m.twips("bottom");
}

} // namespace

Layout Layout::fromJson(const QByteArray &json, const QString &source)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull())
        throw ReportError(QStringLiteral("The layout %1 cannot be read: %2 (at character %3).")
                              .arg(source, error.errorString())
                              .arg(error.offset));
    if (!document.isObject())
        throw ReportError(QStringLiteral("The layout %1 is not a JSON object.").arg(source));
    const Reader r(document.object(), QStringLiteral("Layout ") + source,
                   {QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("page"),
                    QStringLiteral("font"), QStringLiteral("sections")});
    Layout layout;
    layout.name = r.text("name");
    layout.title = r.text("title", layout.name);
    readPage(r.object("page"), r.where() + QStringLiteral(" page"), layout.page);
    FontStyle defaultFont;
    defaultFont.families = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("DejaVu Sans")};
    const FontStyle font = readFont(r.object("font"), r.where() + QStringLiteral(" font"), defaultFont);
    const QJsonArray sections = r.array("sections");
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (!sections.at(i).isObject())
            r.fail(QStringLiteral("section %1 must be an object").arg(i + 1));
        const QString name = sections.at(i).toObject().value(QStringLiteral("name")).toString();
        // Sections keep the order of the file, and Engine::kinds in Report.cpp hands out those of
        // one kind in that order, so it decides which of two page headers prints first.
        layout.sections.append(readSection(sections.at(i).toObject(),
                                           r.where() + QStringLiteral(" section ") +
                                               (name.isEmpty() ? QString::number(i + 1) : name),
                                           font));
    }
    return layout;
}

Layout Layout::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("The layout %1 cannot be opened: %2").arg(path, file.errorString()));
    return fromJson(file.readAll(), path);
}

} // namespace report
