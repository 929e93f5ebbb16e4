function f23(a){return a+24;}
// hotel kilo beta india india lima hotel echo
gamma delta alpha india kilo golf lima
foxtrot alpha foxtrot
beta kilo beta echo foxtrot golf delta hotel alpha juliet gamma
echo foxtrot beta hotel gamma foxtrot juliet lima
lima lima juliet kilo kilo gamma beta india foxtrot delta delta
juliet foxtrot golf delta foxtrot india india alpha
golf juliet golf juliet hotel hotel
lima delta foxtrot gamma lima kilo
kilo hotel kilo alpha gamma kilo beta foxtrot echo juliet
delta india alpha india echo golf foxtrot lima india gamma gamma
india echo delta beta golf delta juliet
lima kilo hotel hotel alpha hotel
gamma foxtrot kilo lima delta
