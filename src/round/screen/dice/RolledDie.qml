import QtQuick

// The letter of a bonus or letter round, beside the answer field.
Die { objectName: "rolledDie"; size: 140 }
