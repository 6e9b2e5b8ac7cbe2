import QtQuick

ProfileView { editable: true }
