/*
 * Maps tag names to and from the CATEGORIES values of a calendar file. categoryName writes a
 * system tag as its stored name with a capital first letter and any other tag by its display name.
 * storedNameFor tries each system tag's display name, then a table of system tag names from every
 * shipped translation, and otherwise lowers the category.
 */
#include "icalendartags.h"

#include "translations.h"

#include <QDir>
#include <QHash>
#include <QTranslator>

#include <memory>

namespace {
// A system tag's name in every language the app ships, lower case, to its stored name: files written
// by earlier versions named system tags in the writer's language.
const QHash<QString, QString> &systemTagNamesInAllLanguages()
{
    // Built on the first call only; later calls reuse the same table.
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> found;
        for (SystemTagKind kind : allSystemTagKinds)
            found.insert(storedName(kind), storedName(kind));
        for (const QString &folder : translationFolders()) {
            const QDir dir(folder);
            for (const QString &file : dir.entryList({ QStringLiteral("dayspark_*.qm") }, QDir::Files)) {
                QTranslator translator;
                // A translation file that fails to load adds no names.
                if (!translator.load(dir.filePath(file)))
                    continue;
                for (SystemTagKind kind : allSystemTagKinds) {
                    // The same capitalised form categoryName writes, e.g. "birthdays" becomes
                    // "Birthdays", is the key looked up in each translation.
                    const QString source = storedName(kind).left(1).toUpper() + storedName(kind).mid(1);
                    const QString translated
                        = translator.translate("SystemTagKind", source.toUtf8().constData());
                    // An empty result means the file has no translation for that name, so nothing
                    // is added.
                    if (!translated.isEmpty())
                        found.insert(translated.toLower(), storedName(kind));
                }
            }
        }
        return found;
    }();
    return names;
}
} // namespace

QString ICalendarTags::categoryName(const Tag &tag)
{
    for (SystemTagKind kind : allSystemTagKinds) {
        const QString stored = storedName(kind);
        // Case-insensitive, so a tag whose name differs from a system tag's only in case goes out
        // under the system tag's name.
        if (tag.name.compare(stored, Qt::CaseInsensitive) == 0)
            return stored.left(1).toUpper() + stored.mid(1);
    }
    return tag.displayName();
}

QString ICalendarTags::storedNameFor(const QString &category)
{
    const QString name = category.trimmed();
    for (SystemTagKind kind : allSystemTagKinds) {
        if (name.compare(displayName(kind), Qt::CaseInsensitive) == 0)
            return storedName(kind);
    }
    // A category no language names comes back as itself in lower case.
    return systemTagNamesInAllLanguages().value(name.toLower(), name.toLower());
}
