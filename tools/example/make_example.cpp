// Builds the bundled example configuration and saves it with the tool's own Save:
//   m2080example resources/Data/Example.M80
#include <QCoreApplication>
#include <cstdio>

#include "files/config_file.h"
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
    // Stairs timer: 3 minutes.
    image.ChannelData[3][1] = 180;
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
    for (int i = 0; i < 3; ++i) image.ChannelExtra[9][i] = 0xFF;
    type(16, ChannelType::RollerBlind, "South blind");
    type(24, ChannelType::Smoke, "Smoke detector hall");
    type(25, ChannelType::CommonSiren, "Siren");
    type(32, ChannelType::Thermostat, "Living room thermostat");

    // Logic: kitchen light follows hall OR living room lamp.
    image.LogicText[0] = QStringLiteral("Kitchen light follows hall or lamp");
    image.LogicLine[0] = {1, 0, 2, 0x02};
    image.LogicLine[1] = {3, 0, 248, 0x01};
    RefreshLogicUsed(image);

    QString reason;
    if (!SaveConfigFile(image, QString::fromLocal8Bit(argv[1]), &reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    return 0;
}
