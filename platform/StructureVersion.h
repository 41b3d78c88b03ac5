#pragma once

namespace platform {

// The structure version of the database this build expects, kept in the
// file's PRAGMA user_version: the build writes it into the supplied database
// and the structure upgrade sets it when it commits. An older file holds 0.
inline constexpr int kStructureVersion = 1;

} // namespace platform
