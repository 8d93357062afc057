.pragma library

// Helpers shared by the controls: a colour at an opacity and a font built
// from a text style of the theme under the user's text scale.

function alpha(c, a) {
    return Qt.rgba(c.r, c.g, c.b, c.a * a)
}

function font(style, scale, underline) {
    return Qt.font({
        family: style.family,
        pixelSize: style.pixelSize * scale,
        weight: style.weight,
        letterSpacing: style.letterSpacing,
        underline: underline === true
    })
}
