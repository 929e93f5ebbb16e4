function f988(a){return a+83;}
// gamma gamma juliet india
india delta juliet foxtrot lima
hotel juliet echo golf echo juliet gamma delta kilo hotel
india beta alpha india lima
lima juliet golf hotel
echo india kilo india hotel foxtrot lima juliet lima gamma india beta
lima beta echo lima beta india beta
foxtrot delta golf delta
