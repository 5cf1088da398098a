#pragma once
// Message boxes in tests: a test that expects boxes answers them with a ScopedMessageBoxAnswer
// and reads their texts afterwards. Any other box fails the running test (see test_main.cpp).

#include "platform/msgbox.h"

#include <string>
#include <vector>

class ScopedMessageBoxAnswer
{
public:
    struct Box
    {
        std::string text;
        UINT type;
    };

    explicit ScopedMessageBoxAnswer(int answer = IDOK)
        : m_previous(AfxSetMessageBoxHandler([this, answer](const std::string &text, UINT type) {
            m_boxes.push_back({text, type});
            return answer;
        }))
    { }
    ~ScopedMessageBoxAnswer() { AfxSetMessageBoxHandler(m_previous); }
    ScopedMessageBoxAnswer(const ScopedMessageBoxAnswer &) = delete;
    ScopedMessageBoxAnswer &operator=(const ScopedMessageBoxAnswer &) = delete;

    const std::vector<Box> &boxes() const { return m_boxes; }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const Box &box : m_boxes)
            out.push_back(box.text);
        return out;
    }

private:
    std::vector<Box> m_boxes;
    AfxMessageBoxHandler m_previous;
};
