/*
 * Builds filters as trees of shared, constant nodes and turns them into a parameterised SQL
 * condition. Each factory or operator makes one node; the combining operators point at their
 * operands' nodes instead of copying them, so one filter can serve in several larger ones. Names
 * stay unchecked until toSql walks the tree against an ObjectClass. That walk appends one argument
 * for each question mark it writes, so the caller must bind them in that order and give the
 * class's table the alias t.
 */
#include "platform/objectstore/Predicate.h"

#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/SqliteConnection.h"

namespace platform {

// One step of a filter. Which fields count depends on kind: compare and in use name and values,
// backlinkCount uses name, op and count, and the combinations use left and right, with negation
// setting left alone.
struct Predicate::Node {
    enum class Kind { compare, in, backlinkCount, conjunction, disjunction, negation };
    Kind kind = Kind::compare;
    std::string name;
    Operator op = Operator::equal;
    std::vector<StoreValue> values;
    std::int64_t count = 0;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
};

namespace {

const char* sqlOperator(Predicate::Operator op) {
    switch (op) {
    case Predicate::Operator::equal: return " = ";
    case Predicate::Operator::notEqual: return " <> ";
    case Predicate::Operator::less: return " < ";
    case Predicate::Operator::lessOrEqual: return " <= ";
    case Predicate::Operator::greater: return " > ";
    case Predicate::Operator::greaterOrEqual: return " >= ";
    }
    return " = ";
}

// Finds a property that has a column in the class's own table. Lists are refused because their
// elements live in a separate table; a link passes, since its column holds the target's primary
// key. The call to fail does not return, so the dereference below is reached with a valid pointer.
const ObjectProperty& columnProperty(const ObjectClass& c, const std::string& name) {
    const ObjectProperty* property = c.property(name);
    if (!property || property->kind == ObjectProperty::Kind::list) {
        SqliteConnection::fail(ObjectStoreErrorCode::invalidQuery, c.name + " has no property " + name);
    }
    return *property;
}

// The objects behind a back link of the object in `t`, as a FROM ... WHERE clause.
std::string backlinkSource(const ObjectClass& c, const std::string& name) {
    const ObjectBacklink* backlink = c.backlink(name);
    if (!backlink) SqliteConnection::fail(ObjectStoreErrorCode::invalidQuery, c.name + " has no back link " + name);
    const ObjectClass& owner = backlink->owner();
    const ObjectProperty* property = owner.property(backlink->ownerProperty);
    // The back link is declared on c, but the reference itself is stored by the owner, so the
    // owner's property must be a link or a list.
    if (!property || property->kind == ObjectProperty::Kind::value) {
        SqliteConnection::fail(ObjectStoreErrorCode::invalidQuery, owner.name + " has no link " + backlink->ownerProperty);
    }
    // The t prefix ties the subquery to the outer row. The owner's column is left unqualified and
    // resolves to the inner table first, which keeps the two apart even when a class links to
    // itself.
    const std::string key = "t." + quoteIdentifier(c.primaryKey().name);
    if (property->kind == ObjectProperty::Kind::link) {
        return " FROM " + quoteIdentifier(owner.name) + " WHERE " + quoteIdentifier(property->name) + " = " + key;
    }
    return " FROM " + quoteIdentifier(owner.listTable(*property)) + " WHERE target = " + key;
}

// Renders a node and, through recursion, its operands. Leaving out identifier quotes, (a == 1 || b
// == 2) && c == 3 becomes ((t.a = ? OR t.b = ?) AND t.c = ?) with the arguments 1, 2, 3. The
// parentheses keep the tree's grouping whatever SQL's own precedence is.
std::string render(const Predicate::Node& node, const ObjectClass& c, std::vector<StoreValue>& arguments) {
    using Kind = Predicate::Node::Kind;
    switch (node.kind) {
    case Kind::compare:
        arguments.push_back(node.values.front());
        return "t." + quoteIdentifier(columnProperty(c, node.name).name) + sqlOperator(node.op) + "?";
    case Kind::in: {
        std::string sql = "t." + quoteIdentifier(columnProperty(c, node.name).name) + " IN (";
        for (std::size_t i = 0; i < node.values.size(); ++i) {
            sql += i ? ",?" : "?";
            arguments.push_back(node.values[i]);
        }
        return sql + ")";
    }
    case Kind::backlinkCount: {
        const std::string source = backlinkSource(c, node.name);
        // Tests for none or for some need no full count: EXISTS can stop at the first matching
        // row. These two forms write no question mark, so they must not append an argument. Other
        // cases, such as <= 0 or >= 3, compare COUNT(*) with a bound number.
        if (node.count == 0 && node.op == Predicate::Operator::equal) return "NOT EXISTS (SELECT 1" + source + ")";
        if (node.count == 0 && node.op == Predicate::Operator::greater) return "EXISTS (SELECT 1" + source + ")";
        arguments.push_back(node.count);
        return "(SELECT COUNT(*)" + source + ")" + sqlOperator(node.op) + "?";
    }
    case Kind::conjunction:
    case Kind::disjunction: {
        // Sequenced: arguments are bound in the order the SQL names them.
        std::string left = render(*node.left, c, arguments);
        std::string right = render(*node.right, c, arguments);
        return "(" + left + (node.kind == Kind::conjunction ? " AND " : " OR ") + right + ")";
    }
    case Kind::negation:
        return "NOT (" + render(*node.left, c, arguments) + ")";
    }
    return "1";
}

}  // namespace

Predicate Predicate::compare(std::string property, Operator op, StoreValue value) {
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::compare;
    node->name = std::move(property);
    node->op = op;
    node->values.push_back(std::move(value));
    return Predicate(std::move(node));
}

Predicate Predicate::in(std::string property, std::vector<StoreValue> values) {
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::in;
    node->name = std::move(property);
    node->values = std::move(values);
    return Predicate(std::move(node));
}

Predicate Predicate::backlinkCount(std::string backlink, Operator op, std::int64_t count) {
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::backlinkCount;
    node->name = std::move(backlink);
    node->op = op;
    node->count = count;
    return Predicate(std::move(node));
}

Predicate Predicate::operator&&(const Predicate& other) const {
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::conjunction;
    node->left = m_node;
    node->right = other.m_node;
    return Predicate(std::move(node));
}

Predicate Predicate::operator||(const Predicate& other) const {
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::disjunction;
    node->left = m_node;
    node->right = other.m_node;
    return Predicate(std::move(node));
}

Predicate Predicate::operator!() const {
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::negation;
    node->left = m_node;
    return Predicate(std::move(node));
}

std::string Predicate::toSql(const ObjectClass& objectClass, std::vector<StoreValue>& arguments) const {
    // An empty list matches no object, so the whole condition is the constant 0 and nothing is
    // appended to the arguments.
    if (m_node->kind == Node::Kind::in && m_node->values.empty()) return "0";
    return render(*m_node, objectClass, arguments);
}

}  // namespace platform
