#pragma once
// Message boxes on screen, with the icon, title and buttons the caller asks for.
#include "refdata/Messages.h"

namespace lemo {

class GuiMessageSink : public MessageSink {
public:
    MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override;
    int choose(const MsgChoice& question) override;
};

} // namespace lemo
