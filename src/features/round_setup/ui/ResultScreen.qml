import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Avatar
import Lumora.Round
import Lumora.RoundSetup
import Lumora.Achievements

// The result of a finished round: avatar, verdict, figures, the mode's own
// evaluation, new certificates, the ways on and the review of every question.
Rectangle {
    id: screen

    property QtObject session
    property var entry: ({})

    color: Theme.pageBackground

    CharacterStageController { id: stageController }

    ResultScreenModel {
        id: vm
        objectName: "resultModel"
        session: screen.session
        sessionId: screen.entry && screen.entry.params ? (screen.entry.params.id || "") : ""
        stage: stageController
        onCertificateRequested: (achievementId, at) => certificateHost.showCertificate(achievementId, at)
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: vm.status === "loading"
        running: visible
    }

    PageHeader {
        id: header
        visible: vm.status !== "loading"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        IconButton {
            iconName: "close"
            toolTip: vm.labels.close
            color: Theme.components.appBarForeground
            onClicked: vm.done()
        }
    }

    StyledText {
        wrapMode: Text.Wrap
        visible: vm.status === "error"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 48)
        horizontalAlignment: Text.AlignHCenter
        text: vm.errorText
        style: Theme.text.bodyLarge
    }

    EmptyState {
        visible: vm.status === "pending"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        icon: "hourglass_empty"
        title: vm.labels.pendingTitle
        message: vm.labels.pendingMessage
    }

    Flickable {
        id: list
        objectName: "resultList"
        visible: vm.status === "result"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: Math.max(16, (list.width - width) / 2)
            y: 16
            width: Math.min(720, list.width - 32)
            spacing: 16

            Rectangle {
                width: content.width
                height: 220
                color: Theme.colors.surface
                clip: true
                CharacterStage {
                    anchors.fill: parent
                    avatarId: vm.avatarId
                    mood: vm.mood
                    controller: stageController
                    reducedMotion: vm.reducedMotion
                    semanticLabel: vm.stageLabel
                }
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.colors.onSurface
                }
            }

            StyledText {
                wrapMode: Text.Wrap
                objectName: "verdict"
                width: content.width
                horizontalAlignment: Text.AlignHCenter
                text: vm.verdict
                style: Theme.text.headlineSmall
                Accessible.role: Accessible.Heading
            }
            StyledText {
                wrapMode: Text.Wrap
                width: content.width
                horizontalAlignment: Text.AlignHCenter
                text: vm.scoreLine
                style: Theme.text.titleMedium
            }

            SummaryStrip {
                width: content.width
                stacked: vm.stripStacked(Theme.textScale)
                cells: vm.stripCells
                rows: vm.stripRows
            }

            Column {
                width: content.width
                Repeater {
                    model: vm.rows
                    LabelValueRow {
                        required property var modelData
                        width: content.width
                        label: modelData.label
                        value: modelData.value
                        valueColor: modelData.tone === "partial" ? Theme.feedback.partial
                                  : modelData.tone === "wrong" ? Theme.feedback.wrong
                                  : modelData.tone === "correct" ? Theme.feedback.correct
                                  : Theme.colors.onSurface
                    }
                }
            }

            AppCard {
                visible: vm.block === "exam"
                width: content.width
                Column {
                    spacing: 8
                    StyledText { wrapMode: Text.Wrap; width: parent.width; text: vm.exam.title || ""; style: Theme.text.titleMedium }
                    ProgressBar { width: parent.width; value: vm.exam.progress || 0 }
                    StyledText { wrapMode: Text.Wrap; width: parent.width; text: vm.exam.text || ""; style: Theme.text.bodyMedium }
                    StyledText {
                        wrapMode: Text.Wrap
                        width: parent.width
                        text: vm.exam.note || ""
                        style: Theme.text.bodySmall
                        color: Theme.colors.onSurfaceVariant
                    }
                }
            }

            AppCard {
                visible: vm.block === "duel"
                width: content.width
                color: vm.duel.newRecord ? Theme.feedback.correctContainer : Theme.colors.surface
                Row {
                    spacing: 12
                    Icon {
                        id: duelIcon
                        anchors.verticalCenter: parent.verticalCenter
                        name: vm.duel.icon || "bolt"
                        color: vm.duel.newRecord ? Theme.feedback.correct : Theme.colors.onSurface
                    }
                    StyledText {
                        wrapMode: Text.Wrap
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - duelIcon.width - 12
                        text: vm.duel.text || ""
                        style: Theme.text.bodyLarge
                    }
                }
            }

            AppCard {
                visible: vm.block === "akte"
                width: content.width
                color: Theme.feedback.paper
                Row {
                    spacing: 16
                    StampMark {
                        id: stamp
                        objectName: "akteStamp"
                        size: 76
                        label: vm.akte.stampLabel || ""
                        faded: vm.akte.faded || false
                        readonly property bool animate: vm.akte.animate || false
                        property bool played: false
                        function playOnce() {
                            if (animate && !played) {
                                played = true
                                stampIn.start()
                            }
                        }
                        onAnimateChanged: playOnce()
                        Component.onCompleted: playOnce()
                        NumberAnimation on scale {
                            id: stampIn
                            running: false
                            from: vm.labels.stampStartScale
                            to: 1
                            duration: vm.reducedMotion ? 0 : vm.labels.stampScaleMs
                            easing.type: Easing.OutBack
                        }
                    }
                    StyledText {
                        wrapMode: Text.Wrap
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - stamp.width - 16
                        text: vm.akte.text || ""
                        style: Theme.text.bodyLarge
                    }
                }
            }

            Repeater {
                model: vm.certificates
                CertificateNotice {
                    required property var modelData
                    width: content.width
                    entry: modelData
                    canOpen: vm.canShowCertificate
                    onOpenRequested: vm.openCertificate(modelData.id)
                }
            }

            Column {
                width: content.width
                spacing: 8
                FilledButton {
                    visible: vm.repeatLabel.length > 0
                    width: parent.width
                    iconName: "replay"
                    text: vm.repeatLabel
                    enabled: !vm.launcher.busy
                    onClicked: vm.repeatMistakes()
                }
                OutlinedButton {
                    visible: vm.offersSameAgain
                    width: parent.width
                    text: vm.labels.sameAgain
                    enabled: !vm.launcher.busy
                    onClicked: vm.sameAgain()
                }
                OutlinedButton {
                    objectName: "resultToAkte"
                    visible: vm.offersAkte
                    width: parent.width
                    text: vm.labels.toAkte
                    onClicked: vm.openAkte()
                }
                TextButton {
                    width: parent.width
                    text: vm.labels.done
                    onClicked: vm.done()
                }
            }

            SectionHeader {
                width: content.width
                title: vm.labels.reviewTitle
                subtitle: vm.labels.reviewSubtitle
            }
            Column {
                width: content.width
                Repeater {
                    model: vm.reviewItems
                    ReviewTile {
                        objectName: "reviewTile"
                        required property var modelData
                        width: content.width
                        entry: modelData
                        onOpenSourceRequested: vm.openSource(modelData.questionId)
                    }
                }
            }
        }
    }

    RoundStarter {
        anchors.fill: parent
        session: screen.session
        launcher: vm.launcher
    }

    CertificateHost {
        id: certificateHost
        session: screen.session
    }
}
