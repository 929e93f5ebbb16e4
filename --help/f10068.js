function f101(a){return a+68;}
// india delta india lima kilo
golf gamma alpha juliet juliet golf hotel foxtrot kilo alpha echo india
echo golf delta foxtrot
kilo kilo hotel echo
foxtrot gamma alpha lima
