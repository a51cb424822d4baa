/*
 * Parses a WebDAV multistatus answer into its responses, its sync token and a count of the hrefs
 * it dropped. The Parser walks a QXmlStreamReader and tracks element depth itself in m_depth: each
 * start element raises it, and each reading method stops at the end element of the depth it
 * started at, lowering the depth as elements close. Limits on nesting, response count and text
 * length stop the parse by setting m_error, which every loop checks. Response hrefs are resolved
 * against the request URL and kept only when they share its origin and lie inside the scope.
 */
#include "multistatus.h"

#include "davurl.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {
// Matches by namespace URI, never by the prefix the server chose.
bool is(const QXmlStreamReader &xml, const QString &space, const char *local)
{
    return xml.namespaceUri() == space && xml.name() == QLatin1String(local);
}

// "HTTP/1.1 404 Not Found" → 404.
int statusCode(const QString &line)
{
    // simplified collapses runs of whitespace first; a line with no second word, or whose second
    // word is not a number, gives 0.
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    return parts.size() >= 2 ? parts.at(1).toInt() : 0;
}

class Parser
{
public:
    Parser(const QByteArray &data, const QUrl &requestUrl, const QUrl &scope, const MultiStatusLimits &limits)
        : m_xml(data)
        , m_requestUrl(requestUrl)
        , m_scope(scope)
        , m_limits(limits)
    {
    }

    DavResult<MultiStatus> run()
    {
        // The first start element is the root; entering it sets the depth to 1, the depth
        // nextChild(1) walks.
        if (!nextElement())
            return failure();
        if (!is(m_xml, DavNamespace::dav, "multistatus"))
            return SyncError(SyncError::Kind::malformedAnswer,
                QCoreApplication::translate("MultiStatus", "not a WebDAV multistatus"));
        while (nextChild(1)) {
            if (is(m_xml, DavNamespace::dav, "response")) {
                // The count rises before the response is read, so the parse stops as soon as the
                // limit is passed.
                if (++m_responsesSeen > m_limits.maxResponses)
                    return SyncError(SyncError::Kind::tooLarge,
                        QCoreApplication::translate("MultiStatus", "more than %1 resources in one answer")
                            .arg(m_limits.maxResponses));
                if (!readResponse())
                    return failure();
            } else if (is(m_xml, DavNamespace::dav, "sync-token")) {
                if (!readText(m_result.syncToken))
                    return failure();
            } else if (!skip()) {
                return failure();
            }
        }
        // nextChild also returns false on an error, so the loop ending does not by itself mean
        // success.
        if (m_error || m_xml.hasError())
            return failure();
        return m_result;
    }

private:
    // Moves to the next start element at any depth; false at the end or on an error.
    bool nextElement()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement())
                return enter();
        }
        return false;
    }

    bool enter()
    {
        // Every start element passes through here, so the nesting limit holds in every reading
        // method.
        if (++m_depth > m_limits.maxDepth) {
            m_error = SyncError(SyncError::Kind::malformedAnswer,
                QCoreApplication::translate("MultiStatus", "elements nested too deeply"));
            return false;
        }
        return true;
    }

    // Moves to the next child of the element at `depth`; false at its end.
    bool nextChild(int depth)
    {
        while (!m_error && !m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement())
                return enter();
            // The depth is compared before it drops. For an element at depth 2, its end element
            // returns false and leaves the depth at 1, its parent's; end elements of deeper
            // elements only lower it.
            if (m_xml.isEndElement() && m_depth-- == depth)
                return false;
        }
        return false;
    }

    // Reads past the current element.
    bool skip()
    {
        // The recursion consumes each child whole, so the loop ends at this element's own end.
        const int depth = m_depth;
        while (nextChild(depth)) {
            if (!skip())
                return false;
        }
        return !m_error && !m_xml.hasError();
    }

    bool addText(QString &text)
    {
        // The limit applies to the whole value, across the several character chunks the reader may
        // deliver for one text.
        if (text.size() + m_xml.text().size() > m_limits.maxTextLength) {
            m_error = SyncError(SyncError::Kind::tooLarge,
                QCoreApplication::translate("MultiStatus", "a value longer than %1 characters")
                    .arg(m_limits.maxTextLength));
            return false;
        }
        text += m_xml.text();
        return true;
    }

    // The text of the current element and everything inside it.
    bool readText(QString &text)
    {
        // Text inside nested elements is collected too, and their depth is tracked so the loop
        // stops at this element's end.
        const int depth = m_depth;
        while (!m_error && !m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isCharacters() && !addText(text))
                return false;
            if (m_xml.isStartElement() && !enter())
                return false;
            if (m_xml.isEndElement() && m_depth-- == depth)
                break;
        }
        text = text.trimmed();
        return !m_error && !m_xml.hasError();
    }

    QUrl resolve(const QString &href, bool &inScope)
    {
        // Relative hrefs are resolved against the request URL; an empty scope allows any path on
        // that origin.
        const QUrl url = m_requestUrl.resolved(QUrl(href.trimmed()));
        inScope
            = url.isValid() && sameOrigin(url, m_requestUrl) && (m_scope.isEmpty() || isWithin(url, m_scope));
        return url;
    }

    bool readResponse()
    {
        const int depth = m_depth;
        DavResponse response;
        bool hasHref = false;
        bool inScope = false;
        while (nextChild(depth)) {
            // Only the first href counts; any later one falls through to skip.
            if (is(m_xml, DavNamespace::dav, "href") && !hasHref) {
                QString href;
                if (!readText(href))
                    return false;
                response.href = resolve(href, inScope);
                hasHref = true;
            } else if (is(m_xml, DavNamespace::dav, "status")) {
                QString line;
                if (!readText(line))
                    return false;
                // A status for the whole response, apart from any propstat's status.
                response.status = statusCode(line);
            } else if (is(m_xml, DavNamespace::dav, "propstat")) {
                if (!readPropstat(response))
                    return false;
            } else if (!skip()) {
                return false;
            }
        }
        if (m_error || m_xml.hasError())
            return false;
        if (!hasHref) {
            m_error = SyncError(SyncError::Kind::malformedAnswer,
                QCoreApplication::translate("MultiStatus", "a response without an href"));
            return false;
        }
        // An out-of-scope response is not an error: it is counted and left out.
        if (inScope)
            m_result.responses.append(std::move(response));
        else
            ++m_result.ignoredHrefs;
        return true;
    }

    bool readPropstat(DavResponse &response)
    {
        // Properties are gathered first and given the status afterwards, because the status
        // element may come after prop.
        const int depth = m_depth;
        QList<std::pair<DavName, DavProperty>> properties;
        int status = 0;
        while (nextChild(depth)) {
            if (is(m_xml, DavNamespace::dav, "status")) {
                QString line;
                if (!readText(line))
                    return false;
                status = statusCode(line);
            } else if (is(m_xml, DavNamespace::dav, "prop")) {
                const int propDepth = m_depth;
                while (nextChild(propDepth)) {
                    // The name is taken before readProperty moves the reader past the element.
                    DavName name { m_xml.namespaceUri().toString(), m_xml.name().toString() };
                    DavProperty property;
                    if (!readProperty(property))
                        return false;
                    properties.append({ std::move(name), std::move(property) });
                }
            } else if (!skip()) {
                return false;
            }
        }
        if (m_error || m_xml.hasError())
            return false;
        for (auto &[name, property] : properties) {
            property.status = status;
            // A found value wins over the same name reported missing in another propstat.
            if (!response.properties.value(name).found())
                response.properties.insert(name, std::move(property));
        }
        return true;
    }

    bool readProperty(DavProperty &property)
    {
        // Besides the text, this collects the names of nested elements (the first 1000), the name
        // attribute of any of them (for example VEVENT from a comp element), and the hrefs inside.
        const int depth = m_depth;
        while (!m_error && !m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isCharacters() && !addText(property.text))
                return false;
            if (m_xml.isStartElement()) {
                if (!enter())
                    return false;
                if (property.elements.size() < 1000)
                    property.elements.append({ m_xml.namespaceUri().toString(), m_xml.name().toString() });
                if (const auto name = m_xml.attributes().value(QLatin1String("name")); !name.isEmpty())
                    property.names.append(name.toString());
                if (is(m_xml, DavNamespace::dav, "href")) {
                    QString href;
                    if (!readText(href))
                        return false;
                    // A principal or a home elsewhere on the same server is fine; another origin is not.
                    const QUrl url = m_requestUrl.resolved(QUrl(href));
                    if (url.isValid() && sameOrigin(url, m_requestUrl))
                        property.hrefs.append(url);
                    else
                        ++m_result.ignoredHrefs;
                    continue; // its end element is read
                }
            }
            if (m_xml.isEndElement() && m_depth-- == depth)
                break;
        }
        property.text = property.text.trimmed();
        return !m_error && !m_xml.hasError();
    }

    SyncError failure() const
    {
        // Its own error comes first, then the reader's with its line number; with neither, the
        // reader found no element at all.
        if (m_error)
            return *m_error;
        if (m_xml.hasError())
            return SyncError(SyncError::Kind::malformedAnswer,
                QCoreApplication::translate("MultiStatus", "%1 at line %2")
                    .arg(m_xml.errorString())
                    .arg(m_xml.lineNumber()));
        return SyncError(SyncError::Kind::malformedAnswer,
            QCoreApplication::translate("MultiStatus", "the answer is empty"));
    }

    QXmlStreamReader m_xml;
    QUrl m_requestUrl;
    QUrl m_scope;
    MultiStatusLimits m_limits;
    MultiStatus m_result;
    std::optional<SyncError> m_error;
    int m_depth = 0;
    // Dropped ones too: reading them costs the same.
    int m_responsesSeen = 0;
};
} // namespace

const DavProperty *DavResponse::property(const QString &space, const QString &local) const
{
    const auto found = properties.constFind(DavName { space, local });
    // A property that is present but whose found() is false counts as absent, so callers get null
    // in both cases.
    return found != properties.cend() && found->found() ? &*found : nullptr;
}

QString DavResponse::text(const QString &space, const QString &local) const
{
    const DavProperty *found = property(space, local);
    return found ? found->text : QString();
}

DavResult<MultiStatus> parseMultiStatus(
    const QByteArray &xml, const QUrl &requestUrl, const QUrl &scope, const MultiStatusLimits &limits)
{
    // A fresh Parser for each call, so no state carries over from one answer to the next.
    return Parser(xml, requestUrl, scope, limits).run();
}
