// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyHistory.h"

namespace lumora::study_window {

void StudyHistory::visit(const StudyPlace& place)
{
    if (!m_places.empty() && m_places[m_current].samePage(place)) {
        m_places[m_current] = place;
        return;
    }
    if (!m_places.empty())
        m_places.resize(m_current + 1);
    m_places.push_back(place);
    m_current = m_places.size() - 1;
}

const StudyPlace& StudyHistory::back()
{
    if (canGoBack())
        --m_current;
    return current();
}

const StudyPlace& StudyHistory::forward()
{
    if (canGoForward())
        ++m_current;
    return current();
}

const StudyPlace& StudyHistory::current() const
{
    static const StudyPlace none;
    return m_places.empty() ? none : m_places[m_current];
}

} // namespace lumora::study_window
