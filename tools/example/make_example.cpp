// Builds the bundled example configuration and saves it with the tool's own Save:
//   m2080example resources/Data/Example.M80
#include <QCoreApplication>
#include <cstdio>

#include "files/config_file.h"
#include "model/analog_value.h"
#include "model/channel_text.h"
#include "model/channel_types.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: m2080example OUT.M80\n", stderr);
        return 2;
    }
    ConfigImage image;
    NewConfig(image);
    image.LogicText[ConfigImage::GeneralText] =
        QStringLiteral("Example house: lights, stairs timer, garden clock, blinds");

    auto type = [&](int ch, std::uint8_t code, const char* text) {
        SetChannelType(image, ch, code);
        image.ChannelText[ch] = QString::fromUtf8(text);
    };
    type(0, ChannelType::Mono, "Hall light");
    type(1, ChannelType::Mono, "Kitchen light");
    type(2, ChannelType::FlipFlop, "Living room lamp");
    type(3, ChannelType::Timer, "Stairs light");
    // Stairs timer: 3 minutes, started by logic through X1.
    image.ChannelData[3][1] = 180;
    image.ChannelData[3][15] = ChannelRef::PseudoFirst;
    image.ChannelData[3][17] = 3;
    type(4, ChannelType::Timer, "Bathroom fan");
    image.ChannelData[4][1] = 0x58;  // 600 s, low byte first
    image.ChannelData[4][2] = 0x02;
    image.ChannelData[4][17] = 10;
    type(8, ChannelType::Realtime, "Garden lights");
    // Slot 1: every weekday, on 18:00, off 23:30 (BCD).
    image.ChannelData[8][1] = 0xFE;
    image.ChannelData[8][2] = 0x18;
    image.ChannelData[8][3] = 0x00;
    image.ChannelData[8][4] = 0x23;
    image.ChannelData[8][5] = 0x30;
    type(9, ChannelType::Master, "All lights off");
    // Switches the hall, kitchen and living-room lights off (included, on-bits clear).
    image.ChannelExtra[9][16] = 0xE0;
    type(10, ChannelType::Realtime, "Porch light");
    // Slot 1: Saturday, Sunday and holidays 07:30..09:00; slot 2: every day 17:45..22:15.
    const std::uint8_t porch[] = {0x07, 0x07, 0x30, 0x09, 0x00, 0xFE, 0x17, 0x45, 0x22, 0x15};
    for (int i = 0; i < 10; ++i) image.ChannelData[10][1 + i] = porch[i];
    for (int k = 2; k < 4; ++k) {
        image.ChannelData[10][2 + 5 * k] = 0xFF;
        image.ChannelData[10][4 + 5 * k] = 0xFF;
    }
    type(16, ChannelType::RollerBlind, "South blind");
    type(18, ChannelType::RollerMaster, "All blinds");
    image.ChannelExtra[18][2] = 0xC0;  // drives the south blind (pair 8)
    type(24, ChannelType::Smoke, "Smoke detector hall");
    type(25, ChannelType::CommonSiren, "Siren");
    image.MainSettings[SettingsByte::CommonSirenSources] = SettingsByte::CommonSirenSmoke;
    type(32, ChannelType::Thermostat, "Living room thermostat");
    type(33, ChannelType::TemperatureSetpoint, "Outdoor temperature");
    // -30.0 .. 40.0 degrees, switching between 5.0 and 12.5; no blocking channel.
    image.ChannelData[33][2] = ChannelRef::None;
    AnalogValue::setTenths(image.ChannelData[33], 8, -300);
    AnalogValue::setTenths(image.ChannelData[33], 11, 400);
    AnalogValue::setTenths(image.ChannelData[33], 14, 50);
    AnalogValue::setTenths(image.ChannelData[33], 17, 125);

    // Holidays: Christmas to New Year's Eve, and the first half of July (month, day in BCD).
    const std::uint8_t holidays[] = {0x12, 0x24, 0x12, 0x31, 0x07, 0x01, 0x07, 0x15};
    for (int i = 0; i < 8; ++i) image.MainSettings[SettingsByte::HolidayPeriods + i] = holidays[i];

    // Events go out by SMS, to two numbers in turn; dial-in with a password from one number.
    image.MainSettings[SettingsByte::EventOutput] = SettingsByte::EventOutputSms;
    image.MainSettings[SettingsByte::DialOutMethod] = 1;
    image.MainSettings[SettingsByte::SmsResponseTime] = 10;
    image.MainSettings[SettingsByte::DialInPassword] = 1;
    image.MainSettings[SettingsByte::DialInRestriction] = 1;
    image.SmsText[0] = QStringLiteral("4512345678");
    image.SmsText[1] = QStringLiteral("4587654321");
    image.SmsText[4] = QStringLiteral("4512345678");
    image.SmsText[8] = QStringLiteral("2080");
    image.SmsIdInfo = QStringLiteral("Example house");

    // Logic: kitchen light follows hall OR living room lamp; the stairs timer starts (through
    // X1, its start channel) when the hall light is switched on while the kitchen light is off.
    image.LogicText[0] =
        QStringLiteral("Kitchen light follows hall or lamp\r\nStairs light on a rising hall light");
    image.LogicLine[0] = {1, 0, 2, 0x08};
    image.LogicLine[1] = {ChannelRef::PseudoFirst, 0, 1, 0x84 | 0x10};
    RefreshLogicUsed(image);

    QString reason;
    if (!SaveConfigFile(image, QString::fromLocal8Bit(argv[1]), &reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    return 0;
}
