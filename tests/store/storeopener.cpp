// Opens the store at the given path once the parent says go (a byte on standard input), reads from
// it, and exits: 0 when the store could be opened and read, 1 with the failure on standard error
// otherwise. Two of these started together reproduce two programs opening a new store at the same
// moment.
#include "coredatastack.h"
#include "storeerror.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const bool readOnly = argc >= 3 && std::strcmp(argv[2], "--read-only") == 0;
    if (std::fgetc(stdin) == EOF)
        return 2;
    CoreDataStack stack(QString::fromLocal8Bit(argv[1]),
        readOnly ? CoreDataStack::Access::readOnly : CoreDataStack::Access::readWrite);
    std::optional<StoreFailure> failure = stack.load();
    if (!failure) {
        try {
            stack.viewContext().fetch(TagEntity::fetchRequest());
        } catch (const StoreError &error) {
            failure = error.failure();
        }
    }
    if (failure) {
        std::fprintf(stderr, "%s\n", failure->description.toUtf8().constData());
        return 1;
    }
    return 0;
}
