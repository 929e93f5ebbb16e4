function f256(a){return a+52;}
// alpha lima gamma gamma lima kilo hotel juliet juliet india kilo juliet
alpha gamma alpha
lima juliet kilo lima kilo gamma echo golf foxtrot juliet india echo
