// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device dialog's Transmitter part: how the instrument measures (level, distance or
// pressure), how it is mounted, the axes its table takes and the decimals it accepts. Only
// the rows the chosen principle and axes need are shown. The choices are remembered in the
// user's configuration beside the dialog's others, never in INF/.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "geom/transmitter.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QSettings;

namespace ui {

// What the part describes. `missing` names what is still to be typed (a quiet line, not an
// error); the mounting is then incomplete and no instrument table is made.
struct TransmitterChoice {
    geom::Mounting mounting;
    geom::Axes axes;
    QString missing;
    // A table in the instrument's own terms is asked for: a principle other than level or
    // axes other than % of the span.
    bool instrument = false;
};

class TransmitterPart : public QWidget {
    Q_OBJECT
  public:
    TransmitterPart(bool chinese, QWidget* parent = nullptr);

    // The choices as typed; `number` reads a field (throwing ostrelix::Error naming it when
    // it holds no number). Heights and distances are in the table's length unit `unit`.
    using NumberReader = std::function<double(const QLineEdit*, const QString&)>;
    TransmitterChoice Read(const NumberReader& number, geom::Unit unit) const;

    // The decimals the instrument accepts; none: every digit.
    std::optional<int> ChosenDecimals() const;

    // Shows the rows the principle and the axes need.
    void ShowRows();

    void Load(const QSettings* settings);
    void Save(QSettings& settings) const;

    QComboBox* Principle;
    QLineEdit* Reference;
    QLineEdit* Blocking;
    QLineEdit* Density;
    QComboBox* DensityUnit;
    QLineEdit* Gravity;
    QLineEdit* TransmitterHeight;
    QLineEdit* HighTap;
    QComboBox* HighLine;
    QComboBox* LowSide;
    QLineEdit* LowTap;
    QLineEdit* LegDensity;
    QLineEdit* FillDensity;
    QComboBox* PressureUnit;
    QComboBox* LevelAxis;
    QComboBox* ContentAxis;
    QComboBox* Decimals;

  signals:
    void Changed();

  private:
    struct Kept;
    std::vector<Kept> KeptFields() const;

    bool chinese_;
    QFormLayout* form_;
};

}  // namespace ui
