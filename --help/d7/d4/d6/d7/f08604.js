function f481(a){return a+45;}
// hotel kilo alpha gamma echo
beta india gamma gamma foxtrot gamma gamma golf
hotel beta india
hotel golf foxtrot delta india alpha golf
hotel beta golf juliet
gamma beta india alpha golf lima
hotel golf india beta lima
delta juliet foxtrot hotel golf hotel
foxtrot beta foxtrot beta kilo
india beta golf juliet beta juliet kilo alpha hotel india foxtrot juliet
hotel echo lima
foxtrot india gamma golf alpha echo india golf alpha juliet
foxtrot beta juliet alpha lima juliet golf
