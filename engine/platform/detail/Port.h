#pragma once

// What a port provides for the platform module: each function below is a backend point, declared
// in the header named beside it and defined once per port in engine/platform/<port>/ (desktop:
// POSIX files, SQLite, xdg-open; portable: the wasm host's imports; template: the stub a new port
// starts from). The build compiles the folder of its port and no other, so the linker picks the
// definitions: this is the one way the engine picks a backend, for every module (audio, input and
// render list theirs in their own detail/Port.h). The programs name no backend: they open the
// port's display and input through Session, which calls the points.
//
//   DataFiles::MakeFolder, Read, Write, SetAside     the data folder's files (DataFiles.h)
//   FontFiles::Path, Read                            the two font faces (FontFiles.h)
//   FontFiles::FallbackPath, ReadFallback            the face for Chinese and Japanese
//   LinkOpener::Start                                 opening a link outside the game
//   LogOutput::Line                                   where log lines go besides the log file
//   PlatformPaths::DefaultDataFolder, ResourceRoots, LogFile
//   SettingsStore::Open                               the settings' lasting store
//   TimeZone::OffsetSeconds                           the player's time zone

#include "engine/platform/DataFiles.h"
#include "engine/platform/FontFiles.h"
#include "engine/platform/detail/LinkOpener.h"
#include "engine/platform/detail/LogOutput.h"
#include "engine/platform/detail/PlatformPaths.h"
#include "engine/platform/detail/SettingsStore.h"
#include "engine/platform/detail/TimeZone.h"
