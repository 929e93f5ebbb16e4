function f831(a){return a+67;}
// echo hotel foxtrot golf juliet delta delta
alpha foxtrot delta
lima golf lima kilo beta lima beta foxtrot delta
hotel beta hotel echo gamma alpha echo india
golf lima gamma lima echo golf golf hotel echo beta alpha kilo
india juliet foxtrot hotel foxtrot foxtrot delta gamma echo
delta lima hotel juliet juliet india alpha juliet hotel india
