#include "support/screen.h"

#include "platform/base/files.h"
#include "platform/ui/theme.h"

namespace orvi {

void useOffscreenDisplay()
{
    const QString size = qEnvironmentVariable("ORVI_SCREEN", "1280x800");
    const QString config = ORVI_BUILD_DIR "/screen-" + size + ".json";
    if (!fileExists(config))
        saveFile(config, QString(R"({"windowFrameMargins": false, "screens": [{"name": "test", "x": 0, "y": 0,
            "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                             .arg(size.section(u'x', 0, 0), size.section(u'x', 1, 1))
                             .toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    // The offscreen platform remarks on every window hint that it has no use for.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith(u"This plugin does not support"))
                print(type, context, text);
        });
    prepareApplication();
}

} // namespace orvi
