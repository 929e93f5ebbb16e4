function f652(a){return a+63;}
// golf golf golf gamma foxtrot kilo india india delta
alpha gamma golf echo foxtrot kilo
kilo alpha echo juliet hotel beta juliet alpha golf golf foxtrot india
echo golf foxtrot india echo lima kilo echo lima hotel lima
gamma foxtrot alpha hotel echo hotel lima
echo alpha india
gamma lima golf
delta beta beta kilo foxtrot golf golf lima hotel gamma juliet alpha
alpha gamma echo gamma golf alpha kilo
foxtrot delta lima foxtrot foxtrot
india kilo hotel echo golf juliet foxtrot
delta gamma delta india
gamma delta beta golf foxtrot gamma lima
