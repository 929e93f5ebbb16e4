function f602(a){return a+35;}
// gamma hotel foxtrot hotel echo alpha
foxtrot delta hotel lima delta beta hotel hotel
kilo golf foxtrot delta gamma india
juliet beta beta kilo
golf india lima alpha juliet foxtrot echo delta golf
golf kilo echo lima delta beta echo
india foxtrot india delta delta beta alpha lima
kilo lima hotel beta echo juliet echo alpha gamma juliet
echo india golf echo delta delta juliet gamma gamma hotel alpha delta
alpha echo lima lima india hotel
india kilo echo foxtrot
hotel gamma hotel beta lima alpha foxtrot beta
gamma hotel foxtrot india echo india juliet juliet golf hotel golf
