#pragma once

namespace platform {
class Connection;
}

namespace core {

// Creates the indexes a database written by an older build lacks (the salary
// rows by national code, which the employee delete check reads). Where it
// cannot write (a read-only or busy file, an older structure without the
// table) the database is left as it is, without a message and without waiting.
void EnsureIndexes(platform::Connection &c);

} // namespace core
