#pragma once

#include <memory>
#include <vector>

#include "files/config_diff.h"
#include "link/transfer_reader.h"
#include "link/write_stream.h"

// The module's memory after the data records of stream have been written onto memory.
TransferReader::Memory MemoryAfterWrite(const TransferReader::Memory& memory,
                                        const WriteStream& stream);
// Memory unpacked as a read unpacks it. A module older than this program has no room for some
// settings; they are cleared, so they cannot differ.
std::unique_ptr<ConfigImage> UnpackedAsRead(const TransferReader::Memory& memory, bool olderModule);

// The open configuration against what a read of the module gave back. The configuration is
// compared as the module would hold it after a write of it: every record the write sends
// (derived bytes worked out, the language's SMS phrases, the identification text split) laid
// over the memory the read found, so bytes a write never sends (parameter bytes a channel's
// type does not use, channels past the last) are the module's own and no difference. Texts
// are compared as the configuration has them, in the form the module stores, so a text the
// module still holds from before shows. What a read never brings back as written is left out.
std::vector<Difference> CompareWithModule(const ConfigImage& open, const ConfigImage& read,
                                          const LanguageTable& texts, bool showSecrets = false);
