#pragma once

namespace quorva {

// The one number of a layout constraint that code moves: its constant.
class LayoutConstraint {
public:
    virtual ~LayoutConstraint() = default;
    virtual double constant() const = 0;
    virtual void setConstant(double constant) = 0;
};

// A constraint held as a plain value; widgets read it back when they lay out.
class ValueLayoutConstraint final : public LayoutConstraint {
public:
    explicit ValueLayoutConstraint(double constant = 0) : m_constant(constant) {}
    double constant() const override { return m_constant; }
    void setConstant(double constant) override { m_constant = constant; }

private:
    double m_constant;
};

}  // namespace quorva
