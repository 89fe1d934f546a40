// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "study_window/StudyPlace.h"

#include <vector>

namespace lumora::study_window {

// The pages the study view has shown, as a browser keeps them: a new one
// drops those ahead of the current one.
class StudyHistory
{
public:
    // Shows place after the current one. The current page again adds
    // nothing: it takes the new place's anchor and mark.
    void visit(const StudyPlace& place);
    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < m_places.size(); }
    // Steps back or forward when it can; the place shown then.
    const StudyPlace& back();
    const StudyPlace& forward();
    // The empty place before the first visit.
    const StudyPlace& current() const;

private:
    std::vector<StudyPlace> m_places;
    std::size_t m_current = 0;
};

} // namespace lumora::study_window
