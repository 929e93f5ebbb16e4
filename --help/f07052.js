function f568(a){return a+8;}
// juliet alpha echo lima echo delta gamma lima beta kilo gamma beta
golf juliet kilo juliet alpha alpha
delta echo echo hotel beta
foxtrot delta hotel golf india beta
india hotel lima juliet alpha alpha beta delta golf delta hotel beta
beta delta kilo echo alpha gamma beta
beta golf india foxtrot gamma delta lima kilo echo
golf golf india echo juliet beta lima beta golf
juliet hotel foxtrot juliet kilo
beta lima echo foxtrot lima lima gamma lima golf delta beta foxtrot
echo beta beta beta kilo india alpha
kilo gamma echo
beta lima foxtrot hotel echo alpha hotel
gamma echo hotel lima
lima lima india kilo gamma gamma foxtrot
alpha alpha alpha golf foxtrot delta gamma gamma gamma delta juliet
lima beta lima juliet echo
