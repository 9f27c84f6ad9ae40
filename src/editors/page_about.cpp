/*
 * Builds the welcome page, with the product picture, the contact lines and the revision text
 * stacked in a vertical layout. The picture is read from the program directory on the first build
 * that finds it. If it is missing or unreadable, the label stays empty and the next build tries
 * again. The text parts are set anew on every build.
 */
#include "editors/page_about.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

PageAbout::PageAbout(OptionsContext& context, QWidget* parent)
    : OptionsPage(context, QStringLiteral("Frame_Welcome"), parent),
      picture_(new QLabel(this)),
      contact_(new QLabel(this)),
      version_(new QLabel(this)) {
    picture_->setObjectName(QStringLiteral("Image_Welcome"));
    contact_->setObjectName(QStringLiteral("Label_Contact"));
    version_->setObjectName(QStringLiteral("Label_Version"));
    picture_->setAlignment(Qt::AlignCenter);
    contact_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    version_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    layout->addWidget(picture_);
    layout->addSpacing(8);  // 120 twips below the picture
    layout->addWidget(contact_);
    layout->addSpacing(2);  // 30 twips above the version
    layout->addWidget(version_);
}

QString PageAbout::contactLines() {
    return QStringLiteral(
        "Halvitron Building Automation\r"
        "Distribution and service\r"
        "www.halvitron.example\r"
        "service@halvitron.example");
}

void PageAbout::build() {
    if (!pictureShown_) {
        // The format is given explicitly, so the reader does not depend on the file's extension.
        QImageReader reader(ctx.session.programDir + QStringLiteral("/oem/welcome.oem"), "png");
        const QImage picture = reader.read();
        // A failed read leaves pictureShown_ false, so the read is retried at the next build.
        pictureShown_ = !picture.isNull();
        if (pictureShown_) picture_->setPixmap(QPixmap::fromImage(picture));
    }
    // The lines are kept with carriage returns; the label breaks at line feeds.
    QString lines = contactLines();
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    contact_->setText(lines);
    version_->setText(QLatin1String(AppSettings::Revision));
    // The page has no field of its own: F1 explains the page.
    ctx.helpTopic = {QString(), 1860};
    show();
}
