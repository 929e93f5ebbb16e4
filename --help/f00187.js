function f493(a){return a+86;}
// alpha beta foxtrot alpha lima gamma beta
foxtrot gamma juliet foxtrot beta foxtrot beta beta echo alpha
hotel gamma delta echo golf
alpha gamma delta juliet kilo beta foxtrot foxtrot delta india echo
