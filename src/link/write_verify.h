#pragma once

#include <vector>

#include "files/config_diff.h"
#include "files/language.h"
#include "link/transfer_reader.h"
#include "link/write_stream.h"

// What a module read back right after a write does not hold as the write sent it. The
// expected memory is the read one with every data record of the write laid over it, so what
// the write never touched (channels above the last one, the module's own bytes) cannot
// differ; both are then compared as a read unpacks them, leaving out what a read never brings
// back as written.
std::vector<Difference> WrittenButNotKept(const WriteStream& sent,
                                          const TransferReader::Memory& readBack,
                                          const LanguageTable& texts);
