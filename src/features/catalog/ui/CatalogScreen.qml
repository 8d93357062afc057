import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Catalog
import Lumora.Reports
import Lumora.Design
import Lumora.Exams

// The page of the tab "Katalog" ("/katalog"): search, filters, the topic
// overview or the hit list, and in a wide window the chosen question beside
// the list.
Rectangle {
    id: root

    /// The running `AppSession`.
    required property QtObject session
    property var params: ({})
    /// Tests and previews may give a source instead of a session.
    property CatalogDataSource source: CatalogSources.forSession(session)
    readonly property CatalogScreenModel screen: vm
    readonly property real windowWidth: Window.window ? Window.window.width : width

    /// A `QuizConfig` as JSON text, for `startQuiz` ("Als Runde starten", "Diese Frage üben").
    signal startRoundRequested(string configJson)
    /// "Inhalt melden" in the wide layout's detail.
    signal reportRequested(string questionId)

    color: Theme.pageBackground

    CatalogScreenModel {
        id: vm
        source: root.source
        wide: Theme.isWide(root.windowWidth)
        onStartRoundRequested: configJson => root.startRoundRequested(configJson)
        onNavigateRequested: location => {
            if (root.session && root.session.router)
                root.session.router.push(location)
        }
    }

    PageBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.labels.title
        TextButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: vm.hasSubject && vm.showTopicOverviewAction
            text: vm.labels.topicOverview
            onClicked: vm.showTopicOverview()
        }
        // Without a subject the bar carries the title alone.
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: vm.hasSubject
            sourceComponent: ExamSwitch { session: root.session }
        }
        Item { visible: vm.hasSubject; width: 8; height: 1 }
    }

    Flickable {
        id: choiceScroller
        objectName: "catalogChoiceScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        visible: !vm.hasSubject
        contentWidth: width
        contentHeight: choiceWidth.height + 16 + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: choiceWidth
            x: 24
            y: 16
            width: choiceScroller.width - 48
            maxWidth: 720

            ExamChoice {
                objectName: "examChoice"
                session: root.session
            }
        }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        visible: vm.hasSubject

        Item {
            id: browser
            width: vm.wide ? 420 : parent.width
            height: parent.height

            Rectangle {
                id: search
                objectName: "searchField"
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: 16; topMargin: 8 }
                height: 48
                color: Theme.components.textFieldFill
                border.width: 2
                border.color: searchInput.activeFocus ? Theme.components.focusedOutline : Theme.colors.onSurface

                Icon {
                    id: searchIcon
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    color: Theme.colors.onSurfaceVariant
                }
                TextInput {
                    id: searchInput
                    objectName: "searchInput"
                    anchors { left: searchIcon.right; leftMargin: 8; right: clear.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                    clip: true
                    // Filled from the query once; afterwards the field leads.
                    Component.onCompleted: text = vm.searchText
                    onTextEdited: vm.setSearchText(text)
                    color: Theme.colors.onSurface
                    selectionColor: Theme.feedback.highlight
                    selectByMouse: true
                    font.family: Theme.text.bodyLarge.family
                    font.pixelSize: Theme.text.bodyLarge.pixelSize * Theme.textScale
                    inputMethodHints: Qt.ImhNoPredictiveText
                    Accessible.role: Accessible.EditableText
                    Accessible.name: vm.labels.searchHint
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        visible: searchInput.text.length === 0
                        text: vm.labels.searchHint
                        style: Theme.text.bodyLarge
                        color: Theme.colors.onSurfaceVariant
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                }
                IconButton {
                    id: clear
                    anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
                    visible: vm.searchText.length > 0
                    width: visible ? implicitWidth : 0
                    iconName: "close"
                    iconSize: 20
                    toolTip: vm.labels.clearSearch
                    onClicked: {
                        searchInput.text = ""
                        vm.clearSearch()
                    }
                }
            }

            FilterBar {
                id: filters
                anchors { left: parent.left; right: parent.right; top: search.bottom }
                screen: vm
            }

            Flow {
                id: countLine
                anchors { left: parent.left; right: parent.right; top: filters.bottom; leftMargin: 16; rightMargin: 16 }
                visible: vm.listMode
                height: visible ? implicitHeight : 0
                spacing: 8
                StyledText {
                    objectName: "hitCount"
                    height: 40
                    verticalAlignment: Text.AlignVCenter
                    width: roundButton.visible ? Math.max(implicitWidth, countLine.width - roundButton.width - 8) : implicitWidth
                    wrapMode: Text.NoWrap
                    text: vm.countText
                    style: Theme.text.titleSmall
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.description: "live"
                }
                TextButton {
                    id: roundButton
                    visible: vm.roundButtonText.length > 0
                    iconName: "play_arrow"
                    text: vm.roundButtonText
                    onClicked: vm.startRound()
                }
            }

            Item {
                anchors { left: parent.left; right: parent.right; top: countLine.bottom; bottom: parent.bottom }

                TopicTree {
                    anchors.fill: parent
                    visible: !vm.listMode
                    screen: vm
                }
                EmptyState {
                    anchors.fill: parent
                    visible: vm.listMode && vm.hitCount === 0
                    icon: "search_off"
                    title: vm.labels.noHitsTitle
                    message: vm.labels.noHitsText
                    action: Component {
                        OutlinedButton {
                            text: vm.labels.resetAll
                            onClicked: {
                                searchInput.text = ""
                                vm.resetSearchAndFilters()
                            }
                        }
                    }
                }
                ListView {
                    id: hitList
                    objectName: "catalog-list"
                    anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                    visible: vm.listMode && vm.hitCount > 0
                    topMargin: 8
                    bottomMargin: 32
                    clip: true
                    model: vm.hits
                    reuseItems: true
                    delegate: HitTile {
                        width: hitList.width
                        onClicked: vm.openHit(questionId)
                    }
                }
            }
        }

        Rectangle {
            id: divider
            visible: vm.wide
            x: browser.width
            width: 1
            height: parent.height
            color: Theme.components.divider
        }

        Item {
            id: detailArea
            visible: vm.wide
            anchors { left: divider.right; right: parent.right; top: parent.top; bottom: parent.bottom }

            EmptyState {
                anchors.fill: parent
                visible: vm.selectedId.length === 0
                icon: "menu_book"
                title: vm.labels.chooseTitle
                message: vm.labels.chooseText
            }
            // One delegate per selected id: a new selection builds a new body.
            Repeater {
                model: vm.wide && vm.selectedId.length > 0 ? [vm.selectedId] : []
                QuestionDetailBody {
                    required property string modelData
                    width: detailArea.width
                    height: detailArea.height
                    source: root.source
                    questionId: modelData
                    actionsInBody: true
                    onStartRoundRequested: configJson => root.startRoundRequested(configJson)
                    onReportRequested: id => {
                        root.reportRequested(id)
                        reports.showReportSheet(id)
                    }
                }
            }
        }
    }

    ReportSheetOpener {
        id: reports
        session: root.session
    }
}
