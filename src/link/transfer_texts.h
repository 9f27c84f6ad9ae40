#pragma once

// Language texts of a transfer: the serial dialog's buttons, the status it shows, and the
// outcome a transfer reports to the dialog and the command line.
namespace TransferText {
inline constexpr int OkButton = 173;
inline constexpr int CancelButton = 174;
inline constexpr int RetryButton = 175;
inline constexpr int Ready = 176;
inline constexpr int CommunicationError = 177;
inline constexpr int NoAnswer = 179;
inline constexpr int DataReceived = 180;
inline constexpr int WriteDone = 181;
inline constexpr int ModuleError = 182;
inline constexpr int SendingParameters = 183;
inline constexpr int SendingTexts = 184;
inline constexpr int SendingLogicLines = 185;
inline constexpr int SendingLogicTexts = 186;
inline constexpr int Reading = 187;
inline constexpr int Waiting = 188;
inline constexpr int ReadNewerFirmware = 309;  // question: read a newer module anyway?
}  // namespace TransferText
