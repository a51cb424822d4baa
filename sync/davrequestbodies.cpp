/*
 * Builds the XML bodies of the PROPFIND, sync-collection, calendar-multiget, PROPPATCH and
 * MKCALENDAR requests. Each function makes its own Body, which starts the document and declares
 * the four namespaces, then writes its elements through that Body's QXmlStreamWriter and takes the
 * bytes from finish. writeProp writes the prop element that names properties without values, which
 * is how PROPFIND and both REPORTs ask for properties.
 */
#include "davrequestbodies.h"

#include <QXmlStreamWriter>

#include <utility>

namespace {
// The prefixes we write; the server answers with its own.
const std::pair<QString, QString> prefixes[] = {
    { DavNamespace::dav, QStringLiteral("d") },
    { DavNamespace::caldav, QStringLiteral("c") },
    { DavNamespace::calendarServer, QStringLiteral("cs") },
    { DavNamespace::dayspark, QStringLiteral("ds") },
};

// m_data is declared before m_xml, so it is constructed first; the writer is built pointing at it
// and writes every byte there.
class Body
{
public:
    Body()
        : m_xml(&m_data)
    {
        // The namespaces are declared before any element is open, so they go onto the first
        // element written, the root, and every element below it uses the short prefixes.
        m_xml.writeStartDocument();
        for (const auto &[space, prefix] : prefixes)
            m_xml.writeNamespace(space, prefix);
    }

    QXmlStreamWriter &xml() { return m_xml; }

    QByteArray finish()
    {
        // writeEndDocument closes any element still open before the bytes are returned.
        m_xml.writeEndDocument();
        return m_data;
    }

private:
    QByteArray m_data;
    QXmlStreamWriter m_xml;
};

// Each property is an empty element, so asking for displayname gives
// <d:prop><d:displayname/></d:prop>.
void writeProp(QXmlStreamWriter &xml, const QList<DavName> &properties)
{
    xml.writeStartElement(DavNamespace::dav, QStringLiteral("prop"));
    for (const DavName &name : properties)
        xml.writeEmptyElement(name.space, name.local);
    xml.writeEndElement();
}
} // namespace

namespace DavRequestBodies {
QByteArray propfind(const QList<DavName> &properties)
{
    Body body;
    body.xml().writeStartElement(DavNamespace::dav, QStringLiteral("propfind"));
    writeProp(body.xml(), properties);
    body.xml().writeEndElement();
    return body.finish();
}

QByteArray syncCollection(const QString &token)
{
    Body body;
    QXmlStreamWriter &xml = body.xml();
    xml.writeStartElement(DavNamespace::dav, QStringLiteral("sync-collection"));
    // An empty token still writes the element, with no text, which asks for the whole calendar.
    xml.writeTextElement(DavNamespace::dav, QStringLiteral("sync-token"), token);
    // Level 1 asks only for the calendar's direct members.
    xml.writeTextElement(DavNamespace::dav, QStringLiteral("sync-level"), QStringLiteral("1"));
    writeProp(xml, { { DavNamespace::dav, QStringLiteral("getetag") } });
    xml.writeEndElement();
    return body.finish();
}

QByteArray calendarMultiget(const QList<QUrl> &hrefs)
{
    Body body;
    QXmlStreamWriter &xml = body.xml();
    xml.writeStartElement(DavNamespace::caldav, QStringLiteral("calendar-multiget"));
    writeProp(xml,
        { { DavNamespace::dav, QStringLiteral("getetag") },
            { DavNamespace::caldav, QStringLiteral("calendar-data") } });
    for (const QUrl &href : hrefs)
        xml.writeTextElement(DavNamespace::dav, QStringLiteral("href"),
            QString::fromLatin1(href.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)));
    xml.writeEndElement();
    return body.finish();
}

QByteArray proppatchMark()
{
    Body body;
    QXmlStreamWriter &xml = body.xml();
    xml.writeStartElement(DavNamespace::dav, QStringLiteral("propertyupdate"));
    xml.writeStartElement(DavNamespace::dav, QStringLiteral("set"));
    xml.writeStartElement(DavNamespace::dav, QStringLiteral("prop"));
    xml.writeTextElement(DavNamespace::dayspark, markName, markValue);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    return body.finish();
}

QByteArray mkcalendar(const QString &displayName, bool withMark)
{
    Body body;
    QXmlStreamWriter &xml = body.xml();
    xml.writeStartElement(DavNamespace::caldav, QStringLiteral("mkcalendar"));
    xml.writeStartElement(DavNamespace::dav, QStringLiteral("set"));
    xml.writeStartElement(DavNamespace::dav, QStringLiteral("prop"));
    xml.writeTextElement(DavNamespace::dav, QStringLiteral("displayname"), displayName);
    // The component set names only VEVENT, so the new calendar takes events alone.
    xml.writeStartElement(DavNamespace::caldav, QStringLiteral("supported-calendar-component-set"));
    xml.writeEmptyElement(DavNamespace::caldav, QStringLiteral("comp"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VEVENT"));
    xml.writeEndElement();
    if (withMark)
        xml.writeTextElement(DavNamespace::dayspark, markName, markValue);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    return body.finish();
}
} // namespace DavRequestBodies
