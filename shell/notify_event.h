#pragma once
// A notify event: a handler called with the object that raises it. Empty means "none".
#include <QObject>
#include <functional>

namespace ivel {

using TNotifyEvent = std::function<void(QObject* sender)>;

}  // namespace ivel
