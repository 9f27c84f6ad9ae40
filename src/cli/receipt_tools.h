#pragma once

#include <QString>
#include <QStringList>

#include "files/write_receipts.h"
#include "link/transfer_result.h"
#include "model/config_image.h"

// m2080ctl receipts, and the receipt m2080ctl write keeps after every successful write.
namespace ReceiptTools {
inline constexpr char Usage[] = "receipts [--device N]";
extern const char Help[];
int run(const QStringList& args);

// Keeps the receipt of a write that succeeded; a receipt that cannot be kept is a warning
// on stderr, never a failed write.
void keepAfterWrite(const ConfigImage& sent, const WriteReceipts::ClockBytes& clockBefore,
                    const TransferResult& result, const QString& port, const QString& file);
}  // namespace ReceiptTools
