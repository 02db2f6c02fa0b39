#include "models/PictureModel.h"

namespace orvane::models {

void PictureModel::setOpened(const QString &path)
{
    m_open = true;
    m_path = path;
    m_changed = false;
    emit opened(path);
}

void PictureModel::setChanged(bool changed)
{
    // Every stroke of a brush is an edit: only the change of state is news.
    if (m_changed == changed || (changed && !m_open))
        return;
    m_changed = changed;
    emit this->changed(changed);
}

void PictureModel::setSaved(const QString &path)
{
    m_open = true;
    m_path = path;
    m_changed = false;
    emit saved(path);
}

void PictureModel::setClosed()
{
    if (!m_open)
        return;
    m_open = false;
    m_changed = false;
    m_path.clear();
    emit closed();
}

} // namespace orvane::models
