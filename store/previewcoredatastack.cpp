/*
 * Builds the store stack on the in-memory path and gives its load failures a preview-specific
 * message prefix.
 */
#include "previewcoredatastack.h"

PreviewCoreDataStack::PreviewCoreDataStack()
    : CoreDataStack(QString::fromLatin1(PersistentContainer::inMemoryPath))
{
}

QString PreviewCoreDataStack::loadFailurePrefix() const
{
    return QStringLiteral("Failed to load preview Core Data stack: ");
}
