#pragma once

#include <string>

#include "ui/window.h"

// Builders for the control tables of the windows.
namespace ui {

// Captions are bold in three sizes; a control without a font of its own has the default one.
inline constexpr Font BoldSmall{8.25, true};
inline constexpr Font BoldMedium{9.75, true};
inline constexpr Font BoldLarge{12, true};
inline constexpr Font DefaultFont{8.25, false};

inline Control makeControl(std::string name, ControlKind kind, Rect rect, std::string text = {},
                           Font font = DefaultFont, int focus = -1)
{
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.rect = rect;
    c.text = std::move(text);
    c.font = font;
    c.focusOrder = focus;
    return c;
}

inline Control makeLabel(std::string name, Rect rect, std::string caption, Font font)
{
    return makeControl(std::move(name), ControlKind::Label, rect, std::move(caption), font);
}

inline Control makeButton(std::string name, Rect rect, std::string caption, Font font, int focus)
{
    return makeControl(std::move(name), ControlKind::Button, rect, std::move(caption), font, focus);
}

inline Control makeTextBox(std::string name, Rect rect, int focus)
{
    return makeControl(std::move(name), ControlKind::TextBox, rect, {}, DefaultFont, focus);
}

inline Control makeImage(std::string name, Rect rect, std::string picture)
{
    Control c = makeControl(std::move(name), ControlKind::Image, rect);
    c.picture = std::move(picture);
    return c;
}

} // namespace ui
