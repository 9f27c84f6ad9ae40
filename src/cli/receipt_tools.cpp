/*
 * Lists the receipts of writes and keeps a new one after each successful write. Both sides go
 * through folder(), so they use the same directory under the standard data directory.
 * keepAfterWrite fills in the time, port, firmware and absolute file path, then passes them to
 * WriteReceipts::keep together with the sent image and the clock bytes taken before the write. run
 * parses --device, asks WriteReceipts::list for the matching receipts and prints one line for
 * each.
 */
#include "cli/receipt_tools.h"

#include <QFileInfo>

#include "cli/cli_support.h"
#include "files/app_paths.h"
#include "files/write_receipts.h"

namespace ReceiptTools {

const char Help[] =
    "Lists the receipts of the writes made from this user account, newest first: when, the\n"
    "device number, the port, the module's firmware (\"?\" when the write did not read it back),\n"
    "the receipt's configuration file and the file that was written. A receipt's file opens\n"
    "like any configuration file (m2080ctl diff RECEIPT FILE compares it).\n"
    "--device N lists only the writes of a configuration with device number N.";

namespace {
using namespace Cli;
// The upper bound of --device; it must agree with the "0 to 99" in run's error message.
constexpr int MaxDevice = 99;

QString folder() {
    return WriteReceipts::folderIn(AppPaths::standard().dataDir);
}
}  // namespace

void keepAfterWrite(const ConfigImage& sent, const WriteReceipts::ClockBytes& clockBefore,
                    const TransferResult& result, const QString& port, const QString& file) {
    WriteReceipt receipt;
    receipt.written = QDateTime::currentDateTime();
    receipt.port = port;
    receipt.firmware = result.firmware;
    // The path is stored as an absolute path, so a receipt listed later still names the file
    // whatever directory the write ran from.
    receipt.file = QFileInfo(file).absoluteFilePath();
    const QString where = folder();
    QString error;
    // A failure here is only a warning on stderr. The function returns nothing, so the caller's
    // exit status is left as it was.
    if (!WriteReceipts::keep(where, sent, clockBefore, receipt, &error))
        err(QStringLiteral("Warning: the write succeeded, but no receipt could be kept in %1: %2")
                .arg(where, error));
}

int run(const QStringList& argv) {
    const Args args = parseArgs(argv, {QStringLiteral("--device")}, {});
    std::optional<int> device;
    // --device is checked before the parse error and stray arguments. A bad number is therefore
    // the error reported, even when other arguments are wrong too.
    if (const auto text = args.option(QStringLiteral("--device"))) {
        bool ok = false;
        const int n = text->toInt(&ok);
        // For example "7" gives device 7, while "abc", "-1" and "100" are rejected as bad usage.
        if (!ok || n < 0 || n > MaxDevice) {
            err(QStringLiteral("--device wants a device number from 0 to 99"));
            return BadUsage;
        }
        device = n;
    }
    if (!args.error.isEmpty() || !args.positional.isEmpty()) {
        err(!args.error.isEmpty() ? args.error
                                  : QStringLiteral("usage: m2080ctl ") + QLatin1String(Usage));
        return BadUsage;
    }
    const auto receipts = WriteReceipts::list(folder(), device);
    // An empty list still exits Ok; the note goes to stderr, so stdout stays empty.
    if (receipts.empty()) err(QStringLiteral("No receipts in ") + folder());
    for (const WriteReceipt& r : receipts)
        out(QStringLiteral("%1  device %2  port %3  firmware %4  %5  %6")
                .arg(r.written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                .arg(r.device)
                .arg(r.port, WriteReceipts::firmwareText(r.firmware), r.configPath,
                     r.file.isEmpty() ? QStringLiteral("-") : r.file));
    return Ok;
}

}  // namespace ReceiptTools
