#pragma once
// Small helpers that create named controls with an accessible name and hint.
#include <QString>
#include <QWidget>

// A control with its object name (how code and tests find it), the name a
// person reads (screen readers announce it) and its hint (the tooltip, also
// the accessible description). Without an accessible name the control's own
// text is announced (a label's or a button's caption), never its object name.
template <typename T, typename... Args>
T *makeControl(QWidget *parent, const char *name, const QString &accessibleName, const QString &hint, Args &&...args)
{
    T *control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    if (!accessibleName.isEmpty())
        control->setAccessibleName(accessibleName);
    if (!hint.isEmpty())
        control->setToolTip(hint);
    return control;
}

class QTabWidget;
// A page of a tab control, named and with its caption as accessible name.
QWidget *addTabPage(QTabWidget *tabs, const char *name, const QString &caption);
