// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyHistory.h"

namespace lumora::study_window {

void StudyHistory::visit(const model::HexagramCode& code)
{
    if (!m_codes.empty() && m_codes[m_current] == code)
        return;
    if (!m_codes.empty())
        m_codes.resize(m_current + 1);
    m_codes.push_back(code);
    m_current = m_codes.size() - 1;
}

const model::HexagramCode& StudyHistory::back()
{
    if (canGoBack())
        --m_current;
    return current();
}

const model::HexagramCode& StudyHistory::forward()
{
    if (canGoForward())
        ++m_current;
    return current();
}

const model::HexagramCode& StudyHistory::current() const
{
    static const model::HexagramCode none;
    return m_codes.empty() ? none : m_codes[m_current];
}

} // namespace lumora::study_window
