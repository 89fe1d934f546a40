// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <vector>

namespace lumora::study_window {

// The hexagrams the study view has shown, as a browser keeps its pages: a new
// one drops those ahead of the current one.
class StudyHistory
{
public:
    // Shows code after the current one; the same code again changes nothing.
    void visit(const model::HexagramCode& code);
    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < m_codes.size(); }
    // Steps back or forward when it can; the code shown then.
    const model::HexagramCode& back();
    const model::HexagramCode& forward();
    // The empty code before the first visit.
    const model::HexagramCode& current() const;

private:
    std::vector<model::HexagramCode> m_codes;
    std::size_t m_current = 0;
};

} // namespace lumora::study_window
