import QtQuick
import Plinkary

ProfileView { editable: true }
