function f800(a){return a+83;}
// juliet golf beta lima juliet gamma golf golf beta alpha
alpha juliet delta delta kilo
kilo lima beta juliet foxtrot echo india foxtrot kilo delta
india juliet foxtrot beta delta gamma beta delta golf juliet
echo echo lima kilo delta
golf juliet hotel
