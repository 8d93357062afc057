import QtQuick
import QtQuick.Controls
import Lumora.App

// A StackView that shows the pages of one of the router's stacks. Pages that
// stay (same entry key) keep their item and state; the rest are popped and
// the new ones pushed, so the view never decides where a page goes.
StackView {
    id: stack

    required property AppSession session
    required property ShellViewModel shell
    /// The router's entries for this stack, bottom first.
    property var entries: []
    /// An item that always stays at the bottom (the tab shell under the
    /// full-screen pages); not one of `entries`.
    property Item baseItem: null
    property bool animate: !stack.session.reducedMotion

    function shownKeys() {
        const keys = []
        const first = stack.baseItem ? 1 : 0
        for (let i = first; i < stack.depth; ++i)
            keys.push(stack.get(i, StackView.ForceLoad).entry.key)
        return keys
    }

    function sync() {
        const first = stack.baseItem ? 1 : 0
        const kept = stack.shell.keptPages(stack.shownKeys(), stack.entries)
        const operation = stack.animate && stack.depth > 0 ? StackView.Transition : StackView.Immediate
        if (stack.depth > first + kept) {
            const target = first + kept - 1
            if (target < 0)
                stack.clear(StackView.Immediate)
            else if (kept < stack.entries.length)
                stack.pop(stack.get(target), StackView.Immediate)
            else
                stack.pop(stack.get(target), operation)
        }
        for (let i = kept; i < stack.entries.length; ++i) {
            const last = i === stack.entries.length - 1
            stack.push(page, { entry: stack.entries[i] }, last ? operation : StackView.Immediate)
        }
    }

    /// A stack that is not yet active builds no pages; it shows the
    /// router's entries from the moment it first becomes active, and from
    /// then on follows them whatever `active` says.
    property bool active: true

    // Entries that change before the base item is in place wait for it:
    // a page pushed first would end up below the base.
    property bool ready: false
    onEntriesChanged: if (stack.ready) stack.sync()
    onActiveChanged: stack.populate()
    Component.onCompleted: stack.populate()

    function populate() {
        if (stack.ready || !stack.active)
            return
        if (stack.baseItem)
            stack.push(stack.baseItem, {}, StackView.Immediate)
        stack.ready = true
        stack.sync()
    }

    Component {
        id: page
        RoutePage {
            session: stack.session
            shell: stack.shell
        }
    }
}
