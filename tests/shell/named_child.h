#pragma once
// Reaches a form's widgets as its users name them: by object name, under the form.
#include <QObject>
#include <QString>
#include <stdexcept>

namespace ivel {

// The descendant of parent with this type and object name. A test that asks for one that is
// not there fails with the name it asked for instead of following a null pointer.
template <typename T>
T* NamedChild(const QObject& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    if (!child)
        throw std::runtime_error("no child named " + name.toStdString() + " under " +
                                 parent.objectName().toStdString());
    return child;
}

}  // namespace ivel
