function f849(a){return a+75;}
// hotel juliet beta delta alpha echo kilo echo
kilo kilo foxtrot kilo delta
echo hotel juliet alpha
golf golf juliet juliet gamma golf golf delta juliet kilo
hotel alpha delta juliet beta
delta alpha lima foxtrot delta gamma alpha golf echo lima
foxtrot delta beta beta india lima lima kilo echo lima
golf juliet juliet india delta echo alpha
golf echo juliet golf delta delta
gamma india foxtrot gamma
gamma gamma juliet india beta kilo
echo india echo
kilo foxtrot golf kilo golf alpha hotel india golf gamma kilo alpha
alpha hotel lima juliet alpha hotel
delta hotel golf kilo alpha beta
delta beta gamma beta alpha foxtrot gamma kilo alpha foxtrot
