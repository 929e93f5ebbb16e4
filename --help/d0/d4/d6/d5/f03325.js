function f498(a){return a+96;}
// hotel kilo echo alpha golf hotel golf delta
echo hotel beta gamma beta golf echo kilo gamma kilo india
gamma gamma foxtrot gamma golf foxtrot echo foxtrot delta
kilo golf foxtrot kilo lima beta golf juliet golf golf juliet beta
foxtrot juliet delta hotel juliet golf india beta kilo
india foxtrot lima foxtrot hotel foxtrot alpha alpha delta foxtrot juliet
kilo hotel india echo juliet india
alpha hotel juliet alpha
delta juliet hotel gamma juliet echo delta lima foxtrot foxtrot gamma echo
foxtrot golf kilo golf delta gamma beta hotel kilo echo lima
india gamma echo juliet
alpha juliet kilo alpha hotel foxtrot echo foxtrot juliet
delta juliet alpha kilo alpha juliet lima
foxtrot echo india lima
gamma beta foxtrot alpha alpha echo
golf gamma hotel alpha gamma hotel alpha
lima lima foxtrot foxtrot kilo alpha alpha india foxtrot golf
